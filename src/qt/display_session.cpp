// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/display_session.h"

#include "core/exit_status.h"
#include "platform/standard_error.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>
#include <QList>

namespace quendal::qt {
namespace {

// Starts the Qt application on a display, or says in German why that fails. openDisplaySession()
// first checks the environment, then creates the application while holdMessage() collects Qt's
// messages, and passes these on afterwards. A fatal message meanwhile ends the process with a
// reason derived from the same environment variables.
constexpr const char* kNeedsDesktop = " Quendal braucht eine grafische Desktop-Sitzung.";
constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";
constexpr const char* kWaylandLimits =
    "Quendal zeichnet seine Fenster über Wayland: Hier kann es sie weder im Vordergrund halten noch an ihren "
    "gespeicherten Platz stellen, und das Auswahlfenster kann die Tastatur an sich ziehen. Der gespeicherte "
    "Platz bleibt für die nächste Sitzung erhalten. Über XWayland (DISPLAY gesetzt, QT_QPA_PLATFORM nicht "
    "gesetzt) gelingt das alles.";

// An unset variable and an empty one both give an empty string.
std::string environment(const char* name) {
    return qEnvironmentVariable(name).toStdString();
}

// Compares prefixes, so that variants such as wayland-egl count too.
bool isDisplayPlatform(const QByteArray& name) {
    return name.startsWith("xcb") || name.startsWith("wayland");
}

bool isWaylandPlatform(const QString& name) {
    return name.startsWith(QLatin1String("wayland"));
}

// Whether the platform Qt will choose draws on a display: without QT_QPA_PLATFORM it is xcb or wayland.
bool needsDisplay() {
    const QByteArray platforms = qgetenv(kPlatformVariable);
    if (platforms.isEmpty()) {
        return true;
    }
    // One display platform in the list is enough: "offscreen; xcb" splits into "offscreen" and "
    // xcb", and the second matches once trimmed.
    for (const QByteArray& name : platforms.split(';')) {
        if (isDisplayPlatform(name.trimmed())) {
            return true;
        }
    }
    return false;
}

bool displayNamed() {
    return !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty();
}

std::string noDisplayNamed() {
    return std::string("Keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.") + kNeedsDesktop;
}

// Why Qt could not start its platform.
std::string platformFailure() {
    if (!needsDisplay()) {
        return "Die Qt-Plattform „" + environment(kPlatformVariable) + "“ lässt sich nicht starten.";
    }
    // DISPLAY is named before WAYLAND_DISPLAY, in the order in which "xcb;wayland" is tried.
    if (const std::string display = environment("DISPLAY"); !display.empty()) {
        return "Die Anzeige „" + display + "“ lässt sich nicht öffnen." + kNeedsDesktop;
    }
    if (const std::string wayland = environment("WAYLAND_DISPLAY"); !wayland.empty()) {
        return "Die Wayland-Anzeige „" + wayland + "“ lässt sich nicht öffnen." + kNeedsDesktop;
    }
    return noDisplayNamed();
}

// Owns copies of its texts, since the message context is not to be relied on after the handler
// returns.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt's message handler is a plain function without user data, so the list is reached through a
// static.
std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> messages;
    return messages;
}

// While the application object is being made: Qt's fatal message ends the process with the German
// reason; every other message waits.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        platform::writeStandardError(platformFailure());
        // Ends at once, without destructors or exit handlers, as the application object is only
        // half made; returning would let Qt abort.
        std::_Exit(core::kExitCannotStart);
    }
    heldMessages().push_back(
        {type, QByteArray(context.category != nullptr ? context.category : "default"), text});
}

void passOnHeldMessages() {
    for (const HeldMessage& held : heldMessages()) {
        const QMessageLogger logger(nullptr, 0, nullptr, held.category.constData());
        switch (held.type) {
        case QtDebugMsg:
            // The text goes in as an argument, so that a percent sign in it is not read as a
            // format.
            logger.debug("%s", qUtf8Printable(held.text));
            break;
        case QtInfoMsg:
            logger.info("%s", qUtf8Printable(held.text));
            break;
        case QtWarningMsg:
            logger.warning("%s", qUtf8Printable(held.text));
            break;
        // Critical messages come here; fatal ones were never held.
        default:
            logger.critical("%s", qUtf8Printable(held.text));
            break;
        }
    }
    heldMessages().clear();
}

// Makes the application object on the platforms chosenPlatforms() names. The choice is made through
// QT_QPA_PLATFORM, which Qt reads only here; the variable is put back afterwards, so that the programs
// Quendal starts (the editor, the browser) choose their own platform.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
    const std::string platforms = chosenPlatforms(environment(kPlatformVariable), environment("DISPLAY"));
    if (platforms.empty()) {
        return std::make_unique<QApplication>(argc, argv);
    }
    qputenv(kPlatformVariable, QByteArray::fromStdString(platforms));
    auto application = std::make_unique<QApplication>(argc, argv);
    // Removing the variable restores the user's state, as a platform is chosen only where it was
    // unset or empty.
    qunsetenv(kPlatformVariable);
    return application;
}

} // namespace

// With no user choice and display ":0" the result is "xcb;wayland"; with "offscreen" chosen, or no
// display, it is empty.
std::string chosenPlatforms(std::string_view userChoice, std::string_view display) {
    if (!userChoice.empty() || display.empty()) {
        return "";
    }
    return "xcb;wayland";
}

// Goes by the platform Qt really started, so it needs the application object to exist.
bool windowSystemTellsPlaces() {
    return !isWaylandPlatform(QGuiApplication::platformName());
}

std::unique_ptr<QApplication> openDisplaySession(int& argc, char** argv) {
    if (needsDisplay() && !displayNamed()) {
        platform::writeStandardError(noDisplayNamed());
        return nullptr;
    }
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = makeApplication(argc, argv);
    // The earlier handler must be back before the messages are passed on; otherwise holdMessage()
    // would append to the list being walked.
    qInstallMessageHandler(previous);
    passOnHeldMessages();
    // Asked only now, because Qt may have fallen back from xcb to Wayland.
    if (isWaylandPlatform(QGuiApplication::platformName())) {
        platform::writeStandardError(kWaylandLimits);
    }
    return application;
}

} // namespace quendal::qt
