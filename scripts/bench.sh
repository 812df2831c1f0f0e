#!/usr/bin/env bash
# Builds the benchmarks (Release, with Google Benchmark) in build-bench/ and
# runs one of them with the given Google Benchmark options, offscreen.
# Usage: scripts/bench.sh BENCHMARK [OPTIONS...]
#   e.g. scripts/bench.sh bench_aura_renderer --benchmark_filter=Fast
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 1 ] || { echo "Aufruf: scripts/bench.sh BENCHMARK [OPTIONEN...] (Benchmarks: $(cd "$here/bench" && ls bench_*.cpp | sed 's/\.cpp$//' | tr '\n' ' '))" >&2; exit 2; }
bash "$here/scripts/setup.sh" "$here/build-bench" -DVELISTO_BENCH=ON
name=$1; shift
cd "$here/build-bench/bench"
QT_QPA_PLATFORM=offscreen exec "./$name" "$@"
