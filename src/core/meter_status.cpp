// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/meter_status.h"

#include "base/text.h"
#include "core/user_date.h"
#include "store/iso_date.h"
#include "ui/display_format.h"

#include <algorithm>
#include <cstdio>

namespace quendal::core {
namespace {

// "00:12:34": hours of at least two digits, not cut at a day.
std::string hoursMinutesSeconds(std::int64_t seconds) {
    // Only minutes and seconds wrap at 60; the hours take all the rest: 90061 seconds give
    // "25:01:01".
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

// "00:45" below one hour, "01:00:00" from one hour on.
std::string minutesSeconds(std::int64_t seconds) {
    if (seconds >= 3600) {
        return hoursMinutesSeconds(seconds);
    }
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

// A text of the library or the settings file as it may stand in the one line a panel reads: bytes that
// are not UTF-8 taken as Windows-1252 (as in the JSON), and every control character a blank, so that
// neither a line break nor an escape sequence reaches the panel or the terminal.
std::string lineText(std::string_view text) {
    // Decoding comes first, so that the replacement works on the UTF-8 text that is printed, not
    // on the raw bytes.
    return replaceControlCharacters(decodeExternalText(text));
}

// The currency and the amount right-aligned behind it: "DM   1,44", "DM  12,60".
std::string money(std::string_view currency, std::int32_t amount) {
    std::string text = ui::formatAmount(amount);
    if (currency.empty()) {
        return text;
    }
    // Six places hold amounts up to "999,99": "1,44" gets two blanks, and with the separating one
    // it stands three behind the currency. A longer amount is not cut but makes the line wider.
    // Without a currency the function has already returned, and the amount goes out unpadded.
    if (text.size() < 6) {
        text.insert(0, 6 - text.size(), ' ');
    }
    return lineText(currency) + " " + text;
}

// Appends the text with its quotes. Line breaks and other control characters survive as escapes
// here, where lineText turns them into blanks, so a script gets the text unaltered after parsing.
void appendJsonString(std::string& json, std::string_view text) {
    const std::string utf8 = decodeExternalText(text);
    json += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                json += escape;
            } else {
                json += c;
            }
        }
    }
    json += '"';
}

// An absent number becomes null, so that a reader can tell it from a real 0, such as a unit that
// is due.
template <typename Number> void appendJsonNumber(std::string& json, const std::optional<Number>& number) {
    json += number ? std::to_string(*number) : "null";
}

// Hundredths of a second as seconds: 300 gives 3, 2150 gives 21.5, 5 gives 0.05.
std::string secondsOfHundredths(std::int16_t hundredths) {
    std::string text = std::to_string(hundredths / 100);
    const int rest = hundredths % 100;
    if (rest != 0) {
        // A rest of 50 ends in 0 and shortens to ".5"; a rest of 5 needs its leading zero, ".05".
        // Working on integers keeps out rounding and a locale's decimal comma, which JSON does not
        // allow.
        text += rest % 10 == 0 ? "." + std::to_string(rest / 10) : "." + twoDigits(rest);
    }
    return text;
}

const char* stateName(MeterStatus::State state) {
    switch (state) {
    case MeterStatus::State::Online:
        return "online";
    case MeterStatus::State::Selection:
        return "selection";
    case MeterStatus::State::Offline:
        break;
    }
    return "offline";
}

} // namespace

