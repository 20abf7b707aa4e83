// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/meter_state.h"
#include "base/moment.h"
#include "ui/controls/button.h"
#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/lamp.h"
#include "ui/controls/panel.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/timer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quendal::ui {

class SettingsDialog;

// The window class name by which the program finds its own cost window.
inline constexpr std::string_view kCostWindowClassName = "TQNMainform";

// The cost window: a narrow column of small panels (what the current call and all calls cost, the time to
// the next unit, the connection state and duration, tariff time and area, the destination, the eight modem
// lamps), its popup menu and the periodic tick. The panels are laid out as if all were shown; the panel
// arrangement hides the unchosen ones and closes the gaps.
//
// Its display operations write its controls from the meter state and the times the caller passes in (they
// never read a clock). An operation that also reads or writes the settings dialog takes it as a parameter.
class CostWindow : public Form {
  public:
    static constexpr int kClientWidth = 113;
    // All panels shown, plus the one pixel the arrangement always adds.
    static constexpr int kInitialClientHeight = 237;
    static constexpr std::size_t kPanelCount = 10;
    static constexpr std::size_t kLampCount = 8;

    explicit CostWindow(Application& application);

    ui::Panel Panel0{this, "Panel0"};
    ui::Button StartStopButton{&Panel0, "StartStopButton"};

    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label1{&Panel1, "Label1"};
    ui::Label Einkostenlabel{&Panel1, "Einkostenlabel"};

    ui::Panel Panel2{this, "Panel2"};
    ui::Label Label2{&Panel2, "Label2"};
    ui::Label Gesamtkostenlabel{&Panel2, "Gesamtkostenlabel"};

    ui::Panel Panel3{this, "Panel3"};
    ui::Label SinceLabel{&Panel3, "SinceLabel"};

    ui::Panel Panel4{this, "Panel4"};
    ui::Label Label3{&Panel4, "Label3"};
    ui::Label RestZeitLabel{&Panel4, "RestZeitLabel"};

    ui::Panel Panel5{this, "Panel5"};
    ui::Label CarrierLabel{&Panel5, "CarrierLabel"};
    ui::Label Onlinetimelabel{&Panel5, "Onlinetimelabel"}; // drawn over the right part of CarrierLabel

    ui::Panel Panel6{this, "Panel6"};
    ui::Label Tariflabel{&Panel6, "Tariflabel"};

    ui::Panel Panel7{this, "Panel7"};
    ui::Label ZonenLabel{&Panel7, "ZonenLabel"};

    ui::Panel Panel8{this, "Panel8"};
    ui::Label Targetlabel{&Panel8, "Targetlabel"};

    // The lamps, each with its label to the right.
    ui::Panel Panel9{this, "Panel9"};
    ui::Lamp DTR{&Panel9, "DTR", Lamp::Picture::Dark};
    ui::Label DTRLabel{&Panel9, "DTRLabel"};
    ui::Lamp DSR{&Panel9, "DSR", Lamp::Picture::Dark};
    ui::Label DSRLabel{&Panel9, "DSRLabel"};
    ui::Lamp CTS{&Panel9, "CTS", Lamp::Picture::Dark};
    ui::Label CTSLabel{&Panel9, "CTSLabel"};
    ui::Lamp RTS{&Panel9, "RTS", Lamp::Picture::Dark};
    ui::Label RTSLabel{&Panel9, "RTSLabel"};

    ui::Panel Panel9a{this, "Panel9a"};
    ui::Lamp CD{&Panel9a, "CD", Lamp::Picture::Dark};
    ui::Label CDLabel{&Panel9a, "CDLabel"};
    ui::Lamp RI{&Panel9a, "RI", Lamp::Picture::Dark};
    ui::Label RILabel{&Panel9a, "RILabel"};
    ui::Lamp SD{&Panel9a, "SD", Lamp::Picture::Dark};
    ui::Label SDLabel{&Panel9a, "SDLabel"};
    ui::Lamp RD{&Panel9a, "RD", Lamp::Picture::Dark};
    ui::Label RDLabel{&Panel9a, "RDLabel"};

