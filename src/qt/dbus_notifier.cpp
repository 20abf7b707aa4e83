// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/dbus_notifier.h"

#include "platform/standard_error.h"
#include "qt/qt_text.h"

#include <mutex>
#include <thread>

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace quendal::qt {
namespace {

const QString kConnectionName = QStringLiteral("quendal-notifications");
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kNoBus = QStringLiteral("org.freedesktop.DBus.Error.NoServer");
const QString kDisconnected = QStringLiteral("org.freedesktop.DBus.Error.Disconnected");

QDBusConnection notificationBus() {
    return QDBusConnection(kConnectionName);
}

QString escapedMarkup(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

struct DBusNotifier::Shared {
    std::mutex mutex;              // guards owner
    DBusNotifier* owner = nullptr; // null once the notifier is gone
};

DBusNotifier::DBusNotifier() : shared_(std::make_shared<Shared>()) {
    connect(this, &DBusNotifier::connectionMade, this, &DBusNotifier::connectionFinished,
            Qt::QueuedConnection);
    shared_->owner = this;
}

// A connecting thread still waiting on the bus keeps its share and ends on its own.
DBusNotifier::~DBusNotifier() {
    const std::lock_guard lock(shared_->mutex);
    shared_->owner = nullptr;
}

void DBusNotifier::notify(std::string_view tag, const platform::Notification& notification) {
    waiting_[std::string(tag)] = notification;
    switch (state_) {
    case State::Disconnected:
        connectInBackground();
        break;
    case State::Ready:
        sendWaiting();
        break;
    case State::Connecting:
    case State::AskingCapabilities:
        break; // sent once the connection is ready
    }
}

// Connecting waits for the bus's answer to its greeting: on a thread of its own, never on this one.
void DBusNotifier::connectInBackground() {
    state_ = State::Connecting;
    std::thread([shared = shared_] {
        const QDBusConnection bus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnectionName);
        const bool connected = bus.isConnected();
        const QString error = connected                   ? QString()
                              : bus.lastError().isValid() ? bus.lastError().name()
                                                          : kNoBus;
        const std::lock_guard lock(shared->mutex);
        if (shared->owner != nullptr) {
            emit shared->owner->connectionMade(connected, error);
        }
    }).detach();
}

// Without a bus, what waits is dropped: it would come late. The next notification tries again.
void DBusNotifier::connectionFinished(bool connected, const QString& error) {
    if (!connected) {
        fail(error);
        QDBusConnection::disconnectFromBus(kConnectionName);
        state_ = State::Disconnected;
        waiting_.clear();
        return;
    }
    state_ = State::AskingCapabilities;
    const QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, kInterface, "GetCapabilities");
    auto* watcher = new QDBusPendingCallWatcher(notificationBus().asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DBusNotifier::capabilitiesArrived);
}

// A service that does not answer the question will not show a notification either; the notification is
// sent all the same, and its own answer decides.
void DBusNotifier::capabilitiesArrived(QDBusPendingCallWatcher* watcher) {
    watcher->deleteLater();
    const QDBusPendingReply<QStringList> reply = *watcher;
    bodyMarkup_ = reply.isValid() && reply.value().contains(QStringLiteral("body-markup"));
    state_ = State::Ready;
    sendWaiting();
}

// A connection the bus has closed is made anew, and what waits is sent then.
void DBusNotifier::sendWaiting() {
    if (!notificationBus().isConnected()) {
        fail(kDisconnected);
        QDBusConnection::disconnectFromBus(kConnectionName);
        inFlight_.clear();
        connectInBackground();
        return;
    }
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (inFlight_[it->first]) {
            ++it; // sent when the reply to the one before has come with its id
            continue;
        }
        send(it->first, it->second);
        it = waiting_.erase(it);
    }
}

void DBusNotifier::send(const std::string& tag, const platform::Notification& notification) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
    const QString body = toQString(notification.body);
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("quendal"));
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(1)));
    call << QStringLiteral("Quendal") << static_cast<uint>(ids_[tag]) << QStringLiteral("quendal")
         << toQString(notification.summary) << (bodyMarkup_ ? escapedMarkup(body) : body) << QStringList()
         << hints << (notification.expireMilliseconds > 0 ? notification.expireMilliseconds : -1);
    inFlight_[tag] = true;
    auto* watcher = new QDBusPendingCallWatcher(notificationBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, tag](QDBusPendingCallWatcher* finished) { notifyFinished(tag, finished); });
}

void DBusNotifier::notifyFinished(const std::string& tag, QDBusPendingCallWatcher* watcher) {
    watcher->deleteLater();
    inFlight_[tag] = false;
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isValid()) {
        ids_[tag] = reply.value();
        lastError_.clear();
    } else {
        ids_[tag] = 0;
        fail(reply.error().name());
    }
    if (waiting_.contains(tag)) {
        sendWaiting();
    }
}

void DBusNotifier::fail(const QString& error) {
    lastError_ = error;
    if (failureTold_) {
        return;
    }
    failureTold_ = true;
    platform::writeStandardError("Die Desktop-Benachrichtigung kann nicht gezeigt werden (" +
                                 toStdString(error) + "); " + failureAdvice_);
}

} // namespace quendal::qt
