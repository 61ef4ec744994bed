#!/usr/bin/env bash
# Walks the short survey of ./run on a headless Wayland compositor, weston's headless backend, and fails unless the
# program ends well and its data file holds readings and positions.
#
#   tests/wayland_walk.sh BENCH    BENCH is build/bin/kuv-bench
#
# The headless backend has no seat: no keyboard, pointer or touch. The compositor still offers text input, and
# Qt's Wayland client then fails at the first key typed into a field, looking for the seat that text input needs.
# The bench's keys come from inside the program, so the walk takes Qt's own compose input method instead of the
# compositor's.
set -euo pipefail

bench=$1
if ! command -v weston >/dev/null; then
  echo "There is no weston: see packages.txt." >&2
  exit 77
fi

scratch=$(mktemp -d)
compositor=
finish() {
  [[ -z $compositor ]] || kill "$compositor" 2>/dev/null || true
  wait
  rm -rf "$scratch"
}
trap finish EXIT

export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=kuv --idle-time=0 --no-config --log="$scratch/weston.log" &
compositor=$!

# The socket appears once the compositor listens. Ten seconds is far more than it takes.
for ((tries = 0; tries < 100; tries++)); do
  [[ -S $XDG_RUNTIME_DIR/kuv ]] && break
  kill -0 "$compositor" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -S $XDG_RUNTIME_DIR/kuv ]]; then
  echo "weston did not start:" >&2
  cat "$scratch/weston.log" >&2
  exit 1
fi

# The client's protocol log tells that the window was shown there, and not off screen.
if ! env -u DISPLAY WAYLAND_DISPLAY=kuv QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose WAYLAND_DEBUG=client \
  "$bench" --walk "$scratch/bench" kuv >"$scratch/walk.txt" 2>"$scratch/protocol.txt"; then
  cat "$scratch/walk.txt"
  grep -v '^\[' "$scratch/protocol.txt" >&2
  exit 1
fi
cat "$scratch/walk.txt"
if ! grep -q 'xdg_toplevel@[0-9]*\.set_title("KUV")' "$scratch/protocol.txt"; then
  echo "The window KUV never reached the compositor." >&2
  exit 1
fi

data=$(sed -n 's/^Data file: *//p' "$scratch/walk.txt")
if [[ -z $data || ! -f $data ]]; then
  echo "The walk named no data file." >&2
  exit 1
fi
readings=$(grep -c '^T' "$data" || true)
positions=$(grep -c '^@' "$data" || true)
echo "$readings readings and $positions positions in $(basename "$data")"
if ((readings == 0 || positions == 0)); then
  echo "The data file lacks readings or positions." >&2
  exit 1
fi
