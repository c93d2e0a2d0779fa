#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs the whole test suite twice:
# a normal build, and one under AddressSanitizer and UndefinedBehaviorSanitizer
# (which leaves the pictures' regeneration to the first).
# The suites labelled desktop each start an X server with a window manager of
# their own (tests/on-desktop.sh); the others run on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

# Every file says whose it is and under which licence (LICENSE, .reuse/dep5).
reuse lint --quiet

export QT_QPA_PLATFORM=offscreen

jobs="$(nproc)"
# The benchmarks are built here too, so that they keep building. Line tables
# alone for debugging in both trees: a failure's backtrace still names file and
# line, and the objects are smaller and quicker to build. Both trees compile
# their files in batches; the package below compiles the program's files one
# by one, as a developer's build does, so that each is still proven to build
# alone.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DZENTHAR_BENCHMARKS=ON -DZENTHAR_UNITY_BUILD=ON
cmake --build build-test -j "$jobs"

# The Debian package, built from debian/ as the archive builds it (in
# build-deb/, which keeps the package and the build's log), then checked with
# lintian, appstreamcli and desktop-file-validate. It builds at the lowest
# priority while the suites run, as they leave a processor idle much of the
# time waiting on desktops and the screen reader; its report comes last.
# In a process group of its own, so that a failure elsewhere ends it with the
# script; not in a session of its own, where the scheduler would give it an
# equal share whatever its priority.
package_report="$(mktemp)"
set -m
nice -n 19 bash -c 'set -e; deb="$(bash tools/build-deb.sh build-deb)"
  bash tools/check-package.sh "$deb"' >"$package_report" 2>&1 &
package=$!
set +m
trap 'kill -- "-$package" 2>/dev/null || true; rm -f "$package_report"' EXIT

# One suite more than processors, for the same reason.
ctest --test-dir build-test --output-on-failure -j "$((jobs + 1))"

# The restless player plays other games here than in the tree above.
# Every picture is regenerated and compared byte for byte in the tree above
# alone: the same drawing gives the same bytes here, at ten times the cost, so
# the picture tools are not built here.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DZENTHAR_SANITIZE=ON \
  -DZENTHAR_ROBUSTNESS_SEED=20261214 -DZENTHAR_PICTURE_TOOLS=OFF -DZENTHAR_UNITY_BUILD=ON
cmake --build build-asan -j "$jobs"
# The screen reader plays in the tree above alone too: Qt lets the screen
# reader see each key first, and in this slow tree keys went astray with Qt
# saying the screen reader did not answer in time. The accessibility suite
# still runs here, in process.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE screenreader

package_status=0
wait "$package" || package_status=$?
cat "$package_report"
exit "$package_status"
