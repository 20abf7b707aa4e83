#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The processor time of the running program beside its floor, all started together and measured over the
# same span, so that the state of the machine weighs on all alike: the windowed program beside the bare Qt
# program with one window and one 200 ms timer (bench/bare_qt_program.cpp), and the meter without windows
# (--headless) beside the bare Qt Core program with one 200 ms timer (bench/bare_qt_core_program.cpp). Both
# meters run on the simulated modem, each on its own COM1 held by a communication program, without a call
# ("idle") or during an established call ("call"); the windowed one on the offscreen platform. Each round
# prints the four processes' time on a processor (the nanoseconds of all their threads in
# /proc/<pid>/task/*/schedstat) in per cent of one core and each meter's as a ratio to its floor; the last
# lines are the median ratios of the rounds.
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

# The median of the numbers on standard input, one a line.
median() {
    sort -n | awk '{ r[NR] = $1 } END { printf "%.2f", NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }'
}

windowed_ratios=()
headless_ratios=()
for round in $(seq 1 "$rounds"); do
    home=$work/home$round
    headless_home=$work/headless$round
    mkdir "$home" "$headless_home"
    make_program_home "$build" "$home" "$mode"
    make_program_home "$build" "$headless_home" "$mode"
    # shellcheck disable=SC2046
    env $(program_environment "$home") "$build/quendal" --simulate --home "$home" >"$home/program.log" 2>&1 &
    program=$!
    # shellcheck disable=SC2046
    env $(program_environment "$home") "$build/bench/bare_qt_program" >"$home/bare.log" 2>&1 &
    bare=$!
    # shellcheck disable=SC2046
    env -u DISPLAY -u WAYLAND_DISPLAY $(program_environment "$headless_home") "$build/quendal" --headless \
        --quiet --simulate --home "$headless_home" >"$headless_home/program.log" 2>&1 &
    headless=$!
    # shellcheck disable=SC2046
    env $(program_environment "$headless_home") "$build/bench/bare_qt_core_program" \
        >"$headless_home/bare.log" 2>&1 &
    bare_core=$!
    pids=("$program" "$bare" "$headless" "$bare_core")
    # Past the start-up, and during a call past the selection window's five seconds.
    sleep 8
    before=()
    for pid in "${pids[@]}"; do before+=("$(cpu_ns "$pid")"); done
    started=$(date +%s%N)
    sleep "$span"
    after=()
    for pid in "${pids[@]}"; do after+=("$(cpu_ns "$pid")"); done
    elapsed=$(($(date +%s%N) - started))
    kill "${pids[@]}"
    wait "${pids[@]}" 2>/dev/null || true
    pids=()
    ratio_line=$(awk -v p=$((after[0] - before[0])) -v b=$((after[1] - before[1])) \
        -v h=$((after[2] - before[2])) -v c=$((after[3] - before[3])) \
        -v e="$elapsed" -v r="$round" -v m="$mode" 'BEGIN {
            printf "round %d (%s, %.1f s): program %.3f %% of a core, bare Qt program %.3f %%, ratio %.2f; ",
                r, m, e / 1e9, 100 * p / e, 100 * b / e, p / b > "/dev/stderr"
            printf "headless %.3f %%, bare Qt Core program %.3f %%, ratio %.2f\n",
                100 * h / e, 100 * c / e, h / c > "/dev/stderr"
            printf "%.3f %.3f\n", p / b, h / c
        }')
    windowed_ratios+=("${ratio_line% *}")
    headless_ratios+=("${ratio_line#* }")
done
echo "median ratio of $rounds rounds: windowed $(printf '%s\n' "${windowed_ratios[@]}" | median)," \
    "headless $(printf '%s\n' "${headless_ratios[@]}" | median)"
