// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/termination_signals.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include <QSocketNotifier>

namespace quendal::qt {

namespace {

// The write end of the pipe of the installed object; -1 when none is installed.
std::atomic<int> signalPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free descriptor");

extern "C" void onTerminationSignal(int signalNumber) {
    // The handler may interrupt code that is about to read errno, and write can change it.
    const int savedErrno = errno;
    const int fd = signalPipe.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signalNumber);
        // A full pipe already holds a request; losing this byte loses nothing.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // Non-blocking matters at both ends: the handler must not hang on a full pipe, and readPipe
    // finds the end of the waiting bytes by a read that fails instead of waiting.
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("TerminationSignals: pipe2 failed");
    }
    int expected = -1;
    // Claims the slot only while it holds -1. A second object closes its own pipe by hand, since
    // no destructor runs after a throwing constructor, and leaves the first one's in use.
    if (!signalPipe.compare_exchange_strong(expected, pipe_[1])) {
        ::close(pipe_[0]);
        ::close(pipe_[1]);
        throw std::logic_error("TerminationSignals: another object is installed");
    }

    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);

    // The handlers go in last, when the pipe and its notifier are ready to take a signal.
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < handledSignals.size(); ++i) {
        ::sigaction(handledSignals.at(i), &action, &previous_.at(i));
    }
}

TerminationSignals::~TerminationSignals() {
    // Cleared before the pipe is closed, so a signal arriving from here on finds -1 and writes
    // nothing.
    signalPipe.store(-1);
    for (std::size_t i = 0; i < handledSignals.size(); ++i) {
        ::sigaction(handledSignals.at(i), &previous_.at(i), nullptr);
    }
    // Left to the QObject base, the notifier would be deleted only after its descriptor was
    // closed.
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void TerminationSignals::readPipe() {
    std::array<unsigned char, 16> bytes{};
    for (;;) {
        // With 20 bytes waiting, the reads give 16, then 4, then -1, which ends the loop.
        const ssize_t n = ::read(pipe_[0], bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        for (ssize_t i = 0; i < n; ++i) {
            emit terminationRequested(bytes.at(static_cast<std::size_t>(i)));
        }
    }
}

} // namespace quendal::qt
