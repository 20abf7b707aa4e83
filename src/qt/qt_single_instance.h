// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/single_instance.h"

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
// "raise" with "raised" or "hidden"; later starts ask it through the socket. The request lines "status" and
// "status json" (quendal --status) are answered with "status " and the status line or JSON object, or with
// "unavailable" while the program has no status to give (it starts or ends). A lock or socket left by a
// crashed instance never blocks a start: the lock counts as stale when its process is gone, and the
// holder of the lock removes any socket left under its name.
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

    struct StatusAnswer {
        enum class Outcome {
            Answered,    // text holds the status
            Unavailable, // the instance runs but has no status: its start-up has not completed, or it ends
            NotRunning,  // nobody serves the socket
            NoAnswer,    // something serves it but gave no status within the time
        };
        Outcome outcome = Outcome::NotRunning;
        std::string text;
    };
    // For quendal --status: asks the primary instance for its status. Needs no claim and no event loop.
    StatusAnswer askPrimaryForStatus(StatusFormat format) const;

    QString lockFilePath() const { return lockFilePath_; }
    QString serverPath() const { return serverPath_; }

    // "quendal-" and the first 16 hexadecimal digits of the SHA-256 of the directory's canonical path.
    static QString instanceName(const std::filesystem::path& programDirectory);

    // $XDG_RUNTIME_DIR when it is the user's private directory (platform::isPrivateDirectory), else
    // /run/user/<uid> when that is, else /tmp/quendal-<uid> (created with mode 0700); empty when none of
    // them is a safe directory.
    static QString defaultRuntimeDirectory();
    // Where XDG_RUNTIME_DIR is not set, sets it to defaultRuntimeDirectory(), so that Qt, which looks up its
    // runtime location while it starts, takes the same private directory instead of warning about it.
    static void provideRuntimeDirectory();

  private:
    // base: the runtime directory and the instance name, without extension; empty without a directory.
    struct Base {
        QString path;
    };
    explicit QtSingleInstance(const Base& base);
    static Base basePath(const std::filesystem::path& programDirectory, const QString& runtimeDirectory);
    void acceptConnections();
    // Sends one request line to the primary instance and gives the line it answers with, within the asking
    // time; an answer longer than maxAnswerLength is cut there and so matches no answer of ours. Empty when
    // something serves the socket but gives no line in time; nothing when nobody serves it.
    std::optional<QByteArray> askPrimary(const QByteArray& request, qint64 maxAnswerLength) const;

    QString lockFilePath_;
    QString serverPath_;
    QLockFile lock_;
    QLocalServer server_;
    std::function<bool()> raiseHandler_;
    std::function<std::optional<std::string>(StatusFormat)> statusHandler_;
    bool claimed_ = false;
};

} // namespace quendal::qt
