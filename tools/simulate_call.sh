#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Simulates one call on a simulated modem of Quendal (quendal --simulate): the dial-up program holds the
# port, the modem raises DCD, DSR and CTS while DTR and RTS are up, the call lasts a while, then the carrier
# and the other lines drop; the port stays held. Interrupted, it drops the lines at once.
#
#   tools/simulate_call.sh [-p PORT] [-v SECONDS] [-d SECONDS] DIRECTORY
#
# DIRECTORY is Quendal's program directory (where COM<n>.SIM is read), PORT 1 to 4 (default 1), -v the wait
# before the lines rise (default 0), -d the length of the call (default 30).
set -euo pipefail

usage() {
    echo "Aufruf: $0 [-p PORT] [-v SEKUNDEN] [-d SEKUNDEN] VERZEICHNIS" >&2
    echo "  -p PORT      der simulierte COM-Port, 1 bis 4 (Vorgabe 1)" >&2
    echo "  -v SEKUNDEN  Wartezeit, bevor die Leitungen kommen (Vorgabe 0)" >&2
    echo "  -d SEKUNDEN  Dauer der Verbindung (Vorgabe 30)" >&2
    exit 2
}

port=1 before=0 duration=30
while getopts "p:v:d:h" option; do
    case "$option" in
    p) port=$OPTARG ;;
    v) before=$OPTARG ;;
    d) duration=$OPTARG ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 1 ] || usage
directory=$1
case "$port" in
1 | 2 | 3 | 4) ;;
*) echo "$0: Der COM-Port muss 1, 2, 3 oder 4 sein, nicht \"$port\"." >&2 && exit 2 ;;
esac
if [ ! -d "$directory" ]; then
    echo "$0: Das Verzeichnis \"$directory\" gibt es nicht." >&2
    exit 2
fi
file="$directory/COM$port.SIM"

# Quendal reads the file at every tick: it is replaced in one step, so that no tick sees it half written
# (an empty file would read as all lines down and end the call).
state() {
    local temporary
    temporary=$(mktemp "$directory/.COM$port.SIM.XXXXXX")
    printf '%s\n' "$1" >"$temporary"
    mv -f "$temporary" "$file"
}

# sleep in the background, so that a termination is acted on at once.
pause() {
    sleep "$1" &
    wait $!
}

trap 'state "open=1"; exit 0' INT TERM HUP

state "open=1"
pause "$before"
echo "COM$port: Verbindung steht (DCD, DSR, CTS, DTR, RTS)."
state "msr=B0 mcr=03 lsr=60 open=1"
pause "$duration"
state "open=1"
echo "COM$port: Träger weg, Verbindung beendet."
