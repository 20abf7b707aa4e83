// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference of the meter without windows in the whole-process benchmarks (docs/performance.md): a bare
// Qt Core program with one precise timer of 200 ms that does nothing, what any program on Qt's event loop
// with the meter's tick costs.

#include <QCoreApplication>
#include <QTimer>

namespace {

int ticks = 0;

// A function of its own, so that callgrind counts the ticks (tick_process.sh).
[[gnu::noinline]] void bareTick() {
    ++ticks;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(200);
    QObject::connect(&timer, &QTimer::timeout, [] { bareTick(); });
    timer.start();
    return QCoreApplication::exec();
}
