// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#include "rule_parser.h"

#include "rule_text.h"

#include <array>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace quendal::rules {
namespace {

// Reads the text of a rule file into a rule set, or into the first problem found. parseRuleSet
// cuts the text into lines and hands what is left of each without its comment to a RuleSetReader,
// which tells rules from keys. Rules go through a Cursor for their shape, then through readDays,
// readTimes and readCharge; keys go to readKey. Whatever cannot be read calls refuse, whose
// LineError unwinds to parseRuleSet and ends the reading. After the last line, finish checks that
// name and default were given and puts the default in front of the rules.
constexpr std::string_view kRuleShape = "eine Regel lautet on (TAGE) between (ZEITEN) use (PREIS, SEKUNDEN)";
constexpr std::string_view kChargeShape = "verlangt einen Preis und eine Dauer in Sekunden, etwa (0.12, 90)";
// With the two decimals this makes at most 14 digits, so hundredths stays far below the limit of
// std::int64_t. Leading zeros count too.
constexpr std::size_t kMaxIntegerDigits = 12;
constexpr int kMaxEasterOffsetDigits = 3;

// Ends the reading of the current line with a reason.
struct LineError {
    std::string reason;
};

[[noreturn]] void refuse(std::string reason) {
    throw LineError{std::move(reason)};
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    for (const char c : text) {
        if (!isDigit(c)) {
            return false;
        }
    }
    return !text.empty();
}

// Checks nothing itself: callers pass digits alone, and no more than three, so int cannot
// overflow.
int digitsValue(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// The lines of the text; a line ends at LF, CR LF or CR.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    // An empty line is kept, so that the line numbers stay right; a line end at the very end of
    // the text adds no further line.
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        lines.push_back(text.substr(0, end));
        // CR LF is taken in one step, or it would count as two lines. At a lone CR ending the
        // text, compare looks at one character and finds a difference.
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

std::string_view withoutQuotes(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// A decimal number as written in the files: an optional sign, digits, and a point with decimals.
struct Decimal {
    bool negative = false;
    std::int64_t hundredths = 0;
    bool finerThanHundredths = false; // a digit other than 0 after the second decimal

    // 0.001 has 0 hundredths but is not zero, which lets readCharge refuse it for its decimals and
    // not as a price of 0.
    bool isZero() const { return hundredths == 0 && !finerThanHundredths; }
};

// Works on digits and not on floating point, so 0.12 is exactly 12 hundredths. "5." and ".5" are
// numbers, "." and "+" are not. Further decimals are not rounded but flagged: 0.125 gives 12 with
// finerThanHundredths set.
Decimal readDecimal(std::string_view text) {
    Decimal number;
    std::string_view rest = text;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        number.negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const std::size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    if ((whole.empty() && decimals.empty()) || (!whole.empty() && !allDigits(whole)) ||
        (!decimals.empty() && !allDigits(decimals))) {
        refuse(quotedText(text) + " ist keine Zahl");
    }
    if (whole.size() > kMaxIntegerDigits) {
        refuse(quotedText(text) + " ist zu groß");
    }
    for (const char c : whole) {
        number.hundredths = number.hundredths * 10 + (c - '0');
    }
    // Two rounds whatever was written, a missing decimal counting as 0: "0.5" goes 0, 5, 50 and
    // "90" ends at 9000.
    for (std::size_t i = 0; i < 2; ++i) {
        number.hundredths = number.hundredths * 10 + (i < decimals.size() ? decimals[i] - '0' : 0);
    }
    for (std::size_t i = 2; i < decimals.size(); ++i) {
        number.finerThanHundredths = number.finerThanHundredths || decimals[i] != '0';
    }
    return number;
}

// Splits a list at its commas; each part without its blanks.
std::vector<std::string_view> listItems(std::string_view list) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    // Gives at least one part: an empty list yields one empty item, and "a,,b" has an empty one in
    // the middle, which readDayItem refuses.
    while (true) {
        const std::size_t comma = list.find(',', start);
        items.push_back(
            trimBlanks(list.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) {
            return items;
        }
        start = comma + 1;
    }
}

// "(price, seconds)": the charge of a default or a rule. A third value (a price after a call's length) is
// refused, as is a price of 0 or a duration of 0.
Charge readCharge(std::string_view values, std::string_view what) {
    const std::vector<std::string_view> parts = listItems(values);
    if (parts.size() == 3) {
        refuse("einen Preis nach der Dauer der Verbindung (dritter Wert in " + std::string(what) +
               ") kann Quendal nicht berechnen");
    }
    if (parts.size() != 2) {
        refuse(std::string(what) + " " + std::string(kChargeShape));
    }
    const Decimal price = readDecimal(parts[0]);
    const Decimal seconds = readDecimal(parts[1]);
    // -0 passes here and is refused as a price of 0 next.
    if (price.negative && !price.isZero()) {
        refuse("ein negativer Preis (" + printable(parts[0]) + ") kann nicht berechnet werden");
    }
    if (price.isZero()) {
        refuse("einen Preis von 0 kann Quendal nicht berechnen");
    }
    if (price.finerThanHundredths) {
        refuse("der Preis " + printable(parts[0]) + " hat mehr als zwei Nachkommastellen");
    }
    if (seconds.negative || seconds.isZero()) {
        refuse("die Dauer muss größer als 0 Sekunden sein, nicht " + printable(parts[1]));
    }
    if (seconds.finerThanHundredths) {
        refuse("die Dauer " + printable(parts[1]) + " ist genauer als eine Hundertstelsekunde");
    }
    // Both in hundredths: (0.12, 90) becomes 12 and 9000.
    return {price.hundredths, seconds.hundredths};
}

// The index is the weekday number that DayFacts uses, 0 for Sunday, so the order of the names must
// not change.
constexpr std::array<std::string_view, kDaysPerWeek> kWeekdayNames = {
    "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

std::optional<int> weekdayOf(std::string_view word) {
    for (std::size_t i = 0; i < kWeekdayNames.size(); ++i) {
        if (equalsWord(word, kWeekdayNames[i])) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

constexpr std::array<int, 12> kLongestMonths = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// MM/DD, one or two digits each; 02/29 counts, since it is a day of leap years.
std::optional<int> dateOf(std::string_view text) {
    // Without the form MM/DD the result is empty, and the caller may try something else; a date in
    // that form that does not exist, such as 02/30, ends the line at once.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view month = text.substr(0, slash);
    const std::string_view day = text.substr(slash + 1);
    if (!allDigits(month) || !allDigits(day) || month.size() > 2 || day.size() > 2) {
        return std::nullopt;
    }
    const int m = digitsValue(month);
    const int d = digitsValue(day);
    if (m < 1 || m > 12 || d < 1 || d > kLongestMonths[static_cast<std::size_t>(m - 1)]) {
        refuse("den Tag " + quotedText(text) + " gibt es nicht (MM/TT: Monat, dann Tag)");
    }
    return monthDay(m, d);
}

// easter, easter+N, easter-N (blanks allowed around the sign).
std::optional<int> easterOffsetOf(std::string_view text) {
    constexpr std::string_view kEaster = "easter";
    if (text.size() < kEaster.size() || !equalsWord(text.substr(0, kEaster.size()), kEaster)) {
        return std::nullopt;
    }
    std::string_view rest = trimBlanks(text.substr(kEaster.size()));
    if (rest.empty()) {
        return 0;
    }
    const char sign = rest.front();
    rest = trimBlanks(rest.substr(1));
    // "easter - 2" gives -2; "easter+" leaves no digits and "eastern" has n for a sign, so both
    // are refused.
    if ((sign != '+' && sign != '-') || !allDigits(rest) || rest.size() > kMaxEasterOffsetDigits) {
        refuse(quotedText(text) + ": nach easter folgt +N oder -N, N Tage");
    }
    return sign == '-' ? -digitsValue(rest) : digitsValue(rest);
}

[[noreturn]] void refuseDay(std::string_view text) {
    refuse(quotedText(text) + " ist kein Wochentag (monday … sunday), kein Datum MM/TT und nicht easter±N");
}

DayItem readDayItem(std::string_view text) {
    if (text.empty()) {
        refuse("leerer Eintrag in der Liste der Tage");
    }
    // The range comes first, since its two ends are then read as single days. "monday..friday"
    // gives 1 and 5; "friday..monday" keeps 5 and 1 in that order, since matching wraps. A lone
    // day is a range with equal ends.
    const std::size_t dots = text.find("..");
    if (dots != std::string_view::npos) {
        const std::string_view from = trimBlanks(text.substr(0, dots));
        const std::string_view to = trimBlanks(text.substr(dots + 2));
        if (const std::optional<int> first = weekdayOf(from)) {
            if (const std::optional<int> last = weekdayOf(to)) {
                return {DayItem::Kind::Weekdays, *first, *last};
            }
        } else if (const std::optional<int> firstDate = dateOf(from)) {
            if (const std::optional<int> lastDate = dateOf(to)) {
                return {DayItem::Kind::Dates, *firstDate, *lastDate};
            }
        }
        // Also reached when the two ends are of different kinds, or when one is an Easter day.
        refuse(quotedText(text) + ": ein Bereich reicht von Wochentag zu Wochentag oder von Datum zu Datum");
    }
    if (const std::optional<int> weekday = weekdayOf(text)) {
        return {DayItem::Kind::Weekdays, *weekday, *weekday};
    }
    if (const std::optional<int> date = dateOf(text)) {
        return {DayItem::Kind::Dates, *date, *date};
    }
    if (const std::optional<int> offset = easterOffsetOf(text)) {
        return {DayItem::Kind::Easter, *offset, *offset};
    }
    refuseDay(text);
}

std::vector<DayItem> readDays(std::string_view list) {
    std::vector<DayItem> days;
    // Must be asked before splitting, which would turn "()" into one empty item and a refusal. An
    // empty list stands for every day.
    if (trimBlanks(list).empty()) {
        return days;
    }
    for (const std::string_view item : listItems(list)) {
        days.push_back(readDayItem(item));
    }
    return days;
}

// H:MM or HH:MM, as a minute of the day.
int minuteOf(std::string_view text) {
    const std::size_t colon = text.find(':');
    const std::string_view hour = colon == std::string_view::npos ? text : text.substr(0, colon);
    const std::string_view minute =
        colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    // A missing colon leaves minute empty and fails here; the hour may have one digit, the minutes
    // need two.
    if (!allDigits(hour) || hour.size() > 2 || !allDigits(minute) || minute.size() != 2) {
        refuse(quotedText(text) + " ist keine Uhrzeit H:MM");
    }
    const int h = digitsValue(hour);
    const int m = digitsValue(minute);
    if (h > 23 || m > 59) {
        refuse("die Uhrzeit " + quotedText(text) + " gibt es nicht (der Tag endet um 23:59)");
    }
    return h * 60 + m;
}

std::optional<TimeRange> readTimes(std::string_view list) {
    const std::string_view text = trimBlanks(list);
    if (text.empty()) {
        return std::nullopt;
    }
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos) {
        refuse(quotedText(text) + " ist keine Zeitspanne H:MM..H:MM");
    }
    // The last minute is included, and it may be smaller than the first: 21:00..1:59 gives 1260
    // and 119, a range past midnight.
    return TimeRange{minuteOf(trimBlanks(text.substr(0, dots))), minuteOf(trimBlanks(text.substr(dots + 2)))};
}

// Reads a rule's line from left to right.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    // The keyword, followed by a blank, "(" or the end.
    void expectKeyword(std::string_view word) {
        skipBlanks();
        if (rest_.size() < word.size() || !equalsWord(rest_.substr(0, word.size()), word)) {
            refuse(std::string(kRuleShape));
        }
        rest_.remove_prefix(word.size());
        // Keeps a longer word such as "used" from passing as "use".
        if (!rest_.empty() && rest_.front() != ' ' && rest_.front() != '\t' && rest_.front() != '(') {
            refuse(std::string(kRuleShape));
        }
    }

    // What stands between "(" and the next ")".
    std::string_view expectParenthesized() {
        skipBlanks();
        const std::size_t close = rest_.find(')');
        // Emptiness is tested before front(), which needs a character. Brackets do not nest: the
        // first ")" closes.
        if (rest_.empty() || rest_.front() != '(' || close == std::string_view::npos) {
            refuse(std::string(kRuleShape));
        }
        const std::string_view inside = rest_.substr(1, close - 1);
        rest_.remove_prefix(close + 1);
        return inside;
    }

    void expectEnd() {
        skipBlanks();
        if (!rest_.empty()) {
            refuse("nach use (…) folgt nichts mehr, hier " + quotedText(rest_));
        }
    }

  private:
    void skipBlanks() { rest_ = trimBlanks(rest_); }

    // What has not been read yet, a view into the caller's text, which has to outlive the cursor.
    // Each expect call takes its part off the front, so the calls must follow the order of the
    // line.
    std::string_view rest_;
};

Rule readRule(std::string_view text, int line) {
    // The shape of the whole line is checked before any bracket's content, so a misplaced keyword
    // is reported ahead of a wrong day. The braces below evaluate from left to right, so days are
    // then refused before times and times before the charge.
    Cursor cursor(text);
    cursor.expectKeyword("on");
    const std::string_view days = cursor.expectParenthesized();
    cursor.expectKeyword("between");
    const std::string_view times = cursor.expectParenthesized();
    cursor.expectKeyword("use");
    const std::string_view charge = cursor.expectParenthesized();
    cursor.expectEnd();
    return {readDays(days), readTimes(times), readCharge(charge, "use"), line};
}

// "(" ... ")" as the whole value of a key.
std::string_view parenthesizedValue(std::string_view value, std::string_view key) {
    if (value.size() < 2 || value.front() != '(' || value.back() != ')') {
        refuse(std::string(key) + "= " + std::string(kChargeShape));
    }
    return value.substr(1, value.size() - 2);
}

// The character after "on" decides, so a key that merely begins with these letters is still read
// as a key. content comes trimmed, hence "on" alone is no rule.
bool startsRule(std::string_view content) {
    return content.size() > 2 && equalsWord(content.substr(0, 2), "on") &&
           (content[2] == ' ' || content[2] == '\t' || content[2] == '(');
}

// Reads the lines one by one into a rule set; remembers where each key stood, so that a key given twice is
// named with its first line.
class RuleSetReader {
  public:
    void readLine(std::string_view content, int line) {
        if (startsRule(content)) {
            set_.rules.push_back(readRule(content, line));
            return;
        }
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos) {
            refuse("weder eine Angabe (name=…) noch eine Regel (on … between … use …)");
        }
        readKey(trimBlanks(content.substr(0, equals)), trimBlanks(content.substr(equals + 1)), line);
    }

    ParsedRuleSet finish() {
        if (!keyLines_.contains("name")) {
            return {std::nullopt, {0, "es fehlt name=, der Name des Tarifbereichs"}};
        }
        if (!defaultRule_) {
            return {std::nullopt, {0, "es fehlt default=(PREIS, SEKUNDEN), der Preis, wo keine Regel gilt"}};
        }
        // default= may stand on any line, yet its rule is at index 0 of the result, with the
        // others after it in file order. set_ is then moved out, so finish can be called once
        // only.
        set_.rules.insert(set_.rules.begin(), *defaultRule_);
        return {std::move(set_), {}};
    }

  private:
    void readKey(std::string_view key, std::string_view value, int line) {
        static constexpr std::array<std::string_view, 8> kKeys = {
            "name",           "currency_symbol", "currency_position", "currency_digits",
            "per_connection", "minimum_costs",   "flat_init_costs",   "default"};
        // The spelling from kKeys, not the one in the file, so that messages, the comparisons
        // below and keyLines_ agree on one.
        std::string known;
        for (const std::string_view candidate : kKeys) {
            if (equalsWord(key, candidate)) {
                known = candidate;
            }
        }
        if (known.empty()) {
            refuse("unbekannte Angabe " + quotedText(std::string(key) + "="));
        }
        // emplace leaves an existing entry alone, so where still points to the first line of the
        // key.
        if (const auto [where, added] = keyLines_.emplace(known, line); !added) {
            refuse(known + "= steht schon in Zeile " + std::to_string(where->second));
        }
        if (known == "name") {
            set_.name = withoutQuotes(value);
            if (set_.name.empty()) {
                refuse("name= ohne Namen");
            }
        } else if (known == "currency_symbol") {
            set_.currency = withoutQuotes(value);
            set_.currencyLine = line;
        } else if (known == "currency_position") {
            // Only checked: the value does not enter the rule set. The same holds for
            // currency_digits.
            if (!equalsWord(value, "left") && !equalsWord(value, "right")) {
                refuse("currency_position= ist left oder right, nicht " + quotedText(value));
            }
        } else if (known == "currency_digits") {
            if (!allDigits(value) || value.size() > 2) {
                refuse("currency_digits= ist die Zahl der Nachkommastellen, nicht " + quotedText(value));
            }
        } else if (known == "per_connection" || known == "minimum_costs") {
            // Costs that add nothing are accepted: "0" and "0.00" pass, while 0.001 is refused,
            // since isZero looks past the second decimal.
            if (!readDecimal(value).isZero()) {
                refuse((known == "per_connection" ? "einen Preis je Verbindung (" : "Mindestkosten (") +
                       known + "=" + printable(value) + ") kann Quendal nicht berechnen");
            }
        } else if (known == "flat_init_costs") {
            readFlatInitialCosts(value);
        } else {
            // No days and no times: matchesDay and coversMinute then accept any day and minute.
            defaultRule_ =
                Rule{{}, std::nullopt, readCharge(parenthesizedValue(value, known), "default"), line};
        }
    }

    // A flat price for the first seconds of a call takes the place of every rule for that time; only one
    // that lasts 0 seconds changes nothing.
    static void readFlatInitialCosts(std::string_view value) {
        const std::vector<std::string_view> parts = listItems(parenthesizedValue(value, "flat_init_costs"));
        if (parts.size() != 2) {
            refuse("flat_init_costs= " + std::string(kChargeShape));
        }
        if (!readDecimal(parts[1]).isZero()) {
            refuse("einen Pauschalpreis am Anfang (flat_init_costs=) kann Quendal nicht berechnen");
        }
    }

    RuleSet set_;
    // Kept apart from set_.rules until finish, and empty as long as default= has not been read.
    std::optional<Rule> defaultRule_;
    std::map<std::string, int> keyLines_;
};

} // namespace

ParsedRuleSet parseRuleSet(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark would otherwise stand before the first line's content and keep it from being
    // recognised.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    RuleSetReader reader;
    int number = 0;
    for (const std::string_view line : linesOf(text)) {
        ++number;
        const std::string_view content = trimBlanks(line.substr(0, line.find('#')));
        if (content.empty()) {
            continue;
        }
        try {
            reader.readLine(content, number);
        } catch (const LineError& error) {
            // The first refused line ends the reading; the rules read so far are thrown away with
            // the reader.
            return {std::nullopt, {number, error.reason}};
        }
    }
    return reader.finish();
}

} // namespace quendal::rules
