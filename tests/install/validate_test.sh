#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop's files, each checked by its own ecosystem's tool:
#   validate_test.sh desktop ENTRY                 desktop-file-validate
#   validate_test.sh appstream METAINFO            appstreamcli validate --no-net
#   validate_test.sh man PAGE PROGRAM              man renders the page without a warning, and it
#                                                  describes every option of "PROGRAM --help", in
#                                                  its order
#   validate_test.sh autostart PROGRAM             the entry of "PROGRAM --autostart on" passes
#                                                  desktop-file-validate
#   validate_test.sh reuse SOURCE                  reuse lint: every file of the tree has its copyright
#                                                  and licence
#   validate_test.sh units PROGRAM USER_UNIT SYSTEM_UNIT
#                                                  systemd-analyze verify has nothing to say of the
#                                                  user's unit and of an instance of the system's
#                                                  template, with PROGRAM in their command lines
set -euo pipefail
here="$(dirname "$0")"
mode="$1"
source "$here/common.sh"

needs() {
    command -v "$1" > /dev/null || skip "$1 fehlt (scripts/setup.sh installiert es)"
}

case "$mode" in
desktop)
    needs desktop-file-validate
    desktop-file-validate "$2" || fail "desktop-file-validate $2"
    ;;
appstream)
    needs appstreamcli
    appstreamcli validate --no-net --explain "$2" || fail "appstreamcli validate $2"
    ;;
man)
    needs man
    page="$2" program="$3"
    # As lintian checks a manual page: every message of groff on the way is a fault. And as man shows it
    # in the C locale, in plain ASCII, where a character without an ASCII form is a fault too.
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" \
        > /dev/null 2> "$tmp/warnings.txt" || fail "man -l $page"
    LC_ALL=C MANWIDTH=80 man --warnings -l "$page" > /dev/null 2>> "$tmp/warnings.txt" ||
        fail "man -l $page im C-Locale"
    [ ! -s "$tmp/warnings.txt" ] || { cat "$tmp/warnings.txt"; fail "Warnungen beim Setzen von $page"; }
    # Each option of the usage has its paragraph (".TP", then the option in bold, its dashes written
    # "\-", after its short form where it has one: .BR \-h ", " \-\-help), in the order of the usage,
    # so that the pages in both languages stay alike.
    "$program" --help | grep -oE '^  (-[A-Za-z], )?--[a-z-]+' | sed 's/^ *//' > "$tmp/usage.txt"
    awk 'previous == ".TP" && /^\.B[IR]? +(\\-[A-Za-z] ", " )?\\-\\-/ {
             line = $0; gsub(/\\-/, "-", line); sub(/^\.B[IR]? +/, "", line)
             short = ""
             if (match(line, /^-[A-Za-z] ", " /)) { short = substr(line, 1, 2) ", " }
             match(line, /--[a-z-]+/); print short substr(line, RSTART, RLENGTH)
         }
         { previous = $0 }' "$page" > "$tmp/paragraphs.txt"
    diff -u --label "$program --help" --label "$page" "$tmp/usage.txt" "$tmp/paragraphs.txt" ||
        fail "$page beschreibt die Optionen nicht je in einem Absatz in der Reihenfolge von --help"
    ;;
autostart)
    needs desktop-file-validate
    program="$2" home="$tmp/Meine Gebühren \$HOME"
    mkdir -p "$home"
    XDG_CONFIG_HOME="$tmp/config" "$program" --home "$home" --autostart on ||
        fail "--autostart on"
    desktop-file-validate "$tmp/config/autostart/quendal.desktop" ||
        { cat "$tmp/config/autostart/quendal.desktop"; fail "desktop-file-validate des Autostart-Eintrags"; }
    ;;
reuse)
    needs reuse
    (cd "$2" && reuse lint) || fail "reuse lint $2"
    ;;
units)
    needs systemd-analyze
    program="$2" userUnit="$3" systemUnit="$4"
    # The units name the installed program, which systemd-analyze wants to find: they are checked with
    # the built one in its place. Every message is a fault, as an unknown key is only a warning to it.
    mkdir -m 0700 "$tmp/units" "$tmp/run"
    for unit in "$userUnit" "$systemUnit"; do
        sed -E "s|^(Exec[A-Za-z]*=[-+!@:]*)[^ ]*/quendal( \|$)|\1$program\2|" "$unit" > "$tmp/units/$(basename "$unit")"
    done
    grep -q "^ExecStart=$program --headless" "$tmp/units/$(basename "$userUnit")" || fail "ExecStart= in $userUnit"
    XDG_RUNTIME_DIR="$tmp/run" systemd-analyze --user verify --man=no "$tmp/units/$(basename "$userUnit")" \
        > "$tmp/verify.txt" 2>&1 || { cat "$tmp/verify.txt"; fail "systemd-analyze --user verify $userUnit"; }
    instance="$(basename "$systemUnit" .service)$(systemd-escape --path /var/lib/quendal).service"
    systemd-analyze verify --man=no "$tmp/units/$instance" >> "$tmp/verify.txt" 2>&1 ||
        { cat "$tmp/verify.txt"; fail "systemd-analyze verify $instance"; }
    [ ! -s "$tmp/verify.txt" ] || { cat "$tmp/verify.txt"; fail "systemd-analyze meldet etwas"; }
    ;;
*)
    fail "unbekannte Prüfung $mode"
    ;;
esac
echo "$mode in Ordnung."
