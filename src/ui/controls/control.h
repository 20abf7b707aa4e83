// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The control model: one object per control of the three windows, holding its state and telling one
// observer (the renderer) about every change. No toolkit is involved; the logic and the tests work on
// these objects, the renderer mirrors them into widgets and forwards the user's actions back.

#include <string>
#include <utility>
#include <vector>

namespace quendal::ui {

class Container;
class Control;
class ControlVisitor;
class Form;

// What changed in a control, so that the renderer updates just that.
enum class Change {
    Text, // text or caption
    Enabled,
    Visible,
    Geometry, // left, top, width or height
    Hint,
    Alignment,
    Font,
    Checked,
    Items,
    ItemIndex,
    Range, // minimum or maximum of a gauge
    Progress,
    Picture,
    PageIndex,
    Focus,              // the control asks for the input focus
    WindowState,        // the state the window system reports
    WindowStateRequest, // the program asks the window system for a state
    StayOnTop,
    Activate, // the form asks to be brought to the front
    AutoPopup,
    Interval,
    Running, // a timer was started or stopped
    Border,  // the border of a form: with or without a system menu
    Centred, // whether a form is centred on the screen
    MaxLength,
    EditMask,
    TabStop,
    DropDownCount,
    Background,     // how a control paints its background: a label's transparency, a list's colour
    ShowActivation, // whether a form takes the keyboard when it is shown
    Colour,         // the colour of a label's text: the normal one or the warning colour
};

enum class Alignment { Left, Right, Center };

struct Font {
    int lineHeight = 13; // the height of a line of its text in pixels: ascent plus descent
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

class ControlObserver {
  public:
    virtual ~ControlObserver() = default;
    virtual void controlChanged(Control& control, Change change) = 0;
};

class Control {
  public:
    // A control belongs to its parent container for its whole life; a form has no parent.
    Control(Container* parent, std::string name);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Container* parent() const { return parent_; }
    // The form that holds this control (the form itself for a form).
    Form* form();

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { assign(enabled_, enabled, Change::Enabled); }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { assign(visible_, visible, Change::Visible); }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int left) { assign(left_, left, Change::Geometry); }
    void setTop(int top) { assign(top_, top, Change::Geometry); }
    void setWidth(int width) { assign(width_, width, Change::Geometry); }
    virtual void setHeight(int height) { assign(height_, height, Change::Geometry); }
    void setBounds(int left, int top, int width, int height);

    const std::string& hint() const { return hint_; }
    void setHint(std::string hint) { assign(hint_, std::move(hint), Change::Hint); }

    void setObserver(ControlObserver* observer) { observer_ = observer; }
    ControlObserver* observer() const { return observer_; }

    // Calls the visitor's operation for this kind of control; every kind has its own.
    virtual void accept(ControlVisitor& visitor) = 0;

  protected:
    void notify(Change change);
    // Stores a new value and tells the observer; a value equal to the present one changes nothing.
    template <typename T, typename U> bool assign(T& field, U&& value, Change change) {
        if (field == value) {
            return false;
        }
        field = std::forward<U>(value);
        notify(change);
        return true;
    }

  private:
    Container* parent_;
    std::string name_;
    ControlObserver* observer_ = nullptr;
    bool enabled_ = true;
    bool visible_ = true;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::string hint_;
};

// A control that holds others, in the order they were created.
class Container : public Control {
  public:
    using Control::Control;
    const std::vector<Control*>& children() const { return children_; }

  private:
    friend class Control;
    std::vector<Control*> children_;
};

} // namespace quendal::ui
