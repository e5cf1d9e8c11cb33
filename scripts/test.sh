#!/usr/bin/env bash
# Sets up, builds and runs every test, also in shuffled orders; then builds the whole suite a
# second time with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs it
# again there. Any test failure or sanitizer finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"

# Each test program once more as one process, its tests in three shuffled orders (seeds 1 to
# 3): no test may depend on what another left behind.
for program in build/tests/*/*_tests; do
    "$program" --gtest_shuffle --gtest_random_seed=1 --gtest_repeat=3 --gtest_brief=1
done

# A finding stops the process that made it with an error, so the test fails. The tests listed
# at build time run under the same options.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLBEE_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
    -DCMAKE_SHARED_LINKER_FLAGS="$sanitize"
cmake --build build-asan -j "$(nproc)"
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
