// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_form_view.h"

#include "qt/display_session.h"
#include "qt/qt_text.h"
#include "qt/render_fonts.h"
#include "qt/render_key_codes.h"
#include "qt/render_menu_views.h"
#include "qt/render_screen_centre.h"
#include "qt/x11_window_hints.h"

#include <algorithm>
#include <chrono>

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSize>
#include <QTimer>
#include <QWindow>

namespace quendal::qt {
namespace {

constexpr Qt::WindowFlags kSystemMenuFlags = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

Qt::WindowFlags windowFlagsFor(const ui::Form& form) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.border() == ui::Form::Border::Dialog) {
        flags |= kSystemMenuFlags;
    }
    if (form.stayOnTop()) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    return flags;
}

// Switches window flags on or off without hiding, re-creating or activating the window. Once the window
// exists the flags are the window's (QWidget::windowFlags() does not follow; the form holds the choice);
// before that they are the widget's.
void switchWindowFlags(QWidget& window, Qt::WindowFlags which, bool on) {
    const auto switched = [&](Qt::WindowFlags flags) {
        return on ? flags | which : flags & ~which;
    };
    if (QWindow* handle = window.windowHandle(); handle != nullptr) {
        if (const Qt::WindowFlags flags = switched(handle->flags()); flags != handle->flags()) {
            handle->setFlags(flags);
        }
    } else if (const Qt::WindowFlags flags = switched(window.windowFlags()); flags != window.windowFlags()) {
        window.setWindowFlags(flags);
    }
}

// Switches stay-on-top off and on again, so that the window system hears the choice anew.
void reassertStayOnTop(QWindow& handle) {
    const Qt::WindowFlags flags = handle.flags();
    handle.setFlags(flags & ~Qt::WindowStaysOnTopHint);
    handle.setFlags(flags | Qt::WindowStaysOnTopHint);
}

} // namespace

FormView::FormView(ui::Form& form) : FormView(form, std::make_unique<FormWindow>(windowFlagsFor(form))) {}

FormView::FormView(ui::Form& form, std::unique_ptr<FormWindow> window)
    : ControlView(form, window.get()), form_(form), window_(std::move(window)) {
    window_->setAttribute(Qt::WA_QuitOnClose, false);
    window_->setFont(controlFont(ui::Font{}));
    window_->setListener(this);
    form_.setPlaceKnown(windowSystemTellsPlaces());
}

FormView::~FormView() {
    closing_ = true;
    delete minimizeWatch_;
    window_->setListener(nullptr);
    window_.reset();
}

void FormView::watch(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

bool FormView::inWindow(QObject* object) const {
    return object->isWidgetType() && static_cast<QWidget*>(object)->window() == window_.get();
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    if (closing_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
            watch(static_cast<QWidget*>(child));
        }
        break;
    case QEvent::KeyPress:
        lastKey_ = KeyRecord{};
        break;
    case QEvent::KeyRelease:
        if (inWindow(watched)) {
            keyReleased(watched, static_cast<QKeyEvent*>(event));
        }
        break;
    case QEvent::ContextMenu:
        if (inWindow(watched)) {
            return contextMenu(static_cast<QContextMenuEvent*>(event));
        }
        break;
    default:
        break;
    }
    return false;
}

bool FormView::handedOn(QObject* receiver, const QKeyEvent* event) const {
    return event == lastKey_.event && event->key() == lastKey_.key &&
           event->modifiers() == lastKey_.modifiers && event->timestamp() == lastKey_.timestamp &&
           lastKey_.receiver != nullptr &&
           static_cast<QWidget*>(receiver)->isAncestorOf(static_cast<QWidget*>(lastKey_.receiver.data()));
}

void FormView::keyReleased(QObject* receiver, const QKeyEvent* event) {
    if (event->isAutoRepeat() || handedOn(receiver, event)) {
        return;
    }
    lastKey_ = KeyRecord{event, event->key(), event->modifiers(), event->timestamp(), receiver};
    if (const int code = virtualKeyCode(event->key()); code != 0) {
        form_.keyReleased(code);
    }
}

bool FormView::contextMenu(QContextMenuEvent* event) {
    if (popup_ == nullptr) {
        return false;
    }
    // The form's menu stands for every control: no control opens a menu of its own.
    event->accept();
    if (popup_->menuModel().autoPopup()) {
        popup_->menu()->popup(event->globalPos());
    }
    return true;
}

bool FormView::windowCloseRequested() {
    if (form_.border() == ui::Form::Border::DialogWithoutSystemMenu) {
        return false; // such a form is left through its buttons only
    }
    return form_.close();
}

void FormView::windowStateReported(bool minimized) {
    form_.setWindowState(minimized ? ui::Form::WindowState::Minimized : ui::Form::WindowState::Normal);
    applyWindowHints();
}

void FormView::windowMapped() {
    // X11 window managers drop a window's state when it is unmapped (EWMH), and a window mapped again at
    // once may be taken up without the state it asked for: the choice is told once more.
    if (QWindow* handle = window_->windowHandle(); handle != nullptr && form_.stayOnTop()) {
        reassertStayOnTop(*handle);
    }
    // A window mapped anew may have a new native window, with the hints Qt writes.
    applyWindowHints();
}

void FormView::windowShowing() {
    applyWindowHints();
}

void FormView::applyWindowHints() {
    // The window manager may minimise the window while the form asks it to and while it is minimised; at
    // other times the window keeps the border of a window without a minimise button.
    if (QWindow* handle = window_->windowHandle(); handle != nullptr && form_.minimizable()) {
        allowMinimize(*handle,
                      form_.minimized() || form_.requestedWindowState() == ui::Form::WindowState::Minimized);
    }
}

