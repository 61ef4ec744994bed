#!/usr/bin/env bash
# Builds the tree with sanitizers, in a folder of its own, and runs every test there. A report fails its test,
# also when it comes from a program that the test runs.
#
#   tools/sanitize.sh address   AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, in build-asan
#   tools/sanitize.sh thread    ThreadSanitizer, in build-tsan
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/prepare.sh

case ${1:-} in
  address) folder=build-asan sanitizers=address,undefined,float-cast-overflow ;;
  thread) folder=build-tsan sanitizers=thread ;;
  *)
    sed -n '5,6s/^# \?//p' "$0" >&2
    exit 2
    ;;
esac

install_missing_packages
configure "$folder" -DKUV_SANITIZE="$sanitizers"
cmake --build "$folder"
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error
