// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/qt_regional_settings.h"

#include "qt/qt_text.h"

#include <QTime>

namespace quendal::qt {

namespace {

// One field of a Qt date or time format: a run of the same letter outside quotes.
struct Field {
    QChar letter;
    qsizetype start = 0;
    qsizetype length = 0;
};

// The fields of a format in order; quoted literal text ('...', '' for a quote) is skipped.
QList<Field> fieldsOf(const QString& format) {
    // For "dd.MM.yy" this gives d at 0, M at 3 and y at 6, each of length 2.
    QList<Field> fields;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype end = format.indexOf(QLatin1Char('\''), i + 1);
            // An unclosed quote swallows the rest of the format. A doubled quote needs no case of
            // its own: outside quoted text it opens and closes at once, inside it ends one run and
            // starts the next.
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        // Letters beyond ASCII are passed over like punctuation. A run ends where the letter
        // changes, so "AP" gives two fields, A and P.
        if (c.isLetter() && c.unicode() < 0x80) {
            qsizetype j = i + 1;
            while (j < format.size() && format.at(j) == c) {
                ++j;
            }
            fields.append({c, i, j - i});
            i = j;
            continue;
        }
        ++i;
    }
    return fields;
}

// The first match wins. The pointer leads into the given list and is valid only while that list
// lives unchanged.
const Field* findField(const QList<Field>& fields, QLatin1Char lower, QLatin1Char upper) {
    for (const Field& field : fields) {
        if (field.letter == lower || field.letter == upper) {
            return &field;
        }
    }
    return nullptr;
}

// The separator between two fields: the first ASCII punctuation character between them, else a blank when
// the text between is blanks only; the fallback when it holds neither (a word of the language, for
// instance).
char separatorBetween(const QString& format, const Field& first, const Field& second, char fallback) {
    // The second field must start behind the first, or the length turns negative and the cut is
    // wrong.
    const QString between = format.mid(first.start + first.length, second.start - first.start - first.length);
    bool blank = false;
    bool word = false;
    for (const QChar c : between) {
        const char16_t code = c.unicode();
        if (code == u' ') {
            blank = true;
        } else if (code > 0x20 && code < 0x7f && code != u'\'' && !c.isLetterOrNumber()) {
            // Punctuation wins even after blanks or words: in "d. MMM" the text between is ". "
            // and gives '.'.
            return static_cast<char>(code);
        } else if (c.isLetterOrNumber()) {
            word = true;
        }
    }
    // A blank other than U+0020, such as a narrow no-break space, sets neither flag and so leads
    // to the fallback.
    return blank && !word ? ' ' : fallback;
}

void readDateFormat(const QString& format, platform::RegionalSettings& settings) {
    const QList<Field> fields = fieldsOf(format);
    QList<Field> dateFields;
    for (const Field& field : fields) {
        if (field.letter == QLatin1Char('d') || field.letter == QLatin1Char('M') ||
            field.letter == QLatin1Char('y')) {
            dateFields.append(field);
        }
    }
    // With fewer than two date fields nothing is changed, so the caller's defaults stay as a
    // whole.
    if (dateFields.size() < 2) {
        return;
    }
    // The first date field alone decides the order: "yyyy-MM-dd" starts with y and gives
    // YearMonthDay.
    const QChar first = dateFields.at(0).letter;
    using Order = platform::RegionalSettings::DateOrder;
    if (first == QLatin1Char('M')) {
        settings.dateOrder = Order::MonthDayYear;
    } else if (first == QLatin1Char('y')) {
        settings.dateOrder = Order::YearMonthDay;
    } else {
        settings.dateOrder = Order::DayMonthYear;
    }
    // Only the gap between the first two fields counts; the separator set so far is the fallback.
    settings.dateSeparator =
        separatorBetween(format, dateFields.at(0), dateFields.at(1), settings.dateSeparator);
    for (const Field& field : dateFields) {
        if (field.letter == QLatin1Char('d')) {
            // "d.M.yy" has runs of 1, 1 and 2 letters: no leading zeros and a two-digit year.
            settings.dayLeadingZero = field.length >= 2;
        } else if (field.letter == QLatin1Char('M')) {
            settings.monthLeadingZero = field.length >= 2;
        } else {
            settings.fourDigitYear = field.length >= 3;
        }
    }
}

void readTimeFormat(const QLocale& locale, const QString& format, platform::RegionalSettings& settings) {
    // The time-zone field ("t" and its longer forms) is no part of the conventions and is passed over.
    const QList<Field> fields = fieldsOf(format);
    const Field* hours = findField(fields, QLatin1Char('h'), QLatin1Char('H'));
    const Field* minutes = findField(fields, QLatin1Char('m'), QLatin1Char('m'));
    const Field* marker = findField(fields, QLatin1Char('a'), QLatin1Char('A'));
    if (hours != nullptr) {
        settings.hourLeadingZero = hours->length >= 2;
        // This check keeps the field order that separatorBetween() relies on.
        if (minutes != nullptr && minutes->start > hours->start) {
            settings.timeSeparator = separatorBetween(format, *hours, *minutes, settings.timeSeparator);
        }
    }
    // Set in either case, so a format without a marker switches the 12-hour clock off; the marker
    // texts then keep their defaults.
    settings.twelveHourClock = marker != nullptr;
    if (marker != nullptr) {
        // The marker as the format writes it ("AP" in capitals, "ap" in small letters).
        qsizetype length = marker->length;
        // In "h:mm:ss AP" the A stands at 8 with length 1; the P at 9 is a field of its own, so
        // the length is raised to 2 and the token becomes "AP".
        if (marker->start + length < format.size() &&
            (format.at(marker->start + length) == QLatin1Char('p') ||
             format.at(marker->start + length) == QLatin1Char('P'))) {
            ++length;
        }
        const QString token = format.mid(marker->start, length);
        // One time from each half of the day, formatted with the marker alone, yields the locale's
        // two marker texts.
        settings.amMarker = toStdString(locale.toString(QTime(1, 0), token));
        settings.pmMarker = toStdString(locale.toString(QTime(13, 0), token));
    }
}

platform::RegionalSettings settingsFromFormats(const QLocale& locale) {
    // Whatever the formats below do not tell stays German.
    platform::RegionalSettings settings = platform::RegionalSettings::german();
    readDateFormat(locale.dateFormat(QLocale::ShortFormat), settings);
    readTimeFormat(locale, locale.timeFormat(QLocale::LongFormat), settings);
    return settings;
}

} // namespace

