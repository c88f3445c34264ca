#!/usr/bin/env bash
# Checks that the sources keep the repository's clang-format style (.clang-format); prints the
# differences and exits non-zero when a source differs.
set -uo pipefail
cd "$(dirname "$0")/.."
git ls-files -z 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' |
    xargs -0 clang-format --dry-run --Werror
