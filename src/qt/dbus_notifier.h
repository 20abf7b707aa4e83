// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/notifier.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

namespace quendal::qt {

// Desktop notifications through the freedesktop notification service (org.freedesktop.Notifications on
// the session bus). Nothing here waits on the bus: the connection is made on a thread of its own at the
// first notification (libdbus waits for the bus's answer there), and every call is asynchronous, its reply
// received on this object's thread. A notification asked for meanwhile waits, the newest per tag. Each
// tag's notification replaces the one shown before under it (the id the service gave it). Without a bus or
// a service nothing is shown, the next notification tries again, and the first failure of the run is told
// once on standard error.
class DBusNotifier final : public QObject, public platform::Notifier {
    Q_OBJECT

  public:
    DBusNotifier();
    ~DBusNotifier() override;
    DBusNotifier(const DBusNotifier&) = delete;
    DBusNotifier& operator=(const DBusNotifier&) = delete;

    void notify(std::string_view tag, const platform::Notification& notification) override;

    // The D-Bus error name of the last failure (org.freedesktop.DBus.Error.ServiceUnknown, ...), empty
    // while the last call went through.
    const QString& lastError() const { return lastError_; }

    // What the line of the first failure says about where the warnings are seen instead.
    void setFailureAdvice(std::string advice) { failureAdvice_ = std::move(advice); }

  signals:
    // Emitted on the connecting thread, received queued on this object's thread.
    void connectionMade(bool connected, const QString& error);

  private:
    struct Shared; // what the connecting thread shares with this object

    enum class State { Disconnected, Connecting, AskingCapabilities, Ready };

    void connectInBackground();
    void connectionFinished(bool connected, const QString& error);
    void capabilitiesArrived(QDBusPendingCallWatcher* watcher);
    void sendWaiting();
    void send(const std::string& tag, const platform::Notification& notification);
    void notifyFinished(const std::string& tag, QDBusPendingCallWatcher* watcher);
    void fail(const QString& error);

    std::shared_ptr<Shared> shared_;
    State state_ = State::Disconnected;
    bool bodyMarkup_ = false; // the service reads the body as markup: <, > and & are escaped
    std::map<std::string, platform::Notification> waiting_;
    std::map<std::string, bool> inFlight_;
    std::map<std::string, unsigned> ids_; // the service's id of each tag's last notification
    QString lastError_;
    bool failureTold_ = false;
    std::string failureAdvice_ = "Quendal zeigt seine Warnungen nur im Kostenfenster.";
};

} // namespace quendal::qt
