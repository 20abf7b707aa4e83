// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace quendal {
namespace {

// Length of the UTF-8 sequence that starts at text[i], or 0 when no valid sequence starts there.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    // i must lie inside the text: the lead byte is read before any bounds check.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t minimum = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        return 1;
    }
    // The lead byte's high bits tell the length and its low bits begin the code point. minimum is
    // the smallest value that needs this length, kept for the check after the loop.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused here; the loop below would otherwise
    // read past the view.
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Well-formed bits are not enough. C0 80 decodes to 0, below the two-byte minimum of 0x80, and
    // is refused as overlong; ED A0 80 decodes to 0xD800, a surrogate, and is refused too.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Steps over one character: a valid sequence, or a single byte.
std::size_t characterLength(std::string_view text, std::size_t i) {
    const std::size_t length = sequenceLength(text, i);
    // Never 0, so a loop that advances by this length always ends.
    return length == 0 ? 1 : length;
}

// Decodes the character at text[i]; a byte that starts no valid sequence decodes as itself.
char32_t decodeAt(std::string_view text, std::size_t i, std::size_t& length) {
    length = sequenceLength(text, i);
    const auto lead = static_cast<unsigned char>(text[i]);
    // ASCII and stray bytes both leave with length 1, so a caller cannot tell them apart: a stray
    // 0xE9 comes back as U+00E9. Whoever must keep stray bytes asks sequenceLength first, as
    // mapCharacters does.
    if (length <= 1) {
        length = 1;
        return lead;
    }
    char32_t cp = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < length; ++k) {
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    return cp;
}

// Writes six bits per continuation byte, the highest bits first: U+20AC becomes E2 82 AC. The code
// point is not checked, so a surrogate would be encoded as it stands.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Windows-1252 0x80 to 0x9F; the five unassigned bytes keep their C1 code points.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Maps one code point to one code point by ranges, without a locale: ASCII, Latin-1, Latin
// Extended-A, and basic Greek and Cyrillic. Anything else is returned unchanged. A range changed
// here usually needs its counterpart changed in upperOf.
char32_t lowerOf(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') {
        return cp + 32;
    }
    if (cp < 0xC0) {
        return cp;
    }
    if (cp <= 0xDE) {
        // 0xD7 is the multiplication sign, which sits among the Latin-1 capitals without being a
        // letter.
        return cp == 0xD7 ? cp : cp + 32;
    }
    if (cp >= 0x100 && cp <= 0x17F) {
        if (cp == 0x130) {
            return 'i';
        }
        if (cp == 0x178) {
            return 0xFF;
        }
        // Capitals and small letters alternate in this block, but the parity of the capitals
        // changes: U+0141 is odd and gives U+0142, U+0160 is even and gives U+0161. U+0138 and
        // U+0149 have no partner here and fall outside both ranges.
        const bool oddUpper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
        const bool evenUpper = (cp <= 0x137 && cp != 0x131) || (cp >= 0x14A && cp <= 0x177);
        if (oddUpper && cp % 2 == 1) {
            return cp + 1;
        }
        if (evenUpper && cp % 2 == 0) {
            return cp + 1;
        }
        return cp;
    }
    // U+03A2 is an unassigned gap in the row of Greek capitals.
    if (cp >= 0x391 && cp <= 0x3A9 && cp != 0x3A2) {
        return cp + 32;
    }
    if (cp >= 0x410 && cp <= 0x42F) {
        return cp + 32;
    }
    // These Cyrillic capitals stand 80 places before their small letters, not 32: U+0401 gives
    // U+0451.
    if (cp >= 0x400 && cp <= 0x40F) {
        return cp + 80;
    }
    return cp;
}

