#!/usr/bin/env bash
# Installs the Debian packages the program needs (only those missing) and
# builds it with clang and Ninja (clang compiles the Qt-heavy sources with
# precompiled headers several times faster than g++). Usage:
#   scripts/setup.sh BUILD_DIR [--sanitize] [extra cmake options...]
# VELISTO_JOBS limits the parallel compile jobs (default: all CPUs).
# --sanitize adds AddressSanitizer, UndefinedBehaviorSanitizer
# and the libFuzzer targets: the build that runs the tests under the
# sanitizers and the fuzzing. Google Benchmark is installed only for
# -DVELISTO_BENCH=ON.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=$1; shift
# poppler-utils: the tests read the printed page's PDF with pdftotext.
# OpenCV (core, imgproc, dnn only): the person finder; python3-onnx converts
# its models at build time.
# qt6-charts-dev (with libqt6opengl6-dev, which its CMake files need): the history chart.
# libarchive-dev: ZIP archives; libsodium-dev: a backup's sealing with a password;
# libxlsxwriter-dev: the history's Excel workbook.
# dpkg-dev (dpkg-shlibdeps), lintian and appstream: the Debian package and its checks;
# help2man: the batch renderer's manual page.
packages=(cmake clang lld ninja-build pkg-config qt6-base-dev qt6-translations-l10n libgl-dev libjpeg-dev
          fonts-liberation2 fonts-dejavu-core poppler-utils
          libopencv-imgproc-dev libopencv-dnn-dev python3-onnx qt6-charts-dev libqt6opengl6-dev
          libarchive-dev libsodium-dev libxlsxwriter-dev dpkg-dev lintian appstream help2man)
options=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release)
for option in "$@"; do
  case "$option" in
    --sanitize)
      packages+=(libclang-rt-14-dev)
      # -O1 with line tables only: what the sanitizers' reports need, at a
      # fraction of the compile time of full debug information.
      options+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELISTO_FUZZ=ON
                "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG") ;;
    -DVELISTO_BENCH=ON|-DVELISTO_BENCH:BOOL=ON) packages+=(libbenchmark-dev); options+=("$option") ;;
    *) options+=("$option") ;;
  esac
done
bash scripts/install-packages.sh "${packages[@]}"
# The person models' package, fetched once into a cache outside the source
# tree (VELISTO_MODELS_CACHE chooses another); without it the program
# builds and suggests nothing.
if models_package=$(bash scripts/fetch-person-models.sh ${VELISTO_MODELS_CACHE:+"$VELISTO_MODELS_CACHE"}); then
  options+=("-DVELISTO_PERSON_MODELS_PACKAGE=$models_package")
fi

# A build folder made by an older version of this script with another
# generator or compiler cannot be reused: it is made anew.
if [ -f "$build_dir/CMakeCache.txt" ] && ! { grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build_dir/CMakeCache.txt" &&
                                             grep -q '^CMAKE_CXX_COMPILER:.*clang++$' "$build_dir/CMakeCache.txt"; }; then
  rm -rf "$build_dir"
fi
cmake -S . -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build_dir" --parallel "${VELISTO_JOBS:-$(nproc)}"
