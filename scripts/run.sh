#!/usr/bin/env bash
# Sets up and builds the program, then starts it in the user's data root.
# The data root is ~/Velisto-Fotografie unless a folder is given:
#   bash scripts/run.sh [DATENORDNER]
# A new data root is filled from the shipped root/; files already there are
# never overwritten.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh" "$here/build"

data_root="${1:-$HOME/Velisto-Fotografie}"
mkdir -p "$data_root"
data_root="$(cd "$data_root" && pwd)"
# Copies what is missing, file by file: "cp -rn" fails on newer coreutils
# when it skips a file that is already there.
(cd "$here/root" && find . -type d -exec mkdir -p "$data_root/{}" \; &&
  find . -type f -exec sh -c '[ -e "$2/$1" ] || cp -p "$1" "$2/$1"' copy {} "$data_root" \;)

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kein Bildschirm gefunden: Velisto-Fotografie braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY)." >&2
  echo "Das Programm ist gebaut: $here/build/src/app/velisto; Datenordner: $data_root" >&2
  exit 1
fi
cd "$data_root"
exec "$here/build/src/app/velisto"
