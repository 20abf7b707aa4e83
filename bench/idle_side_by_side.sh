#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The processor time of the running program beside the bare Qt program with one 200 ms timer
# (bench/bare_qt_program.cpp), both started together and measured over the same span, so that the state
# of the machine weighs on both alike: the program on the simulated modem, COM1 held by a communication
# program without a call ("idle") or during an established call ("call"), the offscreen platform. Each
# round prints both processes' time on a processor (the nanoseconds of all their threads in
# /proc/<pid>/task/*/schedstat) in per cent of one core and the program's as a ratio to the bare
# program's; the last line is the median ratio of the rounds.
# Usage: bench/idle_side_by_side.sh [BUILD_DIR] [SECONDS] [idle|call] [ROUNDS]
#        (default build-release, 60, idle, 3)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
span=${2:-60}
mode=${3:-idle}
rounds=${4:-3}
. bench/program_home.sh
work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

cpu_ns() {
    local total=0 task
    for task in /proc/"$1"/task/*/schedstat; do
        total=$((total + $(cut -d' ' -f1 "$task")))
    done
    echo "$total"
}

ratios=()
for round in $(seq 1 "$rounds"); do
    home=$work/home$round
    mkdir "$home"
    make_program_home "$build" "$home" "$mode"
    # shellcheck disable=SC2046
    env $(program_environment "$home") "$build/quendal" --simulate --home "$home" >"$home/program.log" 2>&1 &
    program=$!
    # shellcheck disable=SC2046
    env $(program_environment "$home") "$build/bench/bare_qt_program" >"$home/bare.log" 2>&1 &
    bare=$!
    pids=("$program" "$bare")
    # Past the start-up, and during a call past the selection window's five seconds.
    sleep 8
    program_before=$(cpu_ns "$program")
    bare_before=$(cpu_ns "$bare")
    started=$(date +%s%N)
    sleep "$span"
    program_after=$(cpu_ns "$program")
    bare_after=$(cpu_ns "$bare")
    elapsed=$(($(date +%s%N) - started))
    kill "$program" "$bare"
    wait "$program" "$bare" 2>/dev/null || true
    pids=()
    ratio=$(awk -v p=$((program_after - program_before)) -v b=$((bare_after - bare_before)) \
        -v e="$elapsed" -v r="$round" -v m="$mode" 'BEGIN {
            printf "round %d (%s, %.1f s): program %.3f %% of a core, bare Qt program %.3f %%, ratio %.2f\n",
                r, m, e / 1e9, 100 * p / e, 100 * b / e, p / b > "/dev/stderr"
            printf "%.3f\n", p / b
        }')
    ratios+=("$ratio")
done
printf '%s\n' "${ratios[@]}" | sort -n | awk '{ r[NR] = $1 } END {
    printf "median ratio of %d rounds: %.2f\n", NR, NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
}'
