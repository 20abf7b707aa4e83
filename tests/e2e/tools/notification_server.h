// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The notification service of tools/notification_server.cpp.

#include <utility>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Answers desktop notification calls through its public slots, which the bus registration exports
// under the interface named in Q_CLASSINFO. Notify writes to the file given at construction and
// counts lastId_ up before returning it, so new ids start at 1 and 0 stays free for "replaces
// nothing".
class NotificationServer final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public:
    explicit NotificationServer(QString record) : record_(std::move(record)) {}

  public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& /*actions*/, const QVariantMap& /*hints*/,
                int expireTimeout);
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    void CloseNotification(uint /*id*/) {}
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion);

  private:
    QString record_;
    uint lastId_ = 0;
};
