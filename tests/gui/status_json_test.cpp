// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The JSON object of quendal --status read by Qt's JSON parser: every text reaches a script as it stands,
// whatever characters it holds.

#include "core/meter_status.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace quendal::core {
namespace {

TEST(StatusJson, ReadsBackWithEveryTextAndFigure) {
    MeterStatus status;
    status.state = MeterStatus::State::Online;
    status.onlineSeconds = 90061;
    // Hundredths of the currency: 123456 becomes the text "1234,56", while the number itself is
    // passed on unchanged.
    status.amount = 123456;
    status.currency = "€uro";
    status.nextUnitSeconds = 45;
    // Also in hundredths, here of a second: 2150 reads back as 21.5.
    status.unitLength = 2150;
    status.tariffArea = "Fern \"B\" \\ C/D\ttab\r\nneu";
    // JSON forbids bare control characters below 0x20 in a string, so these two come back only if
    // they were written as escapes.
    status.tariffTime = std::string("Nacht\x01\x1F") + "\u2028";
    status.destination = "Müller, Köln";
    status.total = -138;
    status.since = "01.12.26";
    status.sinceDate = CalendarDate{2026, 12, 1};

    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(statusJson(status)), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject object = document.object();
    // Equals the number of members checked below, so a member added to the object fails here until
    // it gets a check of its own.
    EXPECT_EQ(object.size(), 15);
    EXPECT_EQ(object["state"].toString(), "online");
    EXPECT_EQ(object["online_seconds"].toInteger(), 90061);
    EXPECT_EQ(object["amount"].toInteger(), 123456);
    EXPECT_EQ(object["amount_text"].toString(), "1234,56");
    EXPECT_EQ(object["currency"].toString(), QString::fromUtf8("€uro"));
    EXPECT_EQ(object["next_unit_seconds"].toInteger(), 45);
    EXPECT_EQ(object["unit_seconds"].toDouble(), 21.5);
    // The status sets no selection. isNull() is false for a missing member, so the key must be
    // present with the value null.
    EXPECT_TRUE(object["selection_seconds"].isNull());
    EXPECT_EQ(object["tariff_area"].toString().toStdString(), status.tariffArea);
    EXPECT_EQ(object["tariff_time"].toString().toStdString(), status.tariffTime);
    EXPECT_EQ(object["destination"].toString().toStdString(), status.destination);
    EXPECT_EQ(object["total"].toInteger(), -138);
    // The sign stays in front although the whole part is only 1.
    EXPECT_EQ(object["total_text"].toString(), "-1,38");
    // Comes from sinceDate in ISO order, while since_text repeats the text in since.
    EXPECT_EQ(object["since"].toString(), "2026-12-01");
    EXPECT_EQ(object["since_text"].toString(), "01.12.26");
}

} // namespace
} // namespace quendal::core
