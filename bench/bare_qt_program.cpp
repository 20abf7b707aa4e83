// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference of the whole-process benchmarks (docs/performance.md): a bare Qt Widgets program with one
// small window of one label and one precise timer of 200 ms that does nothing, what any Qt program with
// the program's tick costs. It takes QUENDAL_FIRST_PAINT as the program does (qt/first_paint_probe.h):
// the moment of its first paint into that file, then it ends. "--tick-text" makes each tick set the
// label's text, as the program's remaining time and duration change.

#include "qt/first_paint_probe.h"

#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

int ticks = 0;

// A function of its own, so that callgrind counts the ticks (tick_process.sh).
[[gnu::noinline]] void bareTick(QLabel* label) {
    ++ticks;
    if (label != nullptr) {
        label->setText(QString::number(ticks));
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool tickText = argc > 1 && std::strcmp(argv[1], "--tick-text") == 0;
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("0,00");
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel("0,00", &window);
    layout->addWidget(label);
    window.resize(200, 60);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(200);
    QObject::connect(&timer, &QTimer::timeout, [label, tickText] { bareTick(tickText ? label : nullptr); });
    timer.start();
    quendal::qt::watchFirstPaint(window, [] { QApplication::quit(); });
    window.show();
    return QApplication::exec();
}
