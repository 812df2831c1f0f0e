#!/usr/bin/env bash
# Checks that every C++ source is formatted as .clang-format says; names
# the files that are not. Format them with:
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh clang-format
if ! git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror 2>/dev/null; then
  echo "Formatierung weicht von .clang-format ab in:" >&2
  git ls-files '*.cpp' '*.h' | while read -r file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || echo "  $file" >&2
  done
  exit 1
fi
