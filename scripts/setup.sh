#!/usr/bin/env bash
# Installs the Debian packages the program needs (only those missing) and
# builds it. Usage: scripts/setup.sh BUILD_DIR [extra cmake options...]
# Google Benchmark is installed unless the options hold -DVELISTO_BENCH=OFF.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=$1; shift
# poppler-utils: the tests read the printed page's PDF with pdftotext.
packages=(cmake g++ make ccache pkg-config qt6-base-dev qt6-translations-l10n libgl-dev libjpeg-dev
          fonts-liberation2 fonts-dejavu-core poppler-utils)
# Google Benchmark only for a build with the benchmarks: a caller that
# configures with -DVELISTO_BENCH=OFF (the run command) does not need it.
with_bench=1
for option in "$@"; do
  case "$option" in -DVELISTO_BENCH=OFF|-DVELISTO_BENCH:BOOL=OFF) with_bench=0 ;; esac
done
[ "$with_bench" -eq 0 ] || packages+=(libbenchmark-dev)
bash scripts/install-packages.sh "${packages[@]}"

# ccache takes what an earlier build compiled from the same sources (another
# clone counts too: paths below the checkout count relative to it).
export CCACHE_BASEDIR="$PWD"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
