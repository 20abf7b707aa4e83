#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the screenshots of the documentation anew (docs/cost-window.png, docs/help-window.png and the five
# pages of the settings dialog, docs/settings-*.png): the real program under Xvfb with openbox, as the
# end-to-end tests run it; and the report's page of three months of calls in chromium (docs/report-page.png).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
QUENDAL_SCREENSHOT_DIR="$PWD/docs" ./build/tests/e2e_tests \
    --gtest_filter='CostWindowOnX11.ScreenshotWithAllRowsShowsTheArrangedHeight:CostWindowOnX11.F1OpensTheHelpWindowAtTheOverview:SettingsDialogOnX11.*:Logs/ReportPageInBrowser.ScreenshotShowsTheCharts/ThreeMonths'
