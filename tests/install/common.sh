# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the installation tests: failing, skipping, a temporary directory, the expected file list.

# CTest counts this status as skipped (SKIP_RETURN_CODE).
readonly kSkipped=77

fail() {
    echo "FEHLER: $*" >&2
    exit 1
}

skip() {
    echo "ÜBERSPRUNGEN: $*"
    exit "$kSkipped"
}

# A temporary directory, removed at the end with everything in it.
tmp="$(mktemp -d "${TMPDIR:-/tmp}/quendal-install-XXXXXX")"
cleanup() {
    rm -rf "$tmp"
}
trap cleanup EXIT

# The files an installation holds below its prefix, sorted; LIBDIR is the library directory of the build.
expectedFiles() {
    local list="$1" libdir="$2"
    sed "s|^LIBDIR/|$libdir/|" "$list" | LC_ALL=C sort
}

# The files and symbolic links below a directory, relative to it, sorted.
filesBelow() {
    (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
}