// Not a full inverse of lowerOf: U+00DF has no single capital in these ranges and stays as it is,
// and U+0131 becomes a plain I, which lowerOf turns into i.
char32_t upperOf(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') {
        return cp - 32;
    }
    if (cp < 0xE0) {
        return cp;
    }
    if (cp <= 0xFE) {
        return cp == 0xF7 ? cp : cp - 32;
    }
    // The capital of U+00FF lies outside Latin-1, so the distance of 32 does not hold for it.
    if (cp == 0xFF) {
        return 0x178;
    }
    if (cp >= 0x100 && cp <= 0x17F) {
        if (cp == 0x131) {
            return 'I';
        }
        const bool evenLower = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
        const bool oddLower = (cp <= 0x137 && cp != 0x131) || (cp >= 0x14A && cp <= 0x177);
        if (evenLower && cp % 2 == 0) {
            return cp - 1;
        }
        if (oddLower && cp % 2 == 1) {
            return cp - 1;
        }
        return cp;
    }
    // U+03C2, the final sigma, is left alone, since 32 places before it lies the unassigned
    // U+03A2.
    if (cp >= 0x3B1 && cp <= 0x3C9 && cp != 0x3C2) {
        return cp - 32;
    }
    if (cp >= 0x430 && cp <= 0x44F) {
        return cp - 32;
    }
    if (cp >= 0x450 && cp <= 0x45F) {
        return cp - 80;
    }
    return cp;
}

// Rewrites each valid character through map. The map must take ASCII to ASCII, because that branch
// stores the result in a single char; lowerOf and upperOf both do.
template <typename Map> std::string mapCharacters(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char>(map(byte));
            ++i;
            continue;
        }
        // Asked before decoding, because decodeAt would read a stray 0xC4 as U+00C4 and the append
        // would then write two bytes for one.
        const std::size_t length = sequenceLength(text, i);
        if (length == 0) {
            out += text[i]; // a stray byte stays as it is
            ++i;
            continue;
        }
        std::size_t decoded = 0;
        appendUtf8(out, map(decodeAt(text, i, decoded)));
        i += length;
    }
    return out;
}

// The primary collation key of one lower-case character: its base letter(s) without accents.
void appendBaseLetters(std::u32string& key, char32_t cp) {
    // Indexed by cp - 0xE0. A '\0' marks a character without a single base letter: it is either
    // spelled out in the branches below or, like the division sign U+00F7, enters the key
    // unchanged.
    static constexpr char kLatin1Base[] = "aaaaaa\0ceeeeiiii\0nooooo\0ouuuuy\0y"; // U+00E0 to U+00FF
    if (cp == 0xDF) {
        key += U"ss";
    } else if (cp == 0xE6) {
        key += U"ae";
    } else if (cp == 0xFE) {
        key += U"th";
    } else if (cp == 0xF0) {
        key += U'd';
    } else if (cp == 0xF8) {
        key += U'o';
    } else if (cp >= 0xE0 && cp <= 0xFF && kLatin1Base[cp - 0xE0] != '\0') {
        key += static_cast<char32_t>(kLatin1Base[cp - 0xE0]);
    } else {
        key += cp;
    }
}

std::u32string collationKey(std::string_view text) {
    std::u32string key;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const char32_t cp = decodeAt(text, i, length);
        // Lower case has to come first, because appendBaseLetters knows the accented letters only
        // in their small form. "Ärzte" gives "arzte" and "Straße" gives "strasse".
        appendBaseLetters(key, lowerOf(cp));
        i += length;
    }
    return key;
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

// Counts code points, not bytes: "März" has 4 in 5 bytes. A stray byte counts as one.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += characterLength(text, i)) {
        ++count;
    }
    return count;
}

std::string twoDigits(long long value) {
    std::string text = std::to_string(value);
    // 7 becomes "07"; negative values and those of 10 or more keep their plain digits, so the
    // result can be longer than two characters.
    if (value >= 0 && value < 10) {
        text.insert(text.begin(), '0');
    }
    return text;
}

// Cuts between characters, never inside a valid sequence; with n beyond the end the whole text is
// returned.
std::string leftCharacters(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t count = 0; i < text.size() && count < n; ++count) {
        i += characterLength(text, i);
    }
    return std::string(text.substr(0, i));
}

std::string_view trimLeadingBlanks(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) {
        ++first;
    }
    // The result is a view into the caller's text and lives no longer than that text does.
    return text.substr(first);
}

