// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"

#include <string_view>
#include <vector>

namespace quendal::ui {

// The control of this name below root (root itself not included), searched depth-first in creation
// order; nullptr when there is none.
Control* findControl(Container& root, std::string_view name);

// Every control below root (root itself not included), depth-first: each container before its children,
// siblings in creation order.
std::vector<Control*> allControls(Container& root);

} // namespace quendal::ui
