#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Quendal and runs all its tests: ./scripts/test.sh [default|asan|release]
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-default}"
./scripts/setup.sh
# The tests are built even where an install build (-DBUILD_TESTING=OFF) used the directory before.
cmake --preset "$preset" -DBUILD_TESTING=ON
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
