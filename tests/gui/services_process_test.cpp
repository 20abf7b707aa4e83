// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The process under Qt: work for the event loop runs after the handler that handed it on, and not at all
// once the process object has gone.

#include "qt/qt_process.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QTest>

namespace quendal::qt {
namespace {

TEST(ServicesProcess, WorkRunsFromTheEventLoopAfterTheHandler) {
    QtProcess process;
    std::vector<int> order;
    process.runLater([&] {
        process.runLater([&] { order.push_back(2); });
        order.push_back(1);
    });
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() == 2; }, 5000));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(ServicesProcess, WorkLeftWhenTheProcessObjectGoesIsDropped) {
    bool ran = false;
    {
        QtProcess process;
        process.runLater([&] { ran = true; });
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

TEST(ServicesProcess, ErrorsAreOneLineOnStandardError) {
    QtProcess process;
    ::testing::internal::CaptureStderr();
    process.reportError("Kann nicht nach /x/quendal.INI schreiben");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quendal: Kann nicht nach /x/quendal.INI schreiben\n");
}

} // namespace
} // namespace quendal::qt
