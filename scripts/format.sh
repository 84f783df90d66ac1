#!/usr/bin/env bash
# Checks that every C++ file is laid out as .clang-format says; with --fix, lays them out.
# The version is pinned: another clang-format lays the same code out differently.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=clang-format-14
mode=(--dry-run --Werror)
[ "${1:-}" = --fix ] && mode=(-i)

if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
if ! "$formatter" "${mode[@]}" "${files[@]}"; then
  echo "Some files are not laid out as .clang-format says: scripts/format.sh --fix lays them out." >&2
  exit 1
fi
