#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Quendal and runs all its tests: ./scripts/test.sh [default|asan|release]
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-default}"
./scripts/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
