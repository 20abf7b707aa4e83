// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes the view, and with it the widget, for one control of the model.

#include "qt/render_control_view.h"

#include <memory>

namespace quendal::qt {

// The view for `control`, whose parent container is shown by `parent`; nullptr for a control that has
// nothing to show (a menu entry outside a menu).
std::unique_ptr<ControlView> makeView(ui::Control& control, ControlView& parent);

} // namespace quendal::qt
