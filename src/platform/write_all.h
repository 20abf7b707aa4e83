#pragma once

#include <string_view>

namespace quendal::platform {

// Writes all of `bytes` to the descriptor, going on after short writes and interrupted ones. False when a
// write fails (errno then tells why) or writes nothing.
bool writeAll(int fd, std::string_view bytes);

} // namespace quendal::platform