platform::RegionalSettings regionalSettingsFrom(const QLocale& locale) {
    if (locale.language() == QLocale::C) {
        return settingsFromFormats(QLocale(QLocale::German, QLocale::Germany));
    }
    return settingsFromFormats(locale);
}

platform::RegionalSettings systemRegionalSettings() {
    const QString name = timeLocaleName(qgetenv("LC_ALL"), qgetenv("LC_TIME"), qgetenv("LANG"));
    // QLocale falls back to C for a name it does not know, so such a name gives the German
    // conventions too.
    if (QLocale(name).language() == QLocale::C) {
        return settingsFromFormats(QLocale(QLocale::German, QLocale::Germany));
    }
    // Not through regionalSettingsFrom(): its language test would see the language of the messages
    // and could give German formats although LC_TIME names another locale.
    return settingsFromFormats(QLocale::system());
}

QString timeLocaleName(const QByteArray& lcAll, const QByteArray& lcTime, const QByteArray& lang) {
    // An unset variable arrives as an empty array and counts like an empty one: with LC_ALL empty,
    // LC_TIME "en_US.UTF-8" wins over any LANG.
    for (const QByteArray* value : {&lcAll, &lcTime, &lang}) {
        if (!value->isEmpty()) {
            return QString::fromLocal8Bit(*value);
        }
    }
    return QStringLiteral("C");
}

} // namespace quendal::qt
