// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/meter_state.h"
#include "base/moment.h"
#include "ui/controls/button.h"
#include "ui/controls/form.h"
#include "ui/controls/gauge.h"
#include "ui/controls/list_box.h"
#include "ui/controls/panel.h"

namespace quendal::ui {

class SettingsDialog;

// The destination selection window shown at the start of every connection: the phone book on the left,
// the tariff areas upper right, OK and Cancel below them, and the countdown bar across the bottom. It has
// no caption of its own; the destination description writes it.
class SelectionWindow : public Form {
  public:
    static constexpr int kClientWidth = 351;
    static constexpr int kClientHeight = 228;

    explicit SelectionWindow(Application& application);

    ui::GroupBox Rufnummer{this, "Rufnummer"};
    ui::ListBox NrListBox{&Rufnummer, "NrListBox"};
    ui::GroupBox Tarifbereichframe{this, "Tarifbereichframe"};
    ui::ListBox Tarifbereichbox{&Tarifbereichframe, "Tarifbereichbox"};
    ui::Button OKButton{this, "OKButton"}; // its caption comes from the countdown
    ui::Button Cancelbutton{this, "Cancelbutton"};
    ui::Bevel Bevel1{this, "Bevel1"};
    ui::Gauge TimeLeftGauge{&Bevel1, "TimeLeftGauge"};

    // The destination of the connection from the list that holds the selection: targetText (always
    // beginning with a blank) and the window's caption. Area names are those of the settings dialog's
    // NewZoneBox.
    void describeDestination(MeterState& meter, const SettingsDialog& settings);
    // The bar fills as the selection's time runs out; the OK button counts down whole seconds, rounded up,
    // and is rewritten only when the whole second changes.
    void showCountdown(MeterState& meter, Moment now);
};

} // namespace quendal::ui
