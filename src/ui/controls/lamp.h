// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

namespace quendal::ui {

// A small image showing one of the two lamp pictures, lit or dark (or none before its first picture).
class Lamp : public Control {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    enum class Picture { None, Lit, Dark };

    Lamp(Container* parent, std::string name, Picture picture = Picture::None)
        : Control(parent, std::move(name)), picture_(picture) {}

    Picture picture() const { return picture_; }
    void setPicture(Picture picture) { assign(picture_, picture, Change::Picture); }
    // Takes the picture of another image, as the lamps take that of the hidden LEDon and LEDoff.
    void assignPicture(const Lamp& source) { setPicture(source.picture()); }

  private:
    Picture picture_;
};

} // namespace quendal::ui