std::string oneLine(std::string_view text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            line += ' ';
            // A CR LF pair becomes one blank by skipping its second byte. compare shortens its
            // range at the end of the text, so a final CR is handled as well.
            i += text.compare(i, 2, "\r\n") == 0 ? 1 : 0;
        } else {
            line += text[i];
        }
    }
    return line;
}

std::string padRight(const std::string& text, std::size_t width) {
    const std::size_t length = characterCount(text);
    // Text that is already wide enough is returned uncut. The test also keeps the unsigned
    // difference from wrapping round to a huge number of blanks.
    return length >= width ? text : text + std::string(width - length, ' ');
}

std::string padLeft(const std::string& text, std::size_t width) {
    const std::size_t length = characterCount(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}

std::string_view trimBlanks(std::string_view text) {
    text = trimLeadingBlanks(text);
    std::size_t last = text.size();
    while (last > 0 && (text[last - 1] == ' ' || text[last - 1] == '\t')) {
        --last;
    }
    return text.substr(0, last);
}

// Eight bytes at a time while they are ASCII (most text is), each sequence checked from the first byte
// that is not.
bool isValidUtf8(std::string_view bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    // Most texts are ASCII: told by their words alone.
    if (isAsciiText(bytes)) {
        return true;
    }
    for (std::size_t i = 0; i < bytes.size();) {
        // i stands at the start of a sequence here, so eight bytes without a high bit are eight
        // whole characters. memcpy allows any alignment, and byte order is irrelevant because the
        // mask is the same in every byte.
        if (i + 8 <= bytes.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if ((word & kHighBits) == 0) {
                i += 8;
                continue;
            }
        }
        const std::size_t length = sequenceLength(bytes, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

void appendWindows1252AsUtf8(std::string& out, std::string_view bytes) {
    // Room for a quarter more is only an estimate; one byte can become three, and the string then
    // grows by itself.
    out.reserve(out.size() + bytes.size() + bytes.size() / 4);
    for (std::size_t i = 0; i < bytes.size();) {
        // A run of ASCII bytes in one append.
        std::size_t ascii = i;
        while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) {
            ++ascii;
        }
        out.append(bytes.data() + i, ascii - i);
        if (ascii == bytes.size()) {
            break;
        }
        const auto byte = static_cast<unsigned char>(bytes[ascii]);
        // From 0xA0 on, a Windows-1252 byte equals its code point; below that the table decides,
        // so 0x80 gives U+20AC.
        appendUtf8(out, byte < 0xA0 ? kWindows1252High[byte - 0x80] : static_cast<char32_t>(byte));
        i = ascii + 1;
    }
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    appendWindows1252AsUtf8(out, bytes);
    return out;
}

// UTF-8 is tried first because its bytes would also pass as Windows-1252. One invalid sequence
// switches the whole text: in the bytes 4D E4 72 7A, E4 calls for continuation bytes but 72 is
// none, so the text is read as Windows-1252 and gives "März".
std::string decodeExternalText(std::string_view bytes) {
    return isValidUtf8(bytes) ? std::string(bytes) : windows1252ToUtf8(bytes);
}

std::string replaceControlCharacters(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // Tabs and line breaks are included, each byte giving its own blank, so CR LF becomes two
        // blanks here but one in oneLine.
        if (byte < 0x20 || byte == 0x7F) {
            text += ' ';
        } else if (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) { // U+0080 to U+009F
            text += ' ';
            // Passes over the second byte of the pair, which would otherwise be copied as a lone
            // continuation byte and leave invalid UTF-8.
            ++i;
        } else {
            text += utf8[i];
        }
    }
    return text;
}

std::string_view withoutByteOrderMark(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return bytes.starts_with(kByteOrderMark) ? bytes.substr(kByteOrderMark.size()) : bytes;
}

std::string foldCase(std::string_view text) {
    return mapCharacters(text, lowerOf);
}

std::string upperCase(std::string_view text) {
    return mapCharacters(text, upperOf);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Identical bytes are settled without building two folded copies. Folding is one to one, so
    // "STRASSE" and "straße" are not equal here, although their collation keys are.
    return a == b || foldCase(a) == foldCase(b);
}

// Compares base letters, then folded text, then raw bytes, so 0 means identical bytes. "Äpfel"
// comes before "Apfelbaum" by its key "apfel", while "Apfel" and "Äpfel" tie on that key and the
// folded bytes put "Apfel" first. compareSortKeys and textOrder follow the same levels and have to
// change with it.
int compareText(std::string_view a, std::string_view b) {
    // Two ASCII texts without a copy: their base letters and their folded forms are both the text in
    // lower case, so that order decides first and the bytes break a tie.
    if (isAsciiText(a) && isAsciiText(b)) {
        const auto lower = [](char c) {
            return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        };
        const std::size_t common = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (lower(a[i]) != lower(b[i])) {
                return lower(a[i]) < lower(b[i]) ? -1 : 1;
            }
        }
        // With the common part equal the shorter text comes first: "Abt" before "Abtei".
        if (a.size() != b.size()) {
            return a.size() < b.size() ? -1 : 1;
        }
        return sign(a.compare(b));
    }
    const int primary = sign(collationKey(a).compare(collationKey(b)));
    if (primary != 0) {
        return primary;
    }
    const int folded = sign(foldCase(a).compare(foldCase(b)));
    if (folded != 0) {
        return folded;
    }
    return sign(a.compare(b));
}

TextSortKey sortKeyOf(std::string_view text) {
    // An ASCII text's base letters are its folded form: its letters in lower case, everything else as it is.
    if (isAsciiText(text)) {
        std::string lower(text);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c + ('a' - 'A'));
            }
        }
        return {lower, lower, std::string(text)};
    }
    const std::u32string letters = collationKey(text);
    TextSortKey key{{}, foldCase(text), std::string(text)};
    key.letters.reserve(letters.size());
    for (const char32_t cp : letters) {
        // UTF-8 bytes sort in the order of their code points, so comparing these strings ranks
        // texts as compareText does with its 32-bit keys.
        appendUtf8(key.letters, cp);
    }
    return key;
}

