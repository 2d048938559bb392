#!/usr/bin/env bash
# Installs what is missing, builds Dudedur and runs every test: once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then in the release build with warnings as errors; between the
# release build and its tests the settings file is fuzzed for a bounded minute (scripts/fuzz.sh),
# so that CTest's summary comes after it. Last, the Debian package is built and checked
# (scripts/check_package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/bootstrap.sh

jobs=${DUDEDUR_JOBS:-2}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

echo "== Format check (clang-format)"
find src tests bench fuzz cmake \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

echo "== Sanitized build (ASan + UBSan)"
# -O1, as the sanitizers' authors advise, and line tables only, which is all a report needs (file
# and line of every frame): -O2 with full debug information took twice as long to compile the
# heaviest tests.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUDEDUR_WERROR=ON \
    -DDUDEDUR_SANITIZE=ON -DDUDEDUR_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" >/dev/null
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize -j "$jobs" --output-on-failure >build/sanitize/ctest.log 2>&1 || {
    cat build/sanitize/ctest.log
    exit 1
}
grep -E "tests passed|did not run|Skipped" build/sanitize/ctest.log | sed "s/^/sanitized: /"

echo "== Release build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUDEDUR_WERROR=ON >/dev/null
cmake --build build/release -j "$jobs"

DUDEDUR_JOBS=$jobs scripts/fuzz.sh

echo "== Release tests"
ctest --test-dir build/release -j "$jobs" --output-on-failure

DUDEDUR_JOBS=$jobs scripts/check_package.sh
