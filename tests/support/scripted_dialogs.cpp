// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/scripted_dialogs.h"

namespace quendal::testing {

// Answers a message box at once, from the queue or the default, and keeps it with its answer for
// the test.
platform::DialogAnswer ScriptedDialogs::message(std::string_view text, std::string_view caption,
                                                platform::DialogIcon icon, platform::DialogButtons buttons) {
    if (whileShown) {
        whileShown();
    }
    platform::DialogAnswer answer = platform::DialogAnswer::Ok;
    // An OK box leaves the queue alone, so a queued answer waits for the next Yes/No box.
    if (buttons == platform::DialogButtons::YesNo) {
        answer = defaultAnswer_;
        if (!queued_.empty()) {
            answer = queued_.front();
            queued_.pop_front();
        }
    }
    // Recorded after the hook, so a box opened inside whileShown comes before the outer one.
    shown_.push_back({std::string(text), std::string(caption), icon, buttons, answer});
    return answer;
}

std::vector<std::string> ScriptedDialogs::captions() const {
    std::vector<std::string> result;
    for (const Shown& box : shown_) {
        result.push_back(box.caption);
    }
    return result;
}

} // namespace quendal::testing
