// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <csignal>

#include <QObject>

class QSocketNotifier;

namespace quendal::qt {

// SIGTERM, SIGINT and SIGHUP, delivered on the UI thread. The signal handlers only write the signal number
// into a pipe; the event loop reads it and emits terminationRequested, once for each signal: what a further
// request means is the program's to decide. The end of the desktop session is told through the same signal
// by qt::followSessionEnd (qt/session_end.h). One object at a time; the destructor puts the previous
// handlers back. Needs Qt Core only.
class TerminationSignals final : public QObject {
    Q_OBJECT
  public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

  signals:
    // The signal's number, or 0 for the end of the desktop session.
    void terminationRequested(int signalNumber);

  private:
    void readPipe();

    static constexpr std::array<int, 3> handledSignals{SIGTERM, SIGINT, SIGHUP};

    std::array<int, 2> pipe_{-1, -1};
    std::array<struct sigaction, handledSignals.size()> previous_{};
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace quendal::qt
