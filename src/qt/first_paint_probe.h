// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For the benchmarks of the whole process only (bench/startup_process_bench.cpp, docs/performance.md):
// with QUENDAL_FIRST_PAINT=FILE in the environment, the program writes the reading of the monotonic clock
// (CLOCK_MONOTONIC, in nanoseconds, as a decimal line) into FILE once the cost window has been painted
// for the first time, and then closes as a termination signal closes it, so that the benchmark sees the
// start to the first paint and the close to the exit of one run. Without the variable (as always outside
// the benchmarks) it does nothing.

#include <functional>

class QWidget;

namespace quendal::qt {

inline constexpr const char* kFirstPaintVariable = "QUENDAL_FIRST_PAINT";

// Watches `window` when the variable is set; `close` is called once, from the event loop, after the
// window's first paint.
void watchFirstPaint(QWidget& window, std::function<void()> close);

// The monotonic clock's reading, written to the variable's file; false when the file cannot be written.
bool writeFirstPaintMoment(const char* file);

} // namespace quendal::qt
