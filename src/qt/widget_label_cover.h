// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Opaque labels cover what lies below them. Qt paints a child widget over the siblings made before it but
// lets them show wherever it paints nothing, and a label that filled its rectangle with a colour of the
// palette would stand out from the shades that styles paint group boxes and notebook pages in. So an
// opaque label paints no background; instead each earlier sibling gets a mask that leaves out the
// label's rectangle. There the parent's own painting shows, with the label's text over it: what a label
// filled with its parent's colour looks like. A transparent label lets the siblings below it show.

class QWidget;

namespace quendal::qt {

// Marks a label widget opaque or transparent; coverOverlaps heeds the mark.
void setLabelOpaque(QWidget& label, bool opaque);

// Gives every child widget of `parent` the mask that leaves out the visible opaque labels above it (made
// after it), and clears the masks no longer needed. Call it when a child moves, resizes, shows or hides,
// or when a label's opacity changes.
void coverOverlaps(QWidget& parent);

} // namespace quendal::qt
