#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each one for a bounded
# time, starting from the seed corpus in fuzz/corpus/. Any crash, sanitizer
# report, hang or memory blow-up fails the run; the input that caused it is
# kept in build-fuzz/artifacts/. A picture may claim up to 65535 x 65535
# pixels (12 GB), which a lazily backed allocation may take: so single
# allocations are allowed up to that, while the memory actually used stays
# limited to 4 GB.
# A fixed seed and at most 300000 runs per target make a run repeatable:
# the test command fails only for a fault that the same run shows here too.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 20)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds=${1:-20}

packages=(clang libclang-rt-14-dev cmake make ccache pkg-config qt6-base-dev libgl-dev libjpeg-dev)
bash "$here/scripts/install-packages.sh" "${packages[@]}"

build="$here/build-fuzz"
targets=(settings dataset picture windows1252 next_text_line)
export CCACHE_BASEDIR="$here"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DCMAKE_CXX_COMPILER=clang++ -DVELISTO_FUZZ=ON -DVELISTO_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
  echo "Fuzzing $target für ${seconds} s"
  # New inputs go to the working corpus in the build folder; the seeds in
  # the repository are only read.
  mkdir -p "$build/corpus/$target"
  "$build/fuzz/fuzz_$target" "$build/corpus/$target" "$here/fuzz/corpus/$target" \
    -seed=1 -runs=300000 -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -malloc_limit_mb=13000 -max_len=65536 \
    -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 2>"$build/fuzz-$target.log" \
    || { tail -n 60 "$build/fuzz-$target.log"; echo "Fuzzing $target: Fehler gefunden (siehe $build/artifacts/)"; exit 1; }
  grep -E '^stat::number_of_executed_units|^Done' "$build/fuzz-$target.log" || true
done
echo "Fuzzing: keine Fehler gefunden"
