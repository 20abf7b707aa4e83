// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A notification service of the tests' own on the session bus: it takes the name
// org.freedesktop.Notifications (unless started with --without-name, a bus without a service), answers
// Notify with an id (the one to replace, or a new one) and appends every notification to the record
// file, one line each: replaces_id, app_name, app_icon, summary, body and expire_timeout, separated by
// tabs. Once it serves, it writes its process id and the bus's address to the ready file.
//
//     notification_server READY_FILE RECORD_FILE [--without-name]

#include "notification_server.h"

#include <cstdio>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

uint NotificationServer::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                                const QString& summary, const QString& body, const QStringList& /*actions*/,
                                const QVariantMap& /*hints*/, int expireTimeout) {
    QFile file(record_);
    if (file.open(QIODevice::Append | QIODevice::WriteOnly)) {
        const QStringList fields{QString::number(replacesId),   appName, appIcon, summary, body,
                                 QString::number(expireTimeout)};
        file.write((fields.join('\t') + '\n').toUtf8());
    }
    return replacesId != 0 ? replacesId : ++lastId_;
}

QString NotificationServer::GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
    vendor = QStringLiteral("Quendal tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("notification_server");
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("notification_server READY_FILE RECORD_FILE [--without-name]\n", stderr);
        return 2;
    }
    NotificationServer server(arguments[2]);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fputs("no session bus\n", stderr);
        return 1;
    }
    if (!arguments.contains(QStringLiteral("--without-name"))) {
        if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                QDBusConnection::ExportAllSlots) ||
            !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
            std::fputs("cannot take the name org.freedesktop.Notifications\n", stderr);
            return 1;
        }
    }
    QSaveFile ready(arguments[1]);
    if (!ready.open(QIODevice::WriteOnly)) {
        return 1;
    }
    ready.write(QByteArray::number(::getpid()) + '\n' + qgetenv("DBUS_SESSION_BUS_ADDRESS") + '\n');
    if (!ready.commit()) {
        return 1;
    }
    return QCoreApplication::exec();
}
