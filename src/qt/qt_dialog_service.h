// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/dialogs.h"

#include <string>
#include <string_view>

namespace quendal::qt {

// Message boxes as Qt message boxes. With a record file (QUENDAL_DIALOGS) no box is shown: each box
// appends its record line to the file and gives the automated answer (QUENDAL_ANSWER).
class QtDialogService final : public platform::DialogService {
  public:
    // An empty record file shows the boxes.
    QtDialogService(std::string recordFile, std::string answerSetting);

    // Reads QUENDAL_DIALOGS and QUENDAL_ANSWER once.
    static QtDialogService fromEnvironment();

    platform::DialogAnswer message(std::string_view text, std::string_view caption, platform::DialogIcon icon,
                                   platform::DialogButtons buttons) override;

  private:
    std::string recordFile_;
    std::string answerSetting_;
};

} // namespace quendal::qt
