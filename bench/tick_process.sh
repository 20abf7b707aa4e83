#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The instructions of a tick of the whole process, counted by callgrind (Debian's valgrind): the running
# program on the simulated modem (COM1 held without a call, "idle", or during a call, "call"; the port's
# reads, the renderer, Qt's event loop and the timer all counted) beside the bare Qt program with one
# 200 ms timer (bench/bare_qt_program.cpp), each over the same span of real time after its start-up. A
# tick is a call of the program's TimerTimer (of bareTick in the bare program), counted by callgrind
# too; the kernel's share is not counted. Prints the instructions per tick of each and their ratio. With
# "headless" the meter without windows (--headless) is counted beside the bare Qt Core program with one
# 200 ms timer (bench/bare_qt_core_program.cpp).
# Usage: bench/tick_process.sh [BUILD_DIR] [SECONDS] [idle|call] [windows|headless]
#        (default build-release, 30, idle, windows)
#        KEEP_WORK=1 leaves the callgrind files in the temporary directory, for callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
span=${2:-30}
mode=${3:-idle}
face=${4:-windows}
. bench/program_home.sh
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

# The calls of the functions whose names match a pattern, in a callgrind file written without name
# compression: each "calls=" line follows the "cfn=" line of the function it calls.
calls_of() {
    awk -v pattern="$2" '/^cfn=/ { callee = substr($0, 5) } /^calls=/ { if (callee ~ pattern) { split(substr($0, 7), f, " "); n += f[1] } } END { print n + 0 }' "$1"
}

# count NAME PATTERN COMMAND...: runs COMMAND under callgrind, counts from 12 s after its start for `span`
# seconds, and prints the instructions and the ticks of that span.
count() {
    local name=$1 pattern=$2 out=$work/$1
    shift 2
    mkdir -p "$out"
    # shellcheck disable=SC2046
    env $(program_environment "$home") valgrind --tool=callgrind --instr-atstart=no --compress-strings=no \
        --callgrind-out-file="$out/callgrind.out" "$@" >"$out/stdout" 2>"$out/valgrind.log" &
    pid=$!
    sleep 12 # start-up under valgrind, and during a call the selection window's five seconds
    callgrind_control -i on "$pid" >/dev/null 2>&1
    callgrind_control -d "$pid" >/dev/null 2>&1 # the start of the span
    sleep "$span"
    callgrind_control -d "$pid" >/dev/null 2>&1 # the span
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    local dump
    dump=$(ls "$out"/callgrind.out.* | sort -t. -k3 -n | sed -n 2p)
    local instructions ticks
    instructions=$(sed -n 's/^summary: //p; s/^totals: //p' "$dump" | head -1 | cut -d' ' -f1)
    ticks=$(calls_of "$dump" "$pattern")
    echo "$name $instructions $ticks"
}

home=$work/home
mkdir "$home"
make_program_home "$build" "$home" "$mode"
if [ "$face" = headless ]; then
    program=$(count program 'Tick::TimerTimer' "$build/quendal" --headless --quiet --simulate --home "$home")
    bare=$(count bare 'bareTick' "$build/bench/bare_qt_core_program")
else
    program=$(count program 'Tick::TimerTimer' "$build/quendal" --simulate --home "$home")
    bare=$(count bare 'bareTick' "$build/bench/bare_qt_program")
fi
echo "$program" "$bare" | awk -v mode="$mode $face" -v span="$span" '{
    pt = $2 / $3; bt = $5 / $6
    printf "%s, %d s: program %d instructions per tick (%d ticks), bare Qt program %d (%d ticks), ratio %.2f\n",
        mode, span, pt, $3, bt, $6, pt / bt
}'
