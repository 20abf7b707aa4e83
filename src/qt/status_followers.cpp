// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/status_followers.h"

#include "platform/instance_protocol.h"

#include <algorithm>
#include <utility>

#include <QLocalSocket>

namespace quendal::qt {
namespace {

// Once a second: a panel shows the seconds of a call.
constexpr int kFollowIntervalMs = 1000;

} // namespace

StatusFollowers::StatusFollowers(Answer answer) : answer_(std::move(answer)) {
    timer_.setInterval(kFollowIntervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { sendChanges(); });
}

StatusFollowers::~StatusFollowers() {
    endAll();
}

void StatusFollowers::add(QLocalSocket* socket, StatusFormat format, const QByteArray& first) {
    followers_.push_back({socket, format, first});
    // Starting a running QTimer begins its interval anew: clients joining every half second would
    // keep pushing the tick back, and nobody would hear a change.
    if (!timer_.isActive()) {
        timer_.start();
    }
}

void StatusFollowers::endAll() {
    timer_.stop();
    for (const Follower& follower : followers_) {
        // The QPointer turns null when the socket is deleted elsewhere.
        if (follower.socket != nullptr) {
            follower.socket->disconnectFromServer();
        }
    }
    followers_.clear();
}

void StatusFollowers::sendChanges() {
    const auto gone = [](const Follower& follower) {
        return follower.socket == nullptr || follower.socket->state() != QLocalSocket::ConnectedState;
    };
    // The loop below uses the sockets without a null check, so the deleted ones must go first.
    followers_.erase(std::remove_if(followers_.begin(), followers_.end(), gone), followers_.end());
    for (Follower& follower : followers_) {
        if (follower.socket->bytesToWrite() >
            static_cast<qint64>(platform::instance_protocol::kMaxStatusLength)) {
            // Unlike disconnectFromServer, abort drops the unsent bytes and closes at once; the
            // second sweep then removes the entry.
            follower.socket->abort();
            continue;
        }
        // While the program ends it has no status: the end of the connection tells the rest.
        std::optional<QByteArray> now = answer_(follower.format);
        // With no status, the last text is kept, so the same text coming back later is not sent
        // again.
        if (now && *now != follower.last) {
            follower.socket->write(*now);
            follower.last = std::move(*now);
        }
    }
    // Sweeps out connections that ended during the loop, so the timer stops with the last
    // follower; add starts it again.
    followers_.erase(std::remove_if(followers_.begin(), followers_.end(), gone), followers_.end());
    if (followers_.empty()) {
        timer_.stop();
    }
}

} // namespace quendal::qt
