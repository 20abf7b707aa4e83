// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The clients of the instance's socket that follow its status (quendal --status --follow): each hears a new
// status answer whenever its text changes, at most once a second, for as long as the instance runs.

#include "platform/single_instance.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QPointer>
#include <QTimer>

class QLocalSocket;

namespace quendal::qt {

class StatusFollowers {
  public:
    using StatusFormat = platform::SingleInstance::StatusFormat;
    // The answer line to a status request, or nothing while the program has no status to give.
    using Answer = std::function<std::optional<QByteArray>(StatusFormat)>;

    explicit StatusFollowers(Answer answer);
    ~StatusFollowers();
    StatusFollowers(const StatusFollowers&) = delete;
    StatusFollowers& operator=(const StatusFollowers&) = delete;

    // The socket has sent its follow request and been given the first answer, `first`.
    void add(QLocalSocket* socket, StatusFormat format, const QByteArray& first);
    // Ends every follower's connection, so that each client ends with the instance.
    void endAll();

  private:
    struct Follower {
        QPointer<QLocalSocket> socket;
        StatusFormat format;
        QByteArray last; // the answer it heard last
    };
    // Sends each follower the answer when it differs from the one it heard last; drops the followers
    // that are gone, and those that read nothing while their answers pile up.
    void sendChanges();

    Answer answer_;
    std::vector<Follower> followers_;
    QTimer timer_;
};

} // namespace quendal::qt
