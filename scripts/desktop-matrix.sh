#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The window scenario on each desktop that is installed, printed as a Markdown table: openbox, xfwm4 and
# mutter as X11 window managers on Xvfb, weston and mutter as Wayland compositors with XWayland, and weston
# without XWayland. On each, the real program is started as that desktop's session starts programs (no Qt
# platform chosen) and tests/desktop/desktop_scenario_test.cpp checks stay-on-top, the stored position,
# "&Minimieren" and restore, a call's selection window, and stay-on-top toggled with all panels unchecked
# and checked again.
#
#   scripts/desktop-matrix.sh [-o FILE] [DESKTOP ...]
#
# DESKTOP is openbox, xfwm4, mutter-x11, weston, mutter-wayland or weston-only (default: all of them). -o
# writes the table with the date into FILE as well (docs/desktop-matrix.md is the one the README links).
# The status is 1 when a check failed that the desktop itself does not rule out (those cells say why), 0
# otherwise; a desktop that is not installed is left out.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "Aufruf: $0 [-o DATEI] [DESKTOP ...]" >&2
    echo "  DESKTOP: openbox, xfwm4, mutter-x11, weston, mutter-wayland, weston-only (Vorgabe: alle)" >&2
    exit 2
}

output=""
while getopts "o:h" option; do
    case "$option" in
    o) output=$OPTARG ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))

all_desktops=(openbox xfwm4 mutter-x11 weston mutter-wayland weston-only)
if [ $# -gt 0 ]; then
    desktops=("$@")
else
    desktops=("${all_desktops[@]}")
fi
for desktop in "${desktops[@]}"; do
    case " ${all_desktops[*]} " in
    *" $desktop "*) ;;
    *) echo "$0: Den Desktop \"$desktop\" gibt es hier nicht." >&2 && usage ;;
    esac
done

./scripts/setup.sh
if [ ! -f build/CMakeCache.txt ]; then
    cmake --preset default >/dev/null
fi
cmake --build --preset default -j "$(nproc)" --target desktop_matrix >/dev/null

heading() {
    case "$1" in
    openbox) echo "openbox" ;;
    xfwm4) echo "xfwm4" ;;
    mutter-x11) echo "mutter (X11)" ;;
    weston) echo "weston (Wayland, XWayland)" ;;
    mutter-wayland) echo "mutter (Wayland, XWayland)" ;;
    weston-only) echo "weston (Wayland only)" ;;
    esac
}

# The rows, as the scenario names them.
rows=(
    "platform"
    "stays on top of a window raised later"
    "stored position"
    "\"&Minimieren\" and restore"
    "minimised caption as icon name"
    "selection on top, keyboard stays with the terminal"
    "selection gone after its countdown"
    "next selection after a WM minimise"
    "stay-on-top toggled, panels unchecked and checked"
)

tab=$'\t'
cells=$(mktemp -d)

run_scenario() {
    local desktop=$1
    rm -f "$cells/$desktop.tsv"
    QUENDAL_DESKTOP=$desktop QUENDAL_MATRIX_CELLS="$cells/$desktop.tsv" \
        timeout 600 build/tests/desktop_matrix >"$cells/$desktop.log" 2>&1 || true
}

# Whether a run has a failed cell or lacks one.
run_failed() {
    local desktop=$1 row
    grep -q "${tab}fail${tab}" "$cells/$desktop.tsv" 2>/dev/null && return 0
    for row in "${rows[@]}"; do
        awk -F'\t' -v row="$row" '$1 == row { found = 1 } END { exit !found }' "$cells/$desktop.tsv" 2>/dev/null ||
            return 0
    done
    return 1
}

shown=()
missing=()
retried=()
for desktop in "${desktops[@]}"; do
    echo "Desktop $desktop ..." >&2
    run_scenario "$desktop"
    # A compositor in a window on Xvfb now and then loses a click or a placement under load: a desktop whose
    # run failed runs once more, and the table shows the second run (the first one's log is kept beside it).
    if run_failed "$desktop" && ! grep -q "^desktop${tab}none${tab}" "$cells/$desktop.tsv" 2>/dev/null; then
        mv "$cells/$desktop.log" "$cells/$desktop.first.log"
        mv "$cells/$desktop.tsv" "$cells/$desktop.first.tsv"
        retried+=("$desktop")
        echo "Desktop $desktop once more ..." >&2
        run_scenario "$desktop"
    fi
    if grep -q "^desktop${tab}none${tab}" "$cells/$desktop.tsv" 2>/dev/null; then
        missing+=("$desktop")
    else
        shown+=("$desktop")
    fi
