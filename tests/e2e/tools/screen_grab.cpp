// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a rectangle of the X screen as a PNG, as the user sees it (window frames included):
//   screen_grab FILE X Y WIDTH HEIGHT
// The end-to-end tests use it under Xvfb for the screenshots of the documentation.

#include <cstdio>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStringList>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 6) {
        std::fputs("Aufruf: screen_grab DATEI X Y BREITE HÖHE\n", stderr);
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        std::fputs("screen_grab: kein Bildschirm\n", stderr);
        return 1;
    }
    const QPixmap picture = screen->grabWindow(0, arguments[2].toInt(), arguments[3].toInt(),
                                               arguments[4].toInt(), arguments[5].toInt());
    if (picture.isNull() || !picture.save(arguments[1], "PNG")) {
        std::fprintf(stderr, "screen_grab: %s kann nicht geschrieben werden\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
