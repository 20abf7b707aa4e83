#include "ui/display_format.h"

#include <cstdlib>

namespace quendal::ui {

std::string formatAmount(std::int32_t amount) {
    // In 64 bits, so that the magnitude of the smallest amount has room.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(amount));
    const std::int64_t cents = magnitude % 100;
    std::string text = amount < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += ',';
    if (cents < 10) {
        text += '0';
    }
    text += std::to_string(cents);
    return text;
}

std::string formatDuration(DateTime duration) {
    const TimeOfDay t = decodeTime(duration > 0 ? duration : 0.0);
    std::string text;
    if (t.hour > 0) {
        text = std::to_string(t.hour) + ":";
    }
    if (t.minute < 10 && !text.empty()) {
        text += '0';
    }
    text += std::to_string(t.minute) + ":";
    if (t.second < 10) {
        text += '0';
    }
    text += std::to_string(t.second);
    return text;
}

} // namespace quendal::ui
