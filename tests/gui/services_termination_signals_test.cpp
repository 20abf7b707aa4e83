// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGTERM, SIGINT and SIGHUP reach the program as requests on the UI thread, one for each signal.

#include "qt/termination_signals.h"

#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace quendal::qt {
namespace {

volatile std::sig_atomic_t foreignSignals = 0;
extern "C" void foreignHandler(int /*signalNumber*/) {
    foreignSignals = foreignSignals + 1;
}

TEST(ServicesTerminationSignals, EachSignalIsDeliveredByTheEventLoop) {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        TerminationSignals termination;
        QSignalSpy spy(&termination, &TerminationSignals::terminationRequested);

        ASSERT_EQ(::kill(::getpid(), signalNumber), 0);
        EXPECT_EQ(spy.count(), 0) << "not from inside the signal handler";
        ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() > 0; }, 5000));
        EXPECT_EQ(spy.at(0).at(0).toInt(), signalNumber);
    }
}

// The program tells a second request from the first: it ends at once on one while a box is open.
TEST(ServicesTerminationSignals, EveryRequestIsReportedInOrder) {
    TerminationSignals termination;
    QSignalSpy spy(&termination, &TerminationSignals::terminationRequested);

    std::raise(SIGHUP);
    std::raise(SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 2; }, 5000));
    std::raise(SIGINT);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 3; }, 5000));

    EXPECT_EQ(spy.at(0).at(0).toInt(), SIGHUP);
    EXPECT_EQ(spy.at(1).at(0).toInt(), SIGTERM);
    EXPECT_EQ(spy.at(2).at(0).toInt(), SIGINT);
}

TEST(ServicesTerminationSignals, PreviousHandlersComeBack) {
    foreignSignals = 0;
    struct sigaction foreign {};
    foreign.sa_handler = foreignHandler;
    sigemptyset(&foreign.sa_mask);
    struct sigaction original {};
    ASSERT_EQ(::sigaction(SIGHUP, &foreign, &original), 0);
    {
        TerminationSignals termination;
        std::raise(SIGHUP);
        EXPECT_EQ(foreignSignals, 0);
    }
    std::raise(SIGHUP);
    EXPECT_EQ(foreignSignals, 1);
    ::sigaction(SIGHUP, &original, nullptr);

    // A new object installs itself again once the old one has gone.
    TerminationSignals again;
    QSignalSpy spy(&again, &TerminationSignals::terminationRequested);
    std::raise(SIGHUP);
    EXPECT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 5000));
}

} // namespace
} // namespace quendal::qt
