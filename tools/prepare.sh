# Shared by ./run and ./check, which call it from the top of the tree.

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see packages.txt for what has to be installed." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
  [[ -f $1/build.ninja ]] || cmake -G Ninja -B "$@" >/dev/null
}
