#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: cpack -G DEB on the build makes quendal_<version>_<arch>.deb; extracted with dpkg-deb
# it holds the installed layout below /usr and nothing else, its control fields are filled (the shared
# libraries' packages among the dependencies), the packaged program finds its installation, and lintian
# reports no error where lintian is installed.
#   package_test.sh BUILD_DIR VERSION LIBDIR FILE_LIST
set -euo pipefail
here="$(dirname "$0")"
build="$1" version="$2" libdir="$3" list="$4"
source "$here/common.sh"

for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" > /dev/null || skip "$tool fehlt (scripts/setup.sh installiert es)"
done

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" > "$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; fail "cpack -G DEB"; }
deb="$tmp/out/quendal_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$tmp/out"; fail "$(basename "$deb") fehlt"; }

dpkg-deb -x "$deb" "$tmp/root"
[ "$(find "$tmp/root" -mindepth 1 -maxdepth 1 -printf '%P\n')" = usr ] || fail "Dateien außerhalb von /usr"
diff -u <(expectedFiles "$list" "$libdir") <(filesBelow "$tmp/root/usr") || fail "die Dateien des Pakets"

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = quendal ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = comm ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
for library in libc6 libqt6widgets6 libcanberra0; do
    [[ ", $(field Depends)," == *", $library "* ]] || fail "Depends ohne $library: $(field Depends)"
done
[ "$(field Description | wc -l)" -gt 3 ] || fail "Description ohne ausführlichen Text"
[ -s "$tmp/root/usr/share/doc/quendal/copyright" ] || fail "keine copyright-Datei"

# The packaged, stripped program finds its installation relative to itself.
XDG_DATA_HOME="$tmp/data" "$tmp/root/usr/bin/quendal" --version > "$tmp/version.txt"
grep -qxF "TARIF.DLL: $tmp/root/usr/$libdir/quendal/TARIF.DLL (Installation)" "$tmp/version.txt" ||
    { cat "$tmp/version.txt"; fail "das Programm des Pakets findet seine TARIF.DLL nicht"; }

if command -v lintian > /dev/null; then
    status=0
    lintian --fail-on error "$deb" > "$tmp/lintian.log" 2>&1 || status=$?
    grep -v "running with root privileges" "$tmp/lintian.log" || true
    [ "$status" -eq 0 ] || fail "lintian meldet Fehler"
else
    echo "lintian fehlt: das Paket ist nicht geprüft (scripts/setup.sh installiert es)."
fi
echo "$(basename "$deb") in Ordnung."
