#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a source file includes a header of a layer it must not use, naming each such include:
#   ./scripts/check-include-layers.sh [source directory, default src]
# The layers (docs/architecture.md, "Layers"): each folder may include its own headers and those listed
# for it below. Only qt/ includes Qt.
set -euo pipefail
cd "$(dirname "$0")/.."

src="${1:-src}"

declare -A allowed=(
    [base]="base"
    [platform]="platform base"
    [ui/controls]="ui/controls base"
    [ui]="ui ui/controls base"
    # The Linux serial ports read the device names of the settings file through the profile functions.
    [port]="port store platform base"
    [tariff]="tariff platform base"
    [store]="store platform base"
    [core]="core ui ui/controls port tariff store platform base"
    [qt]="qt core ui ui/controls port tariff store platform base"
)

# The layer of an include path: its folder when that is a layer of the project, else empty (a system or
# library header).
layerOf() {
    local path="$1"
    case "$path" in
    ui/controls/*) echo "ui/controls" ;;
    */*)
        local folder="${path%%/*}"
        if [[ -n "${allowed[$folder]+set}" ]]; then
            echo "$folder"
        fi
        ;;
    esac
}

isQtHeader() {
    [[ "$1" =~ ^(Q[A-Za-z]+|Qt[A-Za-z]*/.*|q[a-z0-9_]+\.h)$ ]]
}

errors=0
report() {
    echo "$1" >&2
    errors=$((errors + 1))
}

while IFS= read -r -d '' file; do
    relative="${file#"$src"/}"
    folder="$(dirname "$relative")"
    if [[ -z "${allowed[$folder]+set}" ]]; then
        report "$file: der Ordner $folder/ gehört zu keiner Schicht (in $0 eintragen)"
        continue
    fi
    while IFS= read -r line; do
        number="${line%%:*}"
        include="${line#*:}"
        [[ "$include" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]*)[\"\>] ]] || continue
        quote="${BASH_REMATCH[1]}"
        path="${BASH_REMATCH[2]}"
        if [[ "$path" == *../* || "$path" == ../* ]]; then
            report "$file:$number: relativer Include \"$path\": Header des Projekts werden ab src/ benannt"
            continue
        fi
        if [[ "$quote" == "<" ]] && isQtHeader "$path"; then
            if [[ "$folder" != qt ]]; then
                report "$file:$number: $folder/ bindet den Qt-Header <$path> ein; Qt gehört nur nach qt/"
            fi
            continue
        fi
        layer="$(layerOf "$path")"
        if [[ -z "$layer" ]]; then
            continue
        fi
        if [[ " ${allowed[$folder]} " != *" $layer "* ]]; then
            report "$file:$number: $folder/ darf \"$path\" nicht einbinden (erlaubt: ${allowed[$folder]})"
        fi
    done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ((errors > 0)); then
    echo "$errors Include(s) verletzen die Schichten." >&2
    exit 1
fi
echo "Alle Includes halten die Schichten ein."
