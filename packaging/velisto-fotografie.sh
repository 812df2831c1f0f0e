#!/bin/sh
# Starts Velisto-Fotografie in the user's data root, ~/Velisto-Fotografie
# unless a folder is given. A missing data root, or any file missing in it,
# is filled from the installed template; files already there are never
# replaced, so the user's settings and data sets stay as they are.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
template="$here/../share/velisto-fotografie/root"
data_root="${1:-$HOME/Velisto-Fotografie}"

mkdir -p "$data_root"
cd "$template"
find . -type d | while IFS= read -r folder; do mkdir -p "$data_root/$folder"; done
find . -type f | while IFS= read -r file; do
  [ -e "$data_root/$file" ] || cp "$file" "$data_root/$file"
done

cd "$data_root"
exec "$here/velisto"
