#!/usr/bin/env bash
# Builds Quendal and runs it on a simulated modem on COM1 with the sample tariff, in its own program
# directory build/demo. A call comes up after a few seconds and ends after about 40 seconds.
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
    printf '[Options]\r\nCOM-Port=1\r\nCD-AutoDetect=1\r\n' > "$demo/quendal.INI"
fi

# The communication program holds the port; after five seconds the modem raises its lines, after 45
# seconds the call ends.
echo "open=1" > "$demo/COM1.SIM"
(
    sleep 5 && echo "msr=B0 mcr=03 lsr=60 open=1" > "$demo/COM1.SIM"
    sleep 40 && echo "open=1" > "$demo/COM1.SIM"
) &
caller=$!
trap 'kill "$caller" 2>/dev/null || true' EXIT

build/quendal --simulate --home "$demo"
