#pragma once

#include "ui/controls/button.h"
#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/lamp.h"
#include "ui/controls/panel.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/timer.h"

#include <string_view>

namespace quendal::ui {

// The window class name by which the program finds its own cost window.
inline constexpr std::string_view kCostWindowClassName = "TQNMainform";

// The cost window: a narrow column of small panels (what the current call and all calls cost, the time to
// the next unit, the connection state and duration, tariff time and area, the destination, the eight modem
// lamps), its popup menu and the periodic tick. The panels are laid out as if all were shown; the panel
// arrangement hides the unchosen ones and closes the gaps.
class CostWindow : public Form {
  public:
    static constexpr int kClientWidth = 113;
    // All panels shown, plus the one pixel the arrangement always adds.
    static constexpr int kInitialClientHeight = 237;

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

  private:
    void layOutPanels();
    void layOutLamps();
};

} // namespace quendal::ui