// Fills the status in stages: first what holds in every state, then the connection's length, then
// what belongs to the selection or to charging. Each early return leaves the later fields at their
// defaults, which is how they tell that they do not apply.
MeterStatus meterStatus(const MeterState& meter, Moment now, const TariffFacts& tariff,
                        const platform::RegionalSettings& regional) {
    MeterStatus status;
    status.currency = meter.currencyDesc;
    // Copied, because the views may point to strings that end before the status does, as those in
    // meterStatusNow do.
    status.tariffArea = std::string(tariff.areaDesc);
    status.tariffTime = std::string(tariff.timeDesc);
    status.total = meter.totalAmount;
    status.since = meter.sinceText;
    status.sinceDate = sinceDate(meter.sinceText, regional);
    if (tariff.unitLength > 0) {
        status.unitLength = tariff.unitLength;
    }
    if (!meter.online) {
        return status;
    }
    // Set before the selection is looked at, so the seconds count during it too. 59.9 seconds give
    // 59, and a start later than `now` gives 0.
    status.onlineSeconds =
        std::max<std::int64_t>(0, std::chrono::floor<std::chrono::seconds>(now - meter.startTime).count());
    if (meter.selectionPending) {
        status.state = MeterStatus::State::Selection;
        // As the OK button counts down: the whole seconds left plus one; a deadline passed is no time left.
        status.selectionSeconds = timeOfDayOf(meter.selectionDeadline - now).second + 1;
        return status;
    }
    status.state = MeterStatus::State::Online;
    status.amount = meter.currentAmount;
    status.destination = std::string(trimBlanks(meter.targetText));
    // While the unit clock is held there is no next unit to count down to: the field stays empty,
    // since 0 would mean that one is due.
    if (!meter.unitClockHeld) {
        const Duration left = meter.nextUnitTime - now;
        // A unit due or overdue is caught here, as the count shown adds one to the whole seconds
        // left and would not reach 0.
        status.nextUnitSeconds = left > Duration::zero() ? secondsLeftShown(left) : 0;
    }
    return status;
}

std::string statusLine(const MeterStatus& status) {
    switch (status.state) {
    case MeterStatus::State::Selection:
        // meterStatus sets the seconds whenever it reports a selection; the 0 serves a status
        // filled in some other way.
        return "Auswahl  noch " + std::to_string(status.selectionSeconds.value_or(0)) + " Sek.";
    case MeterStatus::State::Online: {
        std::string line = "Online " + hoursMinutesSeconds(status.onlineSeconds) + "  " +
                           money(status.currency, status.amount);
        // Each optional part brings its own two leading blanks, so one left out leaves no gap and
        // no blank at the end.
        if (status.nextUnitSeconds) {
            line += "  nächste Einheit in " + minutesSeconds(*status.nextUnitSeconds);
        }
        if (!status.tariffArea.empty()) {
            line += "  " + lineText(status.tariffArea);
        }
        return line;
    }
    case MeterStatus::State::Offline:
        break;
    }
    std::string line = "Offline  Gesamt " + money(status.currency, status.total);
    if (!status.since.empty()) {
        line += " seit " + lineText(status.since);
    }
    return line;
}

// Built by hand in a fixed order. Numbers go in bare, while each text from the status passes
// through appendJsonString, without which a quote in a tariff name would end the string early.
std::string statusJson(const MeterStatus& status) {
    std::string json = "{\"state\":\"";
    json += stateName(status.state);
    json += "\",\"online_seconds\":" + std::to_string(status.onlineSeconds);
    json += ",\"amount\":" + std::to_string(status.amount);
    json += ",\"amount_text\":";
    // Formatted without money(), so the text has neither padding nor currency.
    appendJsonString(json, ui::formatAmount(status.amount));
    json += ",\"currency\":";
    appendJsonString(json, status.currency);
    json += ",\"next_unit_seconds\":";
    appendJsonNumber(json, status.nextUnitSeconds);
    json += ",\"unit_seconds\":";
    // Held in hundredths but told in seconds: 2150 comes out as 21.5.
    json += status.unitLength ? secondsOfHundredths(*status.unitLength) : "null";
    json += ",\"selection_seconds\":";
    appendJsonNumber(json, status.selectionSeconds);
    json += ",\"tariff_area\":";
    appendJsonString(json, status.tariffArea);
    json += ",\"tariff_time\":";
    appendJsonString(json, status.tariffTime);
    json += ",\"destination\":";
    appendJsonString(json, status.destination);
    json += ",\"total\":" + std::to_string(status.total);
    json += ",\"total_text\":";
    appendJsonString(json, ui::formatAmount(status.total));
    json += ",\"since\":";
    if (status.sinceDate) {
        appendJsonString(json, store::formatIsoDate(*status.sinceDate));
    } else {
        json += "null";
    }
    json += ",\"since_text\":";
    appendJsonString(json, status.since);
    json += "}";
    return json;
}

} // namespace quendal::core
