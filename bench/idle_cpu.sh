#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The processor time of the running program, idle on the simulated modem: COM1 chosen, held by a
# communication program, no call, the tick every 200 ms, the offscreen platform. It waits for the start-up
# to settle, then counts the program's processor time over the measured span.
# Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS]   (default build-release, 60)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
span=${2:-60}
home=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT

for file in TARIF.DLL FEIERTAG.LST quendal.WAV; do
    cp -p "$build/$file" "$home/"
done
printf '[Options]\r\nCOM-Port=1\r\nCD-AutoDetect=1\r\n' >"$home/quendal.INI"
echo "open=1" >"$home/COM1.SIM"
mkdir -m 0700 "$home/run"

QT_QPA_PLATFORM=offscreen QUENDAL_DIALOGS="$home/dialogs.log" XDG_RUNTIME_DIR="$home/run" \
    "$build/quendal" --simulate --home "$home" &
pid=$!
sleep 5

# Nanoseconds on a processor, summed over the program's threads (schedstat), and the clock ticks of
# user and system time of the whole process (stat) as a coarse cross-check.
cpu_ns() {
    local total=0 task
    for task in /proc/"$pid"/task/*/schedstat; do
        total=$((total + $(cut -d' ' -f1 "$task")))
    done
    echo "$total"
}
cpu_ticks() {
    local fields
    fields=$(sed 's/^.*) //' /proc/"$pid"/stat)
    echo $(($(echo "$fields" | cut -d' ' -f12) + $(echo "$fields" | cut -d' ' -f13)))
}

ns_before=$(cpu_ns)
ticks_before=$(cpu_ticks)
started=$(date +%s%N)
sleep "$span"
ns_after=$(cpu_ns)
ticks_after=$(cpu_ticks)
elapsed=$(($(date +%s%N) - started))

hertz=$(getconf CLK_TCK)
awk -v ns=$((ns_after - ns_before)) -v ticks=$((ticks_after - ticks_before)) -v hz="$hertz" \
    -v elapsed="$elapsed" 'BEGIN {
        printf "Gemessen über %.1f s: %.1f ms Prozessorzeit (schedstat), %.3f %% eines Kerns; ", elapsed / 1e9, ns / 1e6, 100 * ns / elapsed
        printf "laut stat %d ms (Auflösung %d ms)\n", ticks * 1000 / hz, 1000 / hz
    }'
