// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Message boxes without a display (quendal --headless): each box is one German line on standard error,
// its caption and its text, and gives the answer that leaves everything as it is without waiting for
// anybody: OK, and No to a question. The one question whose Yes that would be, the close's, is never
// asked there: the meter without windows closes only on a termination, which asks nothing.

#include "platform/dialogs.h"

#include <functional>
#include <string>
#include <string_view>

namespace quendal::platform {

class HeadlessDialogs final : public DialogService {
  public:
    // With a record file (QUENDAL_DIALOGS) each box is recorded there instead and takes the automated
    // answer (QUENDAL_ANSWER), as in the windowed program. Each line goes to `write` (without its line end);
    // by default to standard error.
    HeadlessDialogs(std::string recordFile, std::string answerSetting,
                    std::function<void(const std::string&)> write = {});

    // Reads QUENDAL_DIALOGS and QUENDAL_ANSWER once.
    static HeadlessDialogs fromEnvironment();

    DialogAnswer message(std::string_view text, std::string_view caption, DialogIcon icon,
                         DialogButtons buttons) override;

  private:
    std::string recordFile_;
    std::string answerSetting_;
    std::function<void(const std::string&)> write_;
};

// The box's line: "caption: text (Antwort: OK)", the text's line breaks as blanks.
std::string headlessBoxLine(std::string_view caption, std::string_view text, DialogAnswer answer);

} // namespace quendal::platform
