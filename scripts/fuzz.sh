#!/usr/bin/env bash
# Runs every libFuzzer target for a bounded time, built with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/ (the
# build whose tests run under the sanitizers), starting from the seed corpus
# in fuzz/corpus/. Any crash, sanitizer report, hang or memory blow-up fails
# the run; the input that caused it is kept in build-sanitize/fuzzing/artifacts/.
# A picture may claim up to 65535 x 65535 pixels (12 GB), which a lazily
# backed allocation may take: so single allocations are allowed up to that,
# while the memory actually used stays limited to 4 GB. As many targets run
# at once as there are cores.
# A fixed seed and at most 300000 runs per target make a run repeatable:
# the test command fails only for a fault that the same run shows here too.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 20)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds=${1:-20}

build="$here/build-sanitize"
bash "$here/scripts/setup.sh" "$build" --sanitize
# Longest first (the two that reach the time limit, then the slowest to
# reach the run limit), so that the quick ones fill the cores at the end.
targets=(picture data_set settings journal windows1252 next_text_line)

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work="$build/fuzzing"
mkdir -p "$work/artifacts"
fuzz_target() {
  local target=$1
  # New inputs go to the working corpus in the build folder; the seeds in
  # the repository are only read.
  mkdir -p "$work/corpus/$target"
  if "$build/fuzz/fuzz_$target" "$work/corpus/$target" "$here/fuzz/corpus/$target" \
    -seed=1 -runs=300000 -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -malloc_limit_mb=13000 -max_len=65536 \
    -artifact_prefix="$work/artifacts/$target-" -print_final_stats=1 2>"$work/fuzz-$target.log"; then
    echo "Fuzzing $target: $(grep -E '^stat::number_of_executed_units' "$work/fuzz-$target.log" | awk '{print $2}') Eingaben, kein Fehler"
  else
    tail -n 60 "$work/fuzz-$target.log"
    echo "Fuzzing $target: Fehler gefunden (siehe $work/artifacts/)"
    return 1
  fi
}

failed=0
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  fuzz_target "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
[ "$failed" -eq 0 ] || exit 1
echo "Fuzzing: keine Fehler gefunden"
