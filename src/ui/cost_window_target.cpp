// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The destination of the current connection in the cost window's Panel8.

#include "base/text.h"
#include "ui/cost_window.h"

namespace quendal::ui {
namespace {

// The destination text begins with a blank, which the display leaves out.
std::string withoutFirstCharacter(const std::string& text) {
    return text.substr(leftCharacters(text, 1).size());
}

} // namespace

void CostWindow::showTarget(const MeterState& meter) {
    if (!meter.online) {
        Targetlabel.setText("keine Verbindg.");
        Targetlabel.setEnabled(false);
        Label3.setEnabled(false);
        return;
    }
    // The label measures its text in its form's font metrics while it sizes itself; a destination that
    // fits stands whole, a longer one loses characters from its end behind "...".
    Targetlabel.setAutoSize(true);
    const int room = Panel8.width() - 2 * Targetlabel.left();
    const std::string destination = withoutFirstCharacter(meter.targetText);
    std::size_t length = characterCount(destination);
    Targetlabel.setText(destination);
    while (Targetlabel.width() > room && length > 0) {
        --length;
        Targetlabel.setText(leftCharacters(destination, length) + "...");
    }
    // At the room's width the centred text stands in the middle of the panel.
    Targetlabel.setAutoSize(false);
    Targetlabel.setWidth(room);
    Targetlabel.setEnabled(true);
    Label3.setEnabled(true);
}

} // namespace quendal::ui
