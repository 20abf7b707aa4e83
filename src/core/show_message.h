#pragma once

// How the logic shows a message box: through the composition root, which counts the boxes that are open
// (a termination waits for them) and hands them to the platform's dialog service.

#include "platform/dialogs.h"

#include <functional>
#include <string_view>

namespace quendal::core {

using ShowMessage =
    std::function<platform::DialogAnswer(std::string_view text, std::string_view caption,
                                         platform::DialogIcon icon, platform::DialogButtons buttons)>;

} // namespace quendal::core
