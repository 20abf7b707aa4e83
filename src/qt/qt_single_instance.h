// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/single_instance.h"
#include "platform/status_client.h"
#include "qt/status_followers.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QString>

namespace quendal::qt {

// One instance per program directory: a lock file and a local socket in the user's runtime directory,
// both named from the program directory's canonical path. The primary instance answers the request line
// "raise" with "raised", "hidden" or "windowless"; later starts ask it through the socket. The request lines
// "status" and "status json" (quendal --status) are answered with "status " and the status line or JSON
// object, or with "unavailable" while the program has no status to give (it starts or ends); "follow" and
// "follow json" are answered alike and then keep hearing the status as it changes (qt/status_followers.h). A
// lock or socket left by a crashed instance never blocks a start: the lock counts as stale when its process
// is gone, and the holder of the lock removes any socket left under its name.
class QtSingleInstance final : public platform::SingleInstance {
  public:
    // An empty runtime directory means defaultRuntimeDirectory().
    explicit QtSingleInstance(const std::filesystem::path& programDirectory,
                              const QString& runtimeDirectory = {});
    ~QtSingleInstance() override;
    QtSingleInstance(const QtSingleInstance&) = delete;
    QtSingleInstance& operator=(const QtSingleInstance&) = delete;

    bool claim() override;
    // Gives up the claim: closes the socket and removes the lock. Also done by the destructor.
    void release();
    RaiseResult askPrimaryToRaise() override;
    void setRaiseHandler(std::function<bool()> handler) override;
    void setStatusHandler(std::function<std::optional<std::string>(StatusFormat)> handler) override;
    // For a primary instance without windows: a raise request is answered "windowless", whatever the raise
    // handler says, so that a later start can tell its user where the meter runs.
    void answerRaiseAsWindowless() { windowless_ = true; }

    using StatusAnswer = platform::StatusAnswer;
    // Asks the primary instance for its status, as quendal --status asks it (platform/status_client.h).
    // Needs no claim and no event loop.
    StatusAnswer askPrimaryForStatus(StatusFormat format) const;

    QString lockFilePath() const { return lockFilePath_; }
    QString serverPath() const { return serverPath_; }

    // platform::instanceName and platform::defaultRuntimeDirectory (platform/instance_files.h), as QStrings.
    static QString instanceName(const std::filesystem::path& programDirectory);
    static QString defaultRuntimeDirectory();

  private:
    // base: the runtime directory and the instance name, without extension; empty without a directory.
    struct Base {
        QString path;
    };
    explicit QtSingleInstance(const Base& base);
    static Base basePath(const std::filesystem::path& programDirectory, const QString& runtimeDirectory);
    void acceptConnections();
    // Sends one request line to the primary instance and gives the line it answers with, within the asking
    // time; an answer longer than a request is cut there and so matches no answer of ours. Empty when
    // something serves the socket but gives no line in time; nothing when nobody serves it.
    std::optional<QByteArray> askPrimary(const QByteArray& request) const;

    QString lockFilePath_;
    QString serverPath_;
    QLockFile lock_;
    QLocalServer server_;
    std::function<bool()> raiseHandler_;
    bool windowless_ = false;
    std::function<std::optional<std::string>(StatusFormat)> statusHandler_;
    StatusFollowers followers_;
    bool claimed_ = false;
};

} // namespace quendal::qt
