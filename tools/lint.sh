#!/usr/bin/env bash
# Checks that the tree is formatted and passes clang-tidy. Run from the top of the tree, after ./check has built.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# The test build's precompiled header is GCC's, and clang cannot read it.
files=$(git ls-files 'src/*.cpp' 'resources/*.cpp' 'tools/*.cpp')
run-clang-tidy -quiet -p build -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option $files >/tmp/kuv-lint.$$ 2>&1 || {
  grep -E 'error:|warning:' /tmp/kuv-lint.$$ | sort -u >&2
  rm -f /tmp/kuv-lint.$$
  exit 1
}
rm -f /tmp/kuv-lint.$$
echo "format and lint: clean"
