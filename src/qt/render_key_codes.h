// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The key codes the forms understand are Windows virtual-key codes: F1 is 112,
// letters and digits are their upper-case ASCII codes.

namespace quendal::qt {

// The virtual key code of a Qt key, or 0 for a key the forms have no code for.
int virtualKeyCode(int qtKey);

} // namespace quendal::qt
