#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, in build-fuzz, and runs them side by side, each from its seeds
# for the same time. What they find is kept in build-fuzz/findings, and a target's log in build-fuzz/logs.
#
#   tools/fuzz.sh [SECONDS]   60 seconds for each target unless told otherwise
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/prepare.sh

seconds=${1:-60}
install_missing_packages
configure build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DKUV_FUZZ=ON \
  -DKUV_SANITIZE=address,undefined,float-cast-overflow,fuzzer-no-link
cmake --build build-fuzz --target fuzzers
mkdir -p build-fuzz/findings build-fuzz/logs

declare -A running
for target in build-fuzz/fuzz/fuzz-*; do
  name=${target##*/fuzz-}
  # New inputs go to the first folder, so that the seeds in the tree stay as they are.
  mkdir -p "build-fuzz/corpus/$name"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$name-" "build-fuzz/corpus/$name" "tests/fuzz/corpus/$name" \
    >"build-fuzz/logs/$name.log" 2>&1 &
  running[$name]=$!
done

failed=0
for name in "${!running[@]}"; do
  if wait "${running[$name]}"; then
    echo "fuzz $name: $(grep -o 'stat::number_of_executed_units: [0-9]*' "build-fuzz/logs/$name.log" | grep -o '[0-9]*$') runs, clean"
  else
    echo "fuzz $name: FAILED" >&2
    grep -A30 -m1 -E '^==[0-9]+==|runtime error' "build-fuzz/logs/$name.log" >&2 || tail -30 "build-fuzz/logs/$name.log" >&2
    failed=1
  fi
done
ls build-fuzz/findings/* 2>/dev/null | sed 's/^/finding: /' >&2 || true
exit $failed
