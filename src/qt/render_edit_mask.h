// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Edit masks of the model ("mask;keep literals;blank", as in "00;1; ") as Qt input masks.

#include <string_view>

#include <QString>

namespace quendal::qt {

// The Qt input mask for a model edit mask; empty for no mask. A required position of the model mask
// becomes a permitted one, so that a two-digit field takes one digit as well as two: the field then
// holds what the user typed, and the model decides what a short or empty entry means.
QString inputMaskFor(std::string_view editMask);

// The text a field with this edit mask shows for a text the program sets: a mask of digits only ("00")
// holds a number of that many digits, so a shorter number is shown with leading zeros ("7" as "07"),
// which reads as the same number. Every other text is shown as it stands.
QString maskedText(std::string_view editMask, const QString& text);

} // namespace quendal::qt
