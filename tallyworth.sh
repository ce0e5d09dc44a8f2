#!/usr/bin/env bash
# Set-up, build and run for a Debian 12 machine.
#   ./tallyworth.sh run    install what is missing, build, start the program
#   ./tallyworth.sh test   install what is missing, build, run the test suite
#   ./tallyworth.sh bench [N] [--check]  build and run the benchmark with N
#                        transactions; --check compares each figure with its target
set -euo pipefail
cd "$(dirname "$0")"

verb=${1:-}
# TALLYWORTH_JOBS caps the build and test jobs on a shared machine.
jobs=${TALLYWORTH_JOBS:-$(nproc 2>/dev/null || echo 4)}

build_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-private-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-translations-l10n qt6-qpa-plugins libqt6sql6-sqlite libgl-dev
    libsecret-1-dev libsqlite3-dev libzip-dev
)
# Japanese glyphs: without a CJK font Japanese texts are drawn as empty boxes
# (and the tests that check texts fit would measure those boxes).
font_packages=(fonts-ipafont-gothic)
test_packages=(
    gnome-keyring dbus dbus-daemon clang libclang-rt-14-dev sqlite3
)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" -j "$jobs"
}

# The suite again, built with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer in build-asan. Undefined behaviour aborts the
# process at once; address and leak reports are also written to
# build-asan/sanitizer-reports, so that one from a helper process whose exit
# status no test looks at still fails the run.
run_sanitized_suite() {
    configure_and_build build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
        -DTALLYWORTH_SANITIZE=ON -DTALLYWORTH_BUILD_BENCH=OFF
    local reports=$PWD/build-asan/sanitizer-reports
    rm -rf "$reports"
    mkdir -p "$reports"
    local status=0
    (cd build-asan &&
        ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:log_path=$reports/asan" \
        UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        ctest --output-on-failure -j "$jobs" --timeout 900 --test-output-size-passed 4194304) || status=$?
    if compgen -G "$reports/*" >/dev/null; then
        for f in "$reports"/*; do
            echo "== $f" >&2
            cat "$f" >&2
        done
        status=1
    fi
    if grep -Eq "^[^ ]+:[0-9]+:[0-9]+: runtime error: " build-asan/Testing/Temporary/LastTest.log; then
        grep -E -A20 "^[^ ]+:[0-9]+:[0-9]+: runtime error: " build-asan/Testing/Temporary/LastTest.log >&2
        status=1
    fi
    [ "$status" -eq 0 ] || echo "The sanitizer run failed." >&2
    return $status
}

case "$verb" in
run)
    install_missing "${build_packages[@]}" "${font_packages[@]}"
    configure_and_build build
    exec ./build/app/tallyworth
    ;;
test)
    install_missing "${build_packages[@]}" "${font_packages[@]}" "${test_packages[@]}"
    configure_and_build build-test -DTALLYWORTH_WERROR=ON
    export QT_QPA_PLATFORM=offscreen
    (cd build-test && ctest --output-on-failure -j "$jobs" --timeout 600)
    run_sanitized_suite
    if [ -x build-test/bench/tallyworth_bench ]; then
        echo "Benchmark smoke run:"
        build-test/bench/tallyworth_bench 2000 --runs 1
    fi
    if [ -x tools/run-fuzzers.sh ]; then
        tools/run-fuzzers.sh 30
    fi
    ;;
bench)
    install_missing "${build_packages[@]}" sqlite3
    configure_and_build build-bench -DCMAKE_BUILD_TYPE=Release
    shift
    build-bench/bench/tallyworth_bench "$@"
    ;;
*)
    echo "usage: $0 run|test|bench [N] [--check]" >&2
    exit 2
    ;;
esac
