// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_edit_mask.h"

namespace quendal::qt {
namespace {

// Characters that are mask characters in a Qt input mask and must be escaped to stand for themselves.
bool isQtMaskCharacter(char c) {
    // Letters count too: an unescaped H meant as a literal would ask for a hexadecimal digit.
    return QStringView(u"AaNnXx90Dd#HhBb><!\\[]{}").contains(QChar::fromLatin1(c));
}

} // namespace

// For the mask "000;1; " the text "7" gets 3 - 1 = 2 zeros and becomes "007". A mask with any
// other character, such as "90", pads nothing.
QString maskedText(std::string_view editMask, const QString& text) {
    const std::string_view mask = editMask.substr(0, editMask.find(';'));
    const bool digitsOnly = !mask.empty() && mask.find_first_not_of('0') == std::string_view::npos;
    const auto digits = static_cast<qsizetype>(mask.size());
    // An empty text stays empty and does not turn into zeros; a text that fills the mask needs
    // none.
    if (!digitsOnly || text.isEmpty() || text.size() >= digits) {
        return text;
    }
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            // A sign or a blank rules out padding, since zeros before "-7" would not read as the
            // same number.
            return text;
        }
    }
    return QString(digits - text.size(), u'0') + text;
}

// Translates the first part of the mask character by character, then appends Qt's own blank part.
// "00;1; " has its semicolons at 2 and 4, so the blank is the space at 5 and the result is "00; ".
QString inputMaskFor(std::string_view editMask) {
    const std::string_view::size_type end = editMask.find(';');
    const std::string_view mask = editMask.substr(0, end);
    if (mask.empty()) {
        return {};
    }
    // Stays in force when the third part is absent or empty, as in "00" or "00;1;".
    char blank = '_';
    if (end != std::string_view::npos) {
        const std::string_view::size_type second = editMask.find(';', end + 1);
        if (second != std::string_view::npos && second + 1 < editMask.size()) {
            blank = editMask[second + 1];
        }
    }
    QString result;
    for (std::string_view::size_type i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        switch (c) {
        case '0':
        case '9':
            result += u'0'; // a digit, permitted
            break;
        case '#':
            result += u'#';
            break;
        case 'L':
        case 'l':
            result += u'a'; // a letter, permitted
            break;
        case 'A':
        case 'a':
            result += u'n'; // a letter or digit, permitted
            break;
        case 'C':
        case 'c':
            result += u'x'; // any character, permitted
            break;
        case '<':
            if (i + 1 < mask.size() && mask[i + 1] == '>') {
                // The pair "<>" is one instruction, so its second character is skipped here.
                ++i;
                result += u'!'; // case conversion off
            } else {
                result += u'<';
            }
            break;
        case '>':
            result += u'>';
            break;
        case '!':
            break; // trimming of leading blanks: Qt has no such mode

        case '\\':
            // A backslash at the very end has nothing to escape and adds nothing.
            if (i + 1 < mask.size()) {
                ++i;
                // The escape is kept only where Qt needs it: "\A" stays "\A", while "\-" becomes
                // "-".
                if (isQtMaskCharacter(mask[i])) {
                    result += u'\\';
                }
                result += QChar::fromLatin1(mask[i]);
            }
            break;
        default:
            // Anything else is a literal: "/" passes as it is, "d" becomes "\d".
            if (isQtMaskCharacter(c)) {
                result += u'\\';
            }
            result += QChar::fromLatin1(c);
            break;
        }
    }
    result += u';';
    result += QChar::fromLatin1(blank);
    return result;
}

} // namespace quendal::qt
