# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the whole-process benchmarks: a program directory for `quendal --simulate` with the sample
# TARIF.DLL, the holiday list and the sound of BUILD_DIR, COM1 chosen and held by a communication program,
# without a call ("idle") or with an established call ("call", detected automatically, then charged once
# the selection window's five seconds are over), and a private runtime directory.
# make_program_home BUILD_DIR HOME idle|call
make_program_home() {
    local build=$1 home=$2 mode=$3 file
    for file in TARIF.DLL FEIERTAG.LST quendal.WAV; do
        cp -p "$build/$file" "$home/"
    done
    printf '[Options]\r\nCOM-Port=1\r\nCD-AutoDetect=1\r\n' >"$home/quendal.INI"
    if [ "$mode" = call ]; then
        echo "msr=B0 mcr=03 lsr=60 open=1" >"$home/COM1.SIM"
    else
        echo "open=1" >"$home/COM1.SIM"
    fi
    mkdir -m 0700 "$home/run"
}

# The environment of both programs: the offscreen platform, no message boxes, the private runtime
# directory.
program_environment() {
    local home=$1
    echo QT_QPA_PLATFORM=offscreen QUENDAL_DIALOGS="$home/dialogs.log" XDG_RUNTIME_DIR="$home/run"
}
