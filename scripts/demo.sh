#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Quendal and runs it on a simulated modem on COM1 with the sample tariff, in its own program
# directory build/demo. A call comes up five seconds into every minute and ends 40 seconds later, again
# and again, until Quendal is closed.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target quendal TARIF quendal_data

demo=build/demo
mkdir -p "$demo"
for file in TARIF.DLL FEIERTAG.LST quendal.WAV quendal.HLP; do
    [ -e "build/$file" ] && cp -p "build/$file" "$demo/"
done
if [ ! -e "$demo/quendal.INI" ]; then
    printf '[Options]\r\nCOM-Port=1\r\nCD-AutoDetect=1\r\n' >"$demo/quendal.INI"
fi

# The communication program holds the port all the time; the modem's calls come and go.
calls() {
    trap 'kill $(jobs -p) 2>/dev/null; exit 0' TERM
    while true; do
        tools/simulate_call.sh -p 1 -v 5 -d 40 "$demo" &
        wait $!
        sleep 15 &
        wait $!
    done
}
calls &
caller=$!
trap 'kill "$caller" 2>/dev/null || true' EXIT

build/quendal --simulate --home "$demo"
