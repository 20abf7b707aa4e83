#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building and testing Quendal need, when they are missing.
# Runs apt-get through sudo when not run as root.
set -euo pipefail

packages=(
    g++ cmake make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    # The window hints Qt's flags cannot state, written on Qt's own X connection (src/qt/x11_window_hints.cpp).
    libxcb1-dev
    libcanberra-dev libcanberra-pulse
    libgtest-dev libgmock-dev libbenchmark-dev valgrind
    # GNU time: the peak memory of a command in the benchmarks (a child's own wait4 figure carries the
    # benchmark's memory, which it shared until its exec).
    time
    xvfb xauth openbox x11-utils xdotool
    # systemd-analyze, which checks the service units.
    systemd
    # The desktop matrix (scripts/desktop-matrix.sh): the window managers xfwm4 and mutter on Xvfb, weston
    # and mutter as Wayland compositors with XWayland (xwayland) and without it (Qt's Wayland platform,
    # qt6-wayland), and xterm as the terminal the user types in during a call.
    xfwm4 mutter weston xwayland qt6-wayland xterm
    # The font the windows are drawn in, and measured with by the gui tests.
    fonts-dejavu-core
    # dbus-run-session: a private session bus for the test of the desktop notifications.
    dbus
    clang-format clang-tidy
    # The icon's pictures (rsvg-convert), and the tools that check the installation: the desktop entry,
    # the AppStream metadata and the manual pages.
    librsvg2-bin
    desktop-file-utils appstream man-db
    # The Debian package (debian/): dpkg-buildpackage with the compilers it expects (dpkg-dev,
    # build-essential), debhelper, and the checks of the package test, lintian and hardening-check
    # (devscripts).
    dpkg-dev build-essential debhelper lintian devscripts
    # The licence of every file (reuse lint) and of the package's files (licensecheck).
    reuse licensecheck
    # libfaketime: the end-to-end test that sets the wall clock during a call.
    faketime
    # A real browser for the report's page (tests/e2e/report_browser_e2e_test.cpp renders it headless).
    # A big package (about 300 MB installed, a minute to install); the test is skipped without it.
    chromium
    # A real spreadsheet for the report's CSV (tests/e2e/report_spreadsheet_e2e_test.cpp imports it into
    # LibreOffice Calc headless). About 250 MB installed; the test is skipped without it.
    libreoffice-calc-nogui
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installiere: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
