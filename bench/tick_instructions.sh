#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Counts the instructions of one tick with callgrind (Debian's valgrind): offline on a port, charging a
# call, and the two readings of the real clock that each tick adds. Usage: tick_instructions.sh [BUILD_DIR]
# (default build-release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
program=$build/bench/tick_instructions
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/callgrind.%p" "$program" \
    2>"$out/valgrind.log" | tee "$out/program.log"
ticks=$(sed -n 's/^ticks counted per part: \([0-9]*\).*/\1/p' "$out/program.log")
for file in "$out"/callgrind.*.[0-9]*; do
    part=$(sed -n 's/^desc: Trigger: Client Request: //p' "$file")
    total=$(sed -n 's/^summary: //p' "$file" | cut -d' ' -f1)
    [ -n "$part" ] || continue
    echo "$part: $((total / ticks)) instructions per tick ($total for $ticks ticks)"
done
