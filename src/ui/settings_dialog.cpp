// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings_dialog.h"

namespace quendal::ui {
namespace {

// Builds the dialog's frame: the notebook, its pages and the two buttons below, with the page
// layouts run in between. The notebook's size follows from kPageWidth and kPageHeight, so changing
// those also calls for a new kClientWidth or kClientHeight.
constexpr int kMargin = 4;
constexpr int kTabHeight = 24;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

} // namespace

SettingsDialog::SettingsDialog(Application& application)
    : Form(application, "Settingsform", kClientWidth, kClientHeight) {
    setCaption("Eigenschaften von Quendal");
    setBorder(Border::Dialog);
    setCentred(true);

    const int notebookWidth = kPageWidth + 2 * kMargin;
    const int notebookHeight = kTabHeight + kPageHeight + kMargin;
    Register.setBounds(kMargin, kMargin, notebookWidth, notebookHeight);
    for (int i = 0; i < Register.pageCount(); ++i) {
        Register.page(i).setBounds(kMargin, kTabHeight, kPageWidth, kPageHeight);
    }
    // Opens on "Optionen" unless the settings name another page.
    Register.setPageIndex(kOptionsPage);

    layOutViewPage();
    layOutChargesPage();
    layOutPhoneBookPage();
    layOutOptionsPage();
    layOutInfoPage();

    // The notebook is 366 high, so the buttons start at 376 and end at 401, within the client
    // height of 407.
    const int buttonTop = kMargin + notebookHeight + 6;
    const int right = kMargin + notebookWidth;
    // OK spans 192 to 267 and Hilfe 276 to 351, flush with the notebook's right edge.
    OKButton.setBounds(right - 2 * kButtonWidth - 9, buttonTop, kButtonWidth, kButtonHeight);
    OKButton.setCaption("OK");
    HelpButton.setBounds(right - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    HelpButton.setCaption("Hilfe");
}

} // namespace quendal::ui
