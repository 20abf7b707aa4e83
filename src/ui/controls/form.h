// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"
#include "ui/controls/label.h"

#include <functional>

namespace quendal::ui {

class Application;

// The frame a window adds around its client area: the caption bar and the dialog frame.
struct FrameMetrics {
    int captionHeight = 18;
    int frameThickness = 3;
    friend bool operator==(const FrameMetrics&, const FrameMetrics&) = default;
};

inline constexpr int kKeyF1 = 112;

// A top-level window. Its height is the outer height; the client area is the height less the caption bar
// and twice the frame. Showing, hiding, resizing and closing run the form's event handlers at once, as
// the platform reports them.
class Form : public Container {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    enum class WindowState { Normal, Minimized };
    enum class Border {
        Dialog, // fixed dialog border with a system menu
        DialogWithoutSystemMenu,
    };

    Form(Application& application, std::string name, int clientWidth, int clientHeight);

    Application& application() const { return application_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption), Change::Text); }
    Border border() const { return border_; }
    void setBorder(Border border) { assign(border_, border, Change::Border); }
    // A centred form is placed in the middle of the screen when it is next shown (at once when it is
    // visible).
    bool centred() const { return centred_; }
    void setCentred(bool centred) { assign(centred_, centred, Change::Centred); }

    const FrameMetrics& frameMetrics() const { return frameMetrics_; }
    // Keeps the client height: the outer height follows the new frame.
    void setFrameMetrics(FrameMetrics metrics);
    int clientWidth() const { return width(); }
    // The width with the dialog frame on both sides.
    int outerWidth() const { return width() + 2 * frameMetrics_.frameThickness; }
    int clientHeight() const;
    int frameHeight() const { return frameMetrics_.captionHeight + 2 * frameMetrics_.frameThickness; }
    // Sets the outer height; a change runs the resize handler.
    void setHeight(int height) override;
    void setClientHeight(int clientHeight) { setHeight(clientHeight + frameHeight()); }

    // Makes the form visible and runs the show handler; nothing when it is visible already.
    void show();
    // Hides the form and runs the hide handler; nothing when it is hidden already.
    void hide();
    // Brings the form to the front and activates it.
    void bringToFront() { notify(Change::Activate); }

    // The window's state as the window system reports it: the program asks for a state, the window system
    // decides (a window manager may refuse to minimise a window, or minimise it unasked).
    WindowState windowState() const { return windowState_; }
    // The window system's report; a change runs the resize handler, whether the program's request or the
    // user minimised or restored the window. A form that cannot be minimised stays normal, also when the
    // window manager minimises its window all the same: its next show shows it normal.
    void setWindowState(WindowState state);
    bool minimized() const { return windowState_ == WindowState::Minimized; }
    // Asks the window system for a state (the renderer passes it on); the state changes when the window
    // system reports it, and the report answers the request. A request for the state the window is in, or
    // to minimise a form that cannot be minimised, asks nothing.
    void requestWindowState(WindowState state);
    WindowState requestedWindowState() const { return requestedWindowState_; }
    // Whether the form has a minimised state at all (the cost window); a fixed property of the form.
    bool minimizable() const { return minimizable_; }
    void setMinimizable(bool minimizable) { minimizable_ = minimizable; }

    // A form shown without activation leaves the keyboard with the window that has it (where the window
    // manager allows); the control that holds its focus has it once the user turns to the form.
    bool activatesWhenShown() const { return activatesWhenShown_; }
    void setActivatesWhenShown(bool activates) {
        assign(activatesWhenShown_, activates, Change::ShowActivation);
    }

    // Whether the window's place on the screen is the form's left and top: the window system tells where
    // the window is and lets the program place it (X11 does; Wayland does neither). Where it does not, the
    // form keeps the place it was given.
    bool placeKnown() const { return placeKnown_; }
    void setPlaceKnown(bool known) { placeKnown_ = known; }

    bool stayOnTop() const { return stayOnTop_; }
    void setStayOnTop(bool stayOnTop) { assign(stayOnTop_, stayOnTop, Change::StayOnTop); }

    // The close query runs first; when it grants the close the close handler runs and the form hides.
    // Closing the application's main form ends the application. Returns whether the form closed.
    bool close();

    // A key released while the form is active; key codes are Windows virtual-key codes (F1 = 112).
    void keyReleased(int key) {
        if (onKeyUp) {
            onKeyUp(key);
        }
    }

    const TextMetrics* textMetrics() const { return textMetrics_; }
    void setTextMetrics(const TextMetrics* metrics) { textMetrics_ = metrics; }

    std::function<void()> onShow;
    std::function<void()> onHide;
    std::function<bool()> onCloseQuery; // true grants the close
    std::function<void()> onClose;
    std::function<void()> onResize;
    std::function<void(int key)> onKeyUp;

  private:
    void resized() {
        if (onResize) {
            onResize();
        }
    }

    Application& application_;
    std::string caption_;
    FrameMetrics frameMetrics_;
    const TextMetrics* textMetrics_ = nullptr;
    Border border_ = Border::Dialog;
    WindowState windowState_ = WindowState::Normal;
    WindowState requestedWindowState_ = WindowState::Normal;
    bool centred_ = false;
    bool stayOnTop_ = false;
    bool activatesWhenShown_ = true;
    bool minimizable_ = false;
    bool placeKnown_ = true;
};

} // namespace quendal::ui