int compareSortKeys(const TextSortKey& a, const TextSortKey& b) {
    if (const int primary = sign(a.letters.compare(b.letters)); primary != 0) {
        return primary;
    }
    if (const int folded = sign(a.folded.compare(b.folded)); folded != 0) {
        return folded;
    }
    return sign(a.text.compare(b.text));
}

// Returns positions into texts, the first to be listed in front, and leaves texts itself
// untouched. Identical texts compare equal and std::sort is not stable, so their order among
// themselves is not fixed.
std::vector<std::size_t> textOrder(const std::vector<std::string>& texts) {
    std::vector<std::size_t> order(texts.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Texts of ASCII alone (most phone books): their keys are the texts in lower case, all in one buffer,
    // and the bytes of the texts break a tie.
    if (std::all_of(texts.begin(), texts.end(), [](const std::string& text) { return isAsciiText(text); })) {
        std::string lower;
        std::vector<std::size_t> starts;
        starts.reserve(texts.size() + 1);
        for (const std::string& text : texts) {
            starts.push_back(lower.size());
            lower += text;
        }
        // The extra end offset lets key find the last text's length like any other: "Bo" and "Al"
        // give the buffer "boal" with starts 0, 2 and 4.
        starts.push_back(lower.size());
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c + ('a' - 'A'));
            }
        }
        const auto key = [&](std::size_t i) {
            return std::string_view(lower).substr(starts[i], starts[i + 1] - starts[i]);
        };
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const int primary = key(a).compare(key(b));
            return primary != 0 ? primary < 0 : texts[a] < texts[b];
        });
        return order;
    }
    // A single text outside ASCII sends the whole list this way. Each key is built once, not again
    // in every comparison of the sort.
    std::vector<TextSortKey> keys;
    keys.reserve(texts.size());
    for (const std::string& text : texts) {
        keys.push_back(sortKeyOf(text));
    }
    std::sort(order.begin(), order.end(),
              [&keys](std::size_t a, std::size_t b) { return compareSortKeys(keys[a], keys[b]) < 0; });
    return order;
}

} // namespace quendal
