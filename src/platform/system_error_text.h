// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quendal::platform {

// What an errno of a file operation means, in German, for messages such as "... kann nicht angelegt
// werden: keine Berechtigung."
std::string systemErrorText(int error);

} // namespace quendal::platform
