#!/usr/bin/env bash
# Checks the sources' formatting, then sets up, builds and runs every test:
# once in the Release build (followed by the real program driven under
# Xvfb), once in the clang build with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails the run), then a short run of
# every fuzz target from that same build. Says how long each step took.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

# Runs a step and says how long it took.
step() {
  local title=$1 start=$SECONDS; shift
  echo "== $title"
  "$@"
  echo "== $title: $((SECONDS - start)) s"
}
ctest_in() { (cd "$1" && shift && ctest --output-on-failure --parallel "$jobs" "$@"); }

step "Formatierung" bash "$here/scripts/check-format.sh"
step "Release-Build" bash "$here/scripts/setup.sh" "$here/build"
step "Release-Tests" ctest_in "$here/build" --timeout 600
step "Rauchtest: das Programm unter Xvfb, wie ein Benutzer es bedient" \
  bash "$here/scripts/smoke-test.sh" "$here/build/src/app/velisto"
step "Sanitizer-Build (clang, AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer)" \
  bash "$here/scripts/setup.sh" "$here/build-sanitize" --sanitize
# intercept_tls_get_addr=0: clang 14's runtime reads some threads' dynamic
# TLS (OpenCV's TBB workers, left at exit) as an old glibc's header by
# coincidence of the heap's layout, and its leak check at exit then crashes
# ("Tracer caught signal 11") without finding a leak.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
step "Sanitizer-Tests" ctest_in "$here/build-sanitize" --timeout 1200
step "Fuzzing: jedes Ziel kurz (libFuzzer)" bash "$here/scripts/fuzz.sh"
echo "Alle Tests bestanden: $SECONDS s"
