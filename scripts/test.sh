#!/usr/bin/env bash
# Sets up, builds and runs every test: once as the Release build (followed
# by the real program driven under Xvfb), once built with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer (any report fails the
# run), then a short run of every fuzz target from that same build.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

bash "$here/scripts/setup.sh" "$here/build"
(cd "$here/build" && ctest --output-on-failure --timeout 600 --parallel "$jobs")

echo "Rauchtest: das Programm unter Xvfb, wie ein Benutzer es bedient"
bash "$here/scripts/smoke-test.sh" "$here/build/src/app/velisto"

echo "Sanitizer-Lauf (AddressSanitizer, UndefinedBehaviorSanitizer)"
bash "$here/scripts/setup.sh" "$here/build-sanitize" --sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$here/build-sanitize" && ctest --output-on-failure --timeout 1200 --parallel "$jobs")

echo "Fuzzing: jedes Ziel kurz (libFuzzer)"
bash "$here/scripts/fuzz.sh"
