#pragma once

// Edit masks of the model ("mask;keep literals;blank", as in "00;1; ") as Qt input masks.

#include <string_view>

#include <QString>

namespace quendal::qt {

// The Qt input mask for a model edit mask; empty for no mask. A required position of the model mask
// becomes a permitted one, so that a two-digit field takes one digit as well as two: the field then
// holds what the user typed, and the model decides what a short or empty entry means.
QString inputMaskFor(std::string_view editMask);

} // namespace quendal::qt
