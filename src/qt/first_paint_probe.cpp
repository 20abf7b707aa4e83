// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/first_paint_probe.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace quendal::qt {
namespace {

// Waits for the first paint event of the window; the close follows from the event loop, once the paint
// (and the flush of the window's picture that ends it) has been done.
class FirstPaintWatch final : public QObject {
  public:
    FirstPaintWatch(QWidget& window, std::string file, std::function<void()> close)
        : QObject(&window), file_(std::move(file)), close_(std::move(close)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                if (!writeFirstPaintMoment(file_.c_str())) {
                    std::fprintf(stderr, "quendal: Kann nicht nach %s schreiben\n", file_.c_str());
                }
                close_();
            });
        }
        return false;
    }

  private:
    std::string file_;
    std::function<void()> close_;
    bool seen_ = false;
};

} // namespace

void watchFirstPaint(QWidget& window, std::function<void()> close) {
    const char* file = std::getenv(kFirstPaintVariable);
    if (file == nullptr || *file == '\0') {
        return;
    }
    new FirstPaintWatch(window, file, std::move(close)); // owned by the window
}

bool writeFirstPaintMoment(const char* file) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    std::FILE* out = std::fopen(file, "we");
    if (out == nullptr) {
        return false;
    }
    const long long nanoseconds = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    const bool written = std::fprintf(out, "%lld\n", nanoseconds) > 0;
    return std::fclose(out) == 0 && written;
}

} // namespace quendal::qt