done

# The text of one cell, and whether it counts as a failure of the program.
failed=0
cell() {
    local desktop=$1 row=$2 line status text
    line=$(awk -F'\t' -v row="$row" '$1 == row { print; exit }' "$cells/$desktop.tsv" 2>/dev/null || true)
    if started=$(grep -m1 "^desktop${tab}fail${tab}" "$cells/$desktop.tsv" 2>/dev/null); then
        failed=1
        echo "✗ ${started#desktop${tab}fail${tab}}"
        return
    fi
    if [ -z "$line" ]; then
        failed=1
        echo "✗ no result (see the log)"
        return
    fi
    status=$(printf '%s' "$line" | cut -f2)
    text=$(printf '%s' "$line" | cut -f3)
    case "$status" in
    pass) echo "✓" ;;
    value) echo "$text" ;;
    limit) echo "✗ ($text)" ;;
    none) echo "– ($text)" ;;
    *)
        failed=1
        echo "✗ ${text:-failed}"
        ;;
    esac
}

table() {
    local header="|" rule="|---|" row desktop line
    for desktop in "${shown[@]}"; do
        header+=" | $(heading "$desktop")"
        rule+="---|"
    done
    echo "$header |"
    echo "$rule"
    for row in "${rows[@]}"; do
        line="| $row"
        for desktop in "${shown[@]}"; do
            line+=" | $(cell "$desktop" "$row")"
        done
        echo "$line |"
    done
}

result=$(table)
# The cells were made in a subshell: the failures are counted again here.
for desktop in "${shown[@]}"; do
    for row in "${rows[@]}"; do
        cell "$desktop" "$row" >/dev/null
    done
done

# The Debian packages of the desktops, with their versions.
versions=""
for package in openbox xfwm4 mutter weston xwayland; do
    if version=$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null) && [ -n "$version" ]; then
        versions+="${versions:+, }$package $version"
    fi
done

echo "$result"
if [ ${#missing[@]} -gt 0 ]; then
    echo
    echo "Not installed: ${missing[*]}."
fi
if [ ${#retried[@]} -gt 0 ]; then
    echo
    echo "Run twice, the first run having failed: ${retried[*]}."
fi

if [ -n "$output" ]; then
    {
        echo "<!--"
        echo "SPDX-FileCopyrightText: 2026 The Quendal maintainers"
        echo
        echo "SPDX-License-Identifier: GPL-3.0-or-later"
        echo "-->"
        echo
        echo "# The desktop matrix"
        echo
        echo "The window scenario of \`scripts/desktop-matrix.sh\` on each desktop, as it printed it last on"
        echo "$(date -u +%Y-%m-%d) (Debian $(cat /etc/debian_version 2>/dev/null || echo '?'): $versions)."
        echo "Each desktop runs on a private Xvfb: the window managers directly, the Wayland compositors in a"
        echo "window on it (weston's X11 backend, \`mutter --nested\`). Quendal is started as the desktop's"
        echo "session starts programs, with no Qt platform chosen. ✓: the check passed; ✗ (…): what the desktop"
        echo "itself cannot do, for any program; –: the row does not apply there. How reliably each desktop"
        echo "passes, also under load, is in [desktop-matrix-runs.md](desktop-matrix-runs.md)."
        echo
        echo "$result"
        if [ ${#missing[@]} -gt 0 ]; then
            echo
            echo "Not installed when the table was made: ${missing[*]}."
        fi
        if [ ${#retried[@]} -gt 0 ]; then
            echo
            echo "Run twice, the first run having failed: ${retried[*]}."
        fi
    } >"$output"
fi
# The logs are kept when a run failed, also a first run that the second one made good (DESKTOP.first.log).
if [ "$failed" -ne 0 ] || [ ${#retried[@]} -gt 0 ]; then
    echo "The logs of each desktop's run are in $cells." >&2
else
    rm -rf "$cells"
fi
exit "$failed"
