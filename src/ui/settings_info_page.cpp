// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page "Info" of the settings dialog: the program's version, the tariff library's version text and,
// below them, the licences of the program and of the tariff libraries that come with it.

#include "ui/settings_dialog.h"

namespace quendal::ui {

void SettingsDialog::layOutInfoPage() {
    constexpr int kLeft = 8;
    constexpr int kWidth = kPageWidth - 2 * kLeft;

    Label12.setText("Quendal Version 1.10");
    Label12.setAlignment(Alignment::Center);
    Label12.setBounds(kLeft, 40, kWidth, 16);

    TarifInfoBx.setBounds(kLeft, 80, kWidth, 64);
    TarifInfoLabel.setAlignment(Alignment::Center);
    TarifInfoLabel.setBounds(8, 24, kWidth - 16, 16);

    LizenzLabel.setText("Freie Software unter der GNU General Public License,\n"
                        "Version 3 oder später, ohne jede Gewährleistung.\n"
                        "Die mitgelieferten Tarifbibliotheken und ihre\n"
                        "Schnittstelle stehen unter der MIT-Lizenz.");
    LizenzLabel.setAlignment(Alignment::Center);
    LizenzLabel.setBounds(kLeft, 176, kWidth, 64);
}

} // namespace quendal::ui
