// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/x11_window_hints.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace quendal::qt {
namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status (five 32-bit values).
constexpr std::string_view kMotifHintsName = "_MOTIF_WM_HINTS";
constexpr std::size_t kMotifHintsLength = 5;
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kFunctionAll = 1U << 0; // all functions but those listed
constexpr std::uint32_t kFunctionMinimize = 1U << 3;
constexpr std::string_view kAllowedActionsName = "_NET_WM_ALLOWED_ACTIONS";
constexpr std::string_view kMinimizeActionName = "_NET_WM_ACTION_MINIMIZE";
constexpr std::uint32_t kAllowedActionsLength = 64;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); } // xcb hands out its replies from malloc
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Qt's own connection to the X server; null off X11 (other platforms may offer the interface too, as the
// offscreen one does, without a connection) and for a window whose native window does not exist.
xcb_connection_t* connectionFor(const QWindow& window) {
    auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    return x11 != nullptr && window.handle() != nullptr ? x11->connection() : nullptr;
}

// Waits for the window manager to offer the minimise: each change of the window's allowed actions is looked
// at, once the event loop has handed on the event, and a timer ends the wait.
class MinimizeOfferWatch final : public QObject, public QAbstractNativeEventFilter {
  public:
    MinimizeOfferWatch(QWindow& window, std::chrono::milliseconds limit, QObject& context,
                       std::function<void()> offered)
        : QObject(&context), window_(&window), id_(static_cast<xcb_window_t>(window.winId())),
          offered_(std::move(offered)) {
        if (xcb_connection_t* connection = connectionFor(window); connection != nullptr) {
            actions_ = atomNamed(connection, kAllowedActionsName);
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
        limit_.setSingleShot(true);
        connect(&limit_, &QTimer::timeout, this, &MinimizeOfferWatch::finish);
        limit_.start(limit);
        // The property is read outside the handling of X events, once the event loop comes round.
        recheck_.setSingleShot(true);
        connect(&recheck_, &QTimer::timeout, this, &MinimizeOfferWatch::check);
        connect(&window, &QObject::destroyed, this, [this] {
            offered_ = nullptr; // a window that is gone is not minimised
            deleteLater();
        });
    }
    ~MinimizeOfferWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    MinimizeOfferWatch(const MinimizeOfferWatch&) = delete;
    MinimizeOfferWatch& operator=(const MinimizeOfferWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
        if (eventType != QByteArrayLiteral("xcb_generic_event_t") || actions_ == XCB_ATOM_NONE) {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        constexpr std::uint8_t kSentByClient = 0x80;
        if ((event->response_type & ~kSentByClient) == XCB_PROPERTY_NOTIFY) {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (change->window == id_ && change->atom == actions_) {
                recheck_.start(0);
            }
        }
        return false; // Qt handles every event as before
    }

    // Calls at once when the minimise is offered already; whether it did (the watch is then to be deleted).
    bool checkNow() {
        if (!minimizeOffered(*window_)) {
            return false;
        }
        callOnce();
        return true;
    }

  private:
    void check() {
        if (window_ != nullptr && minimizeOffered(*window_)) {
            finish();
        }
    }
    void callOnce() {
        if (offered_) {
            std::function<void()> offered = std::move(offered_);
            offered_ = nullptr;
            offered();
        }
    }
    void finish() {
        callOnce();
        deleteLater();
    }

    QPointer<QWindow> window_;
    xcb_window_t id_;
    xcb_atom_t actions_ = XCB_ATOM_NONE;
    std::function<void()> offered_;
    QTimer limit_;
    QTimer recheck_;
};

} // namespace

void allowMinimize(QWindow& window, bool allowed) {
    xcb_connection_t* connection = connectionFor(window);
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t atom = atomNamed(connection, kMotifHintsName);
    if (atom == XCB_ATOM_NONE) {
        return;
    }
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, atom, atom, 0, kMotifHintsLength), nullptr));
    if (reply == nullptr || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) <
            static_cast<int>(kMotifHintsLength * sizeof(std::uint32_t))) {
        return; // no hints: every function is allowed
    }
    std::array<std::uint32_t, kMotifHintsLength> hints{};
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), sizeof(hints));
    std::uint32_t& functions = hints[1];
    if ((hints[0] & kHintsFunctions) == 0) {
        return;
    }
    // With "all" set, the functions listed are the ones taken away.
    const bool listedAllows = (functions & kFunctionAll) == 0;
    const std::uint32_t switched =
        allowed == listedAllows ? functions | kFunctionMinimize : functions & ~kFunctionMinimize;
    if (switched == functions) {
        return;
    }
    functions = switched;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, kMotifHintsLength,
                        hints.data());
    xcb_flush(connection);
}

bool minimizeOffered(QWindow& window) {
    xcb_connection_t* connection = connectionFor(window);
    if (connection == nullptr) {
        return true;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t actions = atomNamed(connection, kAllowedActionsName);
    const xcb_atom_t minimize = atomNamed(connection, kMinimizeActionName);
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, actions, XCB_ATOM_ATOM, 0, kAllowedActionsLength),
        nullptr));
    if (reply == nullptr || reply->format != 32 || reply->type == XCB_ATOM_NONE) {
        return true; // the window manager keeps no list
    }
    const auto* listed = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / static_cast<int>(sizeof(xcb_atom_t));
    return std::find(listed, listed + count, minimize) != listed + count;
}

QObject* whenMinimizeOffered(QWindow& window, std::chrono::milliseconds limit, QObject& context,
                             std::function<void()> offered) {
    auto* watch = new MinimizeOfferWatch(window, limit, context, std::move(offered));
    if (watch->checkNow()) {
        delete watch;
        return nullptr;
    }
    return watch;
}

} // namespace quendal::qt