    // The two hidden images the lamps take their pictures from.
    ui::Lamp LEDon{this, "LEDon", Lamp::Picture::Lit};
    ui::Lamp LEDoff{this, "LEDoff", Lamp::Picture::Dark};

    ui::PopupMenu PopupMenu{this, "PopupMenu"};
    ui::MenuItem mTarifinfo{&PopupMenu, "mTarifinfo", "&Tarifinformation"};
    ui::MenuItem mEditLogFile{&PopupMenu, "mEditLogFile", "&Logdatei zeigen"};
    ui::MenuItem mHelp{&PopupMenu, "mHelp", "&Hilfe"};
    ui::MenuItem mMinimieren{&PopupMenu, "mMinimieren", "&Minimieren"};
    ui::MenuItem mStartStop{&PopupMenu, "mStartStop", "S&tarten"};
    ui::MenuItem mpopLeer2{&PopupMenu, "mpopLeer2", "", true};
    ui::MenuItem mQuit{&PopupMenu, "mQuit", "&Schließen"};
    ui::MenuItem mpopLeer1{&PopupMenu, "mpopLeer1", "", true};
    ui::MenuItem mEigenschaften{&PopupMenu, "mEigenschaften", "E&igenschaften"};

    // The tick; the settings load sets its interval.
    ui::Timer Timer{this, "Timer", 1000, true};

    // The column of panels from top to bottom; panel i is shown by the settings dialog's display check box
    // i. Panel9a stands beside Panel9 and follows it.
    const std::array<Panel*, kPanelCount> panelColumn{&Panel0, &Panel1, &Panel2, &Panel3, &Panel4,
                                                      &Panel5, &Panel6, &Panel7, &Panel8, &Panel9};

    struct LampRow {
        Lamp& lamp;
        Label& label;
    };
    // The lamps in the order of the modem line masks: DCD, RI, DSR, CTS (modem status), data ready and
    // transmitter empty (line status), RTS, DTR (modem control).
    const std::array<LampRow, kLampCount> lamps{{
        {CD, CDLabel},
        {RI, RILabel},
        {DSR, DSRLabel},
        {CTS, CTSLabel},
        {RD, RDLabel},
        {SD, SDLabel},
        {RTS, RTSLabel},
        {DTR, DTRLabel},
    }};

    // Shows the panels whose display check box is checked, without gaps, fits the window's height to them
    // (one pixel more than their sum) and ends with applyStayOnTop.
    void arrangePanels(const SettingsDialog& settings);
    // Stay-on-top exactly while AlwaysOnTop is checked; the window changes only when the choice changes.
    void applyStayOnTop(const SettingsDialog& settings);
    // "Quendal" or "COM n" for the chosen port; while minimised the amount (online) or "OFFLINE" follows.
    void showCaption(const MeterState& meter, const SettingsDialog& settings);
    // The amounts here and the statistics of the settings dialog; while offline the single cost reads 0,00
    // here and the settings dialog keeps the last connection's.
    void showAmounts(const MeterState& meter, SettingsDialog& settings);
    // Since when the totals count: here, in Panel3's hint and in the settings dialog.
    void showSince(const MeterState& meter, SettingsDialog& settings);
    // The whole seconds to the next unit plus one, "37 s".
    void showRemainingTime(const MeterState& meter, Moment now);
    // The duration of the call so far.
    void showOnlineTime(const MeterState& meter, Moment now);
    // The names the tariff library gives for the current tariff time and tariff area.
    void showTariffTime(std::string_view timeDesc);
    void showTariffArea(std::string_view areaDesc);
    // The destination while online, cut with "..." to Panel8's room; "keine Verbindg." greyed while
    // offline, with "Restzeit:" greyed too.
    void showTarget(const MeterState& meter);

  private:
    // A running time's text as last written, made anew only when its whole seconds change.
    struct ShownSeconds {
        std::optional<std::int64_t> seconds; // none before the first text
        std::string text;
    };

    void layOutPanels();
    void layOutLamps();

    ShownSeconds remainingTimeShown_;
    ShownSeconds onlineTimeShown_;
};

} // namespace quendal::ui
