#!/usr/bin/env bash
# Checks that every C++ source under src, tools and tests is formatted by .clang-format.
# With --fix it formats them in place instead.
set -euo pipefail

root="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
cd "$root"

mode=(--dry-run -Werror)
if [[ ${1:-} == --fix ]]; then
    mode=(-i)
fi

if ! find src tools tests -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inl' \) -print0 |
    xargs -0 -r -n 16 -P "$(nproc)" clang-format-19 "${mode[@]}"; then
    echo "format: the files above differ from .clang-format; tools/check-format.sh --fix formats them" >&2
    exit 1
fi
