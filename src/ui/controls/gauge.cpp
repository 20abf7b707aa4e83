// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/gauge.h"

namespace quendal::ui {

void Gauge::setMaximum(int maximum) {
    if (maximum < minimum_ || !assign(maximum_, maximum, Change::Range)) {
        return;
    }
    if (progress_ > maximum_) {
        assign(progress_, maximum_, Change::Progress);
    }
}

} // namespace quendal::ui
