// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/cost_window.h"

#include <array>

namespace quendal::ui {
namespace {

constexpr int kPanelHeight = 18;
constexpr int kStartPanelHeight = 25;
constexpr int kLampPanelHeight = 67;
constexpr int kLampPanelWidth = 57; // Panel9; Panel9a takes the rest of the width
constexpr int kLabelHeight = 16;
// Labels sit inside the panel's lowered bevel with one more pixel of margin.
constexpr int kInset = 2;
constexpr int kInnerWidth = CostWindow::kClientWidth - 2 * kInset; // 109
// "Einzel:", "Gesamt:", "Restzeit:" are left-aligned and the values right-aligned and transparent: a
// caption may reach into the value's room, so that a wide font does not cut its colon.
constexpr int kCaptionWidth = 60;
constexpr int kValueLeft = kInset + 52;
constexpr int kValueWidth = CostWindow::kClientWidth - kInset - kValueLeft;
constexpr int kOnlineTimeLeft = 56; // the right half of Panel5

void placeLabel(Label& label, int left, int width, std::string text, Alignment alignment) {
    label.setBounds(left, 1, width, kLabelHeight);
    label.setText(std::move(text));
    label.setAlignment(alignment);
}

} // namespace

CostWindow::CostWindow(Application& application)
    : Form(application, "QNMainform", kClientWidth, kInitialClientHeight) {
    setCaption("Quendal");
    setBorder(Border::Dialog);
    // Minimised through its menu or by the stored setting; the window manager's minimise is taken too.
    setMinimizable(true);
    layOutPanels();
    layOutLamps();

    LEDon.setBounds(0, 0, 15, 10);
    LEDon.setVisible(false);
    LEDoff.setBounds(0, 0, 15, 10);
    LEDoff.setVisible(false);

    mStartStop.setEnabled(false);
}

void CostWindow::layOutPanels() {
    int top = 0;
    for (Panel* panel : panelColumn) {
        const bool lampPanel = panel == &Panel9;
        const int height = panel == &Panel0 ? kStartPanelHeight : lampPanel ? kLampPanelHeight : kPanelHeight;
        panel->setBounds(0, top, lampPanel ? kLampPanelWidth : kClientWidth, height);
        top += height;
    }
    Panel9a.setBounds(kLampPanelWidth, Panel9.top(), kClientWidth - kLampPanelWidth, kLampPanelHeight);

    Panel1.setHint("Einzelkosten der aktuellen Verbindung");
    Panel2.setHint("Gesamtkosten aller Verbindungen");
    Panel4.setHint("Verbleibende Zeit bis zur nächsten Einheit");
    Panel5.setHint("Verbindungsstatus/-dauer");
    Panel6.setHint("Aktuell gültige Tarifzeit");
    Panel7.setHint("Aktuell gültiger Tarifbereich");
    Panel8.setHint("Ziel der aktuellen Verbindung");

    StartStopButton.setBounds(1, 1, kClientWidth - 2, kStartPanelHeight - 2);
    StartStopButton.setCaption("S&tarten");
    StartStopButton.setFont(Font{.lineHeight = 13, .bold = true});
    StartStopButton.setTabStop(false);
    StartStopButton.setEnabled(false);

    placeLabel(Label1, kInset, kCaptionWidth, "Einzel:", Alignment::Left);
    placeLabel(Einkostenlabel, kValueLeft, kValueWidth, "", Alignment::Right);
    Einkostenlabel.setTransparent(true);
    placeLabel(Label2, kInset, kCaptionWidth, "Gesamt:", Alignment::Left);
    placeLabel(Gesamtkostenlabel, kValueLeft, kValueWidth, "", Alignment::Right);
    Gesamtkostenlabel.setTransparent(true);
    placeLabel(SinceLabel, kInset, kInnerWidth, "", Alignment::Center);
    placeLabel(Label3, kInset, kCaptionWidth, "Restzeit:", Alignment::Left);
    Label3.setEnabled(false);
    placeLabel(RestZeitLabel, kValueLeft, kValueWidth, "", Alignment::Right);
    RestZeitLabel.setTransparent(true);
    placeLabel(CarrierLabel, kInset, kInnerWidth, "Offline", Alignment::Center);
    placeLabel(Onlinetimelabel, kOnlineTimeLeft, kClientWidth - kInset - kOnlineTimeLeft, "",
               Alignment::Right);
    Onlinetimelabel.setTransparent(true);
    placeLabel(Tariflabel, kInset, kInnerWidth, "", Alignment::Center);
    placeLabel(ZonenLabel, kInset, kInnerWidth, "", Alignment::Center);
    placeLabel(Targetlabel, kInset, kInnerWidth, "", Alignment::Center);
    Targetlabel.setEnabled(false);
}

void CostWindow::layOutLamps() {
    // In the order of the lamps group; the row counts within the lamp's panel.
    struct LampText {
        const char* text;
        const char* hint;
        int row;
    };
    constexpr std::array<LampText, kLampCount> texts = {{
        {"DCD", "Data Carrier Detect", 0},
        {"RI", "Ring Indicator", 1},
        {"DSR", "Data Set Ready", 1},
        {"CTS", "Clear To Send", 2},
        {"RxD", "Receive Data", 3},
        {"TxD", "Transmit Data", 2},
        {"RTS", "Request To Send", 3},
        {"DTR", "Data Terminal Ready", 0},
    }};
    constexpr int kRowHeight = 16;
    constexpr int kFirstRowTop = 2;
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const int rowTop = kFirstRowTop + texts[i].row * kRowHeight;
        lamps[i].lamp.setBounds(6, rowTop + 3, 15, 10);
        lamps[i].label.setBounds(25, rowTop, 28, kLabelHeight);
        lamps[i].label.setText(texts[i].text);
        lamps[i].label.setHint(texts[i].hint);
    }
}

} // namespace quendal::ui
