#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake --install into a temporary prefix, then the installed program on the offscreen platform with a
# data home of its own, ended by SIGTERM: it makes its program directory (mode 0700) there, writes the
# settings there and nothing under the prefix, loads the installation's TARIF.DLL, and the user's own
# TARIF.DLL once there is one. Last, the uninstall removes the installation and leaves the program
# directory alone.
#   install_test.sh BUILD_DIR LIBDIR OWN_TARIF_DLL UNINSTALL_SCRIPT FILE_LIST
set -euo pipefail
here="$(dirname "$0")"
build="$1" libdir="$2" ownTariff="$3" uninstall="$4" list="$5"
source "$here/common.sh"

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" > "$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install"; }
cp "$build/install_manifest.txt" "$tmp/manifest.txt"
diff -u <(expectedFiles "$list" "$libdir") <(filesBelow "$prefix") || fail "die installierten Dateien"

# Everything below the prefix with size, time and mode, to see that the program writes nothing there.
snapshot() {
    (cd "$prefix" && find . -printf '%P %s %T@ %m\n' | LC_ALL=C sort)
}
before="$(snapshot)"

mkdir -m 0700 "$tmp/run"
mkdir "$tmp/home"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp/run" HOME="$tmp/home"
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" QUENDAL_DIALOGS="$tmp/dialogs.log"
unset QUENDAL_ANSWER
programDirectory="$XDG_DATA_HOME/quendal"

# Starts the installed program, waits until it has loaded a TARIF.DLL (its single-instance socket comes
# earlier, before the library is loaded), checks which one, and ends it with SIGTERM.
runWithTariff() {
    local expected="$1"
    "$prefix/bin/quendal" --simulate 2>> "$tmp/stderr.log" &
    local pid=$! waited=0 mapped=""
    until mapped="$(awk '/TARIF\.DLL/ {print $6}' "/proc/$pid/maps" 2> /dev/null | sort -u)" && [ -n "$mapped" ]; do
        if ! kill -0 "$pid" 2> /dev/null || [ "$waited" -ge 400 ]; then
            kill -KILL "$pid" 2> /dev/null || true
            cat "$tmp/stderr.log" "$tmp/dialogs.log" 2> /dev/null || true
            fail "das installierte Programm lud keine TARIF.DLL"
        fi
        sleep 0.05
        waited=$((waited + 1))
    done
    kill -TERM "$pid"
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "Status $status nach SIGTERM"
    [ "$mapped" = "$expected" ] || fail "geladen ist '$mapped' statt $expected"
}

# The first start: the program directory is made, the installation's files are used.
[ ! -e "$programDirectory" ] || fail "$programDirectory gibt es schon"
runWithTariff "$prefix/$libdir/quendal/TARIF.DLL"
[ "$(stat -c %a "$programDirectory")" = 700 ] || fail "$programDirectory hat die Rechte $(stat -c %a "$programDirectory")"
[ -f "$programDirectory/quendal.INI" ] || fail "keine quendal.INI in $programDirectory"
[ ! -s "$tmp/dialogs.log" ] || { cat "$tmp/dialogs.log"; fail "Meldungen beim Start"; }
[ "$before" = "$(snapshot)" ] || fail "unter dem Präfix wurde geschrieben"

# A TARIF.DLL of the user's own is taken first, and --version says so.
install -m 0644 "$ownTariff" "$programDirectory/TARIF.DLL"
"$prefix/bin/quendal" --version > "$tmp/version.txt"
grep -qxF "TARIF.DLL: $programDirectory/TARIF.DLL (Programmverzeichnis)" "$tmp/version.txt" ||
    { cat "$tmp/version.txt"; fail "--version nennt die eigene TARIF.DLL nicht"; }
grep -qxF "FEIERTAG.LST: $prefix/share/quendal/FEIERTAG.LST (Installation)" "$tmp/version.txt" ||
    { cat "$tmp/version.txt"; fail "--version nennt die FEIERTAG.LST der Installation nicht"; }
runWithTariff "$programDirectory/TARIF.DLL"
[ "$before" = "$(snapshot)" ] || fail "unter dem Präfix wurde geschrieben"

# With --home that directory alone is the program directory, but the program's parts still come from the
# installation: the tariff table (Qt Core's part) and the meter without a display.
mkdir -m 0700 "$tmp/own"
install -m 0644 "$ownTariff" "$tmp/own/TARIF.DLL"
"$prefix/bin/quendal" --home "$tmp/own" --tariff > "$tmp/tariff.txt" 2> "$tmp/tariff.err" ||
    { cat "$tmp/tariff.err"; fail "--home mit --tariff"; }
"$prefix/bin/quendal" --home "$tmp/own" --headless --simulate 2> "$tmp/headless.err" &
headless=$! waited=0
until "$prefix/bin/quendal" --home "$tmp/own" --status > /dev/null 2>&1 || ! kill -0 "$headless" 2> /dev/null ||
    [ "$waited" -ge 400 ]; do
    sleep 0.05
    waited=$((waited + 1))
done
[ "$waited" -lt 400 ] || fail "--home mit --headless: keine Antwort auf --status"
kill -TERM "$headless" 2> /dev/null || true
status=0
wait "$headless" || status=$?
[ "$status" -eq 0 ] || { cat "$tmp/headless.err"; fail "--home mit --headless: Status $status"; }

# The uninstall takes what the install put down and nothing of the user's.
cmake -DQUENDAL_MANIFEST="$tmp/manifest.txt" -P "$uninstall" > "$tmp/uninstall.log" ||
    { cat "$tmp/uninstall.log"; fail "die Deinstallation"; }
[ -z "$(filesBelow "$prefix")" ] || { filesBelow "$prefix"; fail "nach der Deinstallation bleibt etwas"; }
[ -f "$programDirectory/quendal.INI" ] && [ -f "$programDirectory/TARIF.DLL" ] ||
    fail "die Deinstallation hat das Programmverzeichnis angerührt"
echo "Installation, Programmverzeichnis und Deinstallation in Ordnung."