void FormView::switchFlags(Qt::WindowFlags which, bool on) {
    switchWindowFlags(*window_, which, on);
    applyWindowHints(); // Qt writes the window's hints anew with its flags
}

void FormView::windowMoved() {
    // Where the window system keeps the places of windows to itself, the window's position is only the
    // offset of its frame: the form keeps the place it has.
    if (!form_.placeKnown()) {
        return;
    }
    const QPoint position = window_->pos();
    forwardingMove_ = true;
    form_.setLeft(position.x());
    form_.setTop(position.y());
    forwardingMove_ = false;
}

void FormView::apply(ui::Change change) {
    switch (change) {
    case ui::Change::Text:
        // The caption is also the minimised window's title, which a taskbar may show from the icon name.
        window_->setWindowTitle(toQString(form_.caption()));
        window_->setWindowIconText(toQString(form_.caption()));
        break;
    case ui::Change::Enabled:
        window_->setEnabled(form_.enabled());
        break;
    case ui::Change::Geometry:
        scheduleGeometry();
        break;
    case ui::Change::Visible:
        applyVisible();
        break;
    case ui::Change::WindowState:
        applyWindowState();
        break;
    case ui::Change::WindowStateRequest:
        requestWindowState();
        break;
    case ui::Change::StayOnTop:
        switchFlags(Qt::WindowStaysOnTopHint, form_.stayOnTop());
        break;
    case ui::Change::Border:
        switchFlags(kSystemMenuFlags, form_.border() == ui::Form::Border::Dialog);
        break;
    case ui::Change::Centred:
        applyCentred();
        break;
    case ui::Change::ShowActivation:
        window_->setAttribute(Qt::WA_ShowWithoutActivating, !form_.activatesWhenShown());
        break;
    case ui::Change::Activate:
        window_->raise();
        window_->activateWindow();
        break;
    default:
        break;
    }
}

void FormView::scheduleGeometry() {
    // While the window's own move is being told to the form, the window is where the form says already.
    if (forwardingMove_ || geometryPending_) {
        return;
    }
    if (!placed_) {
        applyGeometry(); // the window's first size and place, before anything is shown
        return;
    }
    geometryPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { applyGeometry(); }, Qt::QueuedConnection);
}

void FormView::applyGeometry() {
    geometryPending_ = false;
    // A window of no height cannot be mapped: X11 would unmap it and map it anew, and the window manager
    // would forget its state (stay-on-top among it). The client area keeps one pixel at least.
    const QSize size(std::max(1, form_.clientWidth()), std::max(1, form_.clientHeight()));
    if (window_->minimumSize() != size || window_->maximumSize() != size) {
        window_->setFixedSize(size);
    }
    const QPoint position(form_.left(), form_.top());
    if (!placed_ || window_->pos() != position) {
        window_->move(position);
        placed_ = true;
    }
}

void FormView::centreOnScreen() {
    moveToScreenCentre(*window_,
                       QSize(form_.clientWidth() + 2 * form_.frameMetrics().frameThickness, form_.height()));
}

void FormView::applyVisible() {
    if (!form_.visible()) {
        window_->hide();
        return;
    }
    if (geometryPending_) {
        applyGeometry();
    }
    if (centrePending_) {
        centrePending_ = false;
        centreOnScreen();
    }
    // A form that can be minimised is shown minimised when it is so, or has asked to be; one that cannot is
    // shown normal also after the window manager minimised it.
    if (form_.minimizable() && (form_.minimized() || window_->isMinimized())) {
        window_->showMinimized();
    } else if (window_->isMinimized()) {
        window_->showNormal();
    } else {
        window_->show();
    }
}

void FormView::applyWindowState() {
    // Once the window exists its state is the window system's, which the form follows; before, the window
    // takes the form's state as its first one.
    if (window_->windowHandle() == nullptr) {
        setWidgetMinimized(form_.minimized());
    }
}

void FormView::requestWindowState() {
    const bool minimized = form_.requestedWindowState() == ui::Form::WindowState::Minimized;
    if (!window_->isVisible()) {
        setWidgetMinimized(minimized); // a hidden window is shown in that state
    } else if (minimized) {
        // Qt takes a request for the state it was asked for last as done: after a request the window
        // system refused, Qt is told the state it reported first, so that it asks again.
        if (window_->isMinimized()) {
            setWidgetMinimized(false);
        }
        applyWindowHints();
        minimizeWhenOffered();
    } else {
        window_->showNormal();
    }
}

void FormView::minimizeWhenOffered() {
    // The window manager reads the hints that offer it the minimise in its own time: the request waits
    // until it offers it, at the latest a few seconds, and is dropped when the form no longer asks.
    constexpr std::chrono::milliseconds kOfferLimit{3000};
    delete minimizeWatch_; // an earlier request waits no longer
    QWindow* handle = window_->windowHandle();
    if (handle == nullptr) {
        window_->showMinimized();
        return;
    }
    minimizeWatch_ = whenMinimizeOffered(*handle, kOfferLimit, *window_, [this] {
        if (form_.requestedWindowState() == ui::Form::WindowState::Minimized && window_->isVisible()) {
            window_->showMinimized();
        }
    });
}

void FormView::setWidgetMinimized(bool minimized) {
    window_->setWindowState(minimized ? window_->windowState() | Qt::WindowMinimized
                                      : window_->windowState() & ~Qt::WindowMinimized);
}

void FormView::applyCentred() {
    // A form made centred is centred when it is next shown, at once when it is visible; afterwards the
    // user may move it.
    centrePending_ = form_.centred();
    if (centrePending_ && form_.visible()) {
        centrePending_ = false;
        centreOnScreen();
    }
}

} // namespace quendal::qt
