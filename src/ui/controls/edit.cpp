// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/edit.h"

namespace quendal::ui {

void Edit::setText(std::string text) {
    if (assign(text_, std::move(text), Change::Text) && onChange) {
        onChange();
    }
}

} // namespace quendal::ui
