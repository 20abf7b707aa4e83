// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/find_control.h"

namespace quendal::ui {
namespace {

// Appends a container before descending into it: for children A (holding B) and C the result is A,
// B, C.
void collect(const Container& container, std::vector<Control*>& controls) {
    for (Control* child : container.children()) {
        controls.push_back(child);
        if (const auto* inner = dynamic_cast<const Container*>(child)) {
            collect(*inner, controls);
        }
    }
}

} // namespace

Control* findControl(Container& root, std::string_view name) {
    for (Control* child : root.children()) {
        // Comparing before descending lets a container win over a control of the same name inside
        // it.
        if (child->name() == name) {
            return child;
        }
        if (auto* inner = dynamic_cast<Container*>(child)) {
            // A miss in this branch must not end the search; the next sibling follows.
            if (Control* found = findControl(*inner, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::vector<Control*> allControls(Container& root) {
    std::vector<Control*> controls;
    collect(root, controls);
    return controls;
}

} // namespace quendal::ui
