#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as "dpkg-buildpackage -us -uc -b" builds it from debian/, in a copy of the source
# tree (its files as git knows them, without the build directories) and with nocheck, so that neither
# the suite nor this test runs within it: the build compiles no test, the package is named by
# debian/changelog's version, whose upstream part is the project's, lintian --pedantic reports nothing
# that is not overridden, hardening-check passes on the program, the package holds the installed layout
# below /usr (with TARIF.DLL in the architecture's private library directory) and Debian's own files,
# has no maintainer scripts or triggers, takes its dependencies from the libraries, and the packaged
# program finds its installation.
#   package_test.sh SOURCE_DIR VERSION FILE_LIST
set -euo pipefail
here="$(dirname "$0")"
source="$1" version="$2" list="$3"
source "$here/common.sh"

for tool in git dpkg-buildpackage dpkg-parsechangelog dh lintian hardening-check; do
    command -v "$tool" > /dev/null || skip "$tool fehlt (scripts/setup.sh installiert es)"
done
git -C "$source" rev-parse --is-inside-work-tree > /dev/null 2>&1 || skip "$source ist kein Git-Arbeitsbaum"

packageVersion="$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)"
[ "${packageVersion%-*}" = "$version" ] ||
    fail "debian/changelog nennt die Version $packageVersion, das Projekt $version"
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
libdir="lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)"

# The tree as committed, with the changes and new files not yet committed; deleted files stay out.
tree="$tmp/quendal-$version"
mkdir "$tree"
(cd "$source" && git ls-files -z --cached --others --exclude-standard) |
    while IFS= read -r -d '' file; do
        if [ -e "$source/$file" ] || [ -L "$source/$file" ]; then printf '%s\0' "$file"; fi
    done | tar -C "$source" --null -T - -cf - | tar -C "$tree" -xf -

jobs="$(nproc)"
[ "$jobs" -le 8 ] || jobs=8
(cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=$jobs" DEB_BUILD_PROFILES=nocheck \
    dpkg-buildpackage -us -uc -b) > "$tmp/build.log" 2>&1 || { tail -50 "$tmp/build.log"; fail "dpkg-buildpackage"; }
deb="$tmp/quendal_${packageVersion}_$arch.deb"
[ -f "$deb" ] || { ls "$tmp"; fail "$(basename "$deb") fehlt"; }
built="$(find "$tree" -maxdepth 1 -name 'obj-*' -type d)"
[ -n "$built" ] && [ -x "$built/quendal" ] || fail "kein Erstellungsverzeichnis obj-* mit dem Programm"
[ ! -e "$built/tests" ] && [ ! -e "$built/bench" ] || fail "mit nocheck wurden Tests oder Benchmarks gebaut"

status=0
lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
    "$tmp/quendal_${packageVersion}_$arch.changes" > "$tmp/lintian.log" 2>&1 || status=$?
grep -v "running with root privileges" "$tmp/lintian.log" > "$tmp/tags.log" || true
[ "$status" -eq 0 ] && [ ! -s "$tmp/tags.log" ] || { cat "$tmp/tags.log"; fail "lintian meldet etwas"; }

dpkg-deb -x "$deb" "$tmp/root"
# Bookworm's build flags have no control-flow protection (and Qt, which the program links, is built
# without it): the program and its two parts are checked for the five features that hardening=+all gives
# there.
hardening-check --nocfprotection "$tmp/root/usr/bin/quendal" "$tmp/root/usr/$libdir/quendal/quendal-core.so" \
    "$tmp/root/usr/$libdir/quendal/quendal-windows.so" || fail "hardening-check"

[ "$(find "$tmp/root" -mindepth 1 -maxdepth 1 -printf '%P\n')" = usr ] || fail "Dateien außerhalb von /usr"
# The installation, and what Debian adds: the packaging's changelog and lintian's overrides.
diff -u <({ expectedFiles "$list" "$libdir"
            printf '%s\n' share/doc/quendal/changelog.Debian.gz share/lintian/overrides/quendal; } | LC_ALL=C sort) \
    <(filesBelow "$tmp/root/usr") || fail "die Dateien des Pakets"
zgrep -q '^\.SH OPTIONS$' "$tmp/root/usr/share/man/man1/quendal.1.gz" || fail "man1 ist nicht die englische Seite"
zgrep -q '^\.SH OPTIONEN$' "$tmp/root/usr/share/man/de/man1/quendal.1.gz" || fail "de/man1 ist nicht die deutsche Seite"

# The control file, the checksums, and the scripts that make the system meter's user and its program
# directory (debhelper's, from the sysusers and tmpfiles files): no ldconfig trigger for TARIF.DLL, and
# no service started (a user unit is enabled again on an upgrade only where the user had enabled it).
[ "$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | LC_ALL=C sort | tr '\n' ' ')" = "./ ./control ./md5sums ./postinst ./postrm " ] ||
    { dpkg-deb --ctrl-tarfile "$deb" | tar -t; fail "Steuerdateien außer control, md5sums, postinst und postrm"; }
dpkg-deb -e "$deb" "$tmp/control"
grep -q 'systemd-sysusers.*quendal\.conf' "$tmp/control/postinst" &&
    grep -q 'systemd-tmpfiles.*quendal\.conf' "$tmp/control/postinst" &&
    ! grep -Eq 'ldconfig|systemctl|deb-systemd-invoke' "$tmp/control/postinst" ||
    { cat "$tmp/control/postinst"; fail "postinst tut mehr oder weniger als Benutzer und Verzeichnis anzulegen"; }
! grep -Eq 'ldconfig|userdel|rm -rf' "$tmp/control/postrm" || { cat "$tmp/control/postrm"; fail "postrm"; }

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = quendal ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$packageVersion" ] || fail "Version: $(field Version)"
[ "$(field Section)" = comm ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
for library in libc6 libqt6widgets6 libqt6gui6 libcanberra0; do
    [[ ", $(field Depends)," == *", $library "* ]] || fail "Depends ohne $library: $(field Depends)"
done
[[ ", $(field Depends)," != *qt6-qpa-plugins* ]] || fail "Depends mit qt6-qpa-plugins: $(field Depends)"
[ "$(field Recommends)" = "fonts-dejavu-core, libcanberra-pulse, qt6-translations-l10n, xdg-utils" ] || fail "Recommends: $(field Recommends)"
[ "$(field Description | wc -l)" -gt 3 ] || fail "Description ohne ausführlichen Text"

# The packaged, stripped program finds its installation relative to itself.
XDG_DATA_HOME="$tmp/data" "$tmp/root/usr/bin/quendal" --version > "$tmp/version.txt"
grep -qxF "TARIF.DLL: $tmp/root/usr/$libdir/quendal/TARIF.DLL (Installation)" "$tmp/version.txt" ||
    { cat "$tmp/version.txt"; fail "das Programm des Pakets findet seine TARIF.DLL nicht"; }
# It loads its part without windows from the installation too.
XDG_DATA_HOME="$tmp/data" "$tmp/root/usr/bin/quendal" --tariff --date 2026-12-21 > "$tmp/tariff.txt" ||
    { cat "$tmp/tariff.txt"; fail "das Programm des Pakets lädt seinen Teil quendal-core.so nicht"; }
echo "$(basename "$deb") in Ordnung."
