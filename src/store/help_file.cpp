// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/help_file.h"

#include "base/text.h"

namespace quendal::store {

// Loads the help page as decoded text, and builds the German messages for a file that is missing
// or unreadable or lacks the topic.
HelpFile readHelpFile(const std::filesystem::path& file) {
    HelpFile result;
    std::string content;
    result.state = readRegularFile(file, content, kMaxHelpFileSize);
    // On any other outcome text stays empty, so state is what tells a failed read from an empty
    // page.
    if (result.state != FileRead::Read) {
        return result;
    }
    // The byte order mark is removed while content is still raw bytes, so that it does not end up
    // in the page text.
    result.text = decodeExternalText(withoutByteOrderMark(content));
    return result;
}

std::string helpFileMissingText(const std::filesystem::path& file) {
    return "Die Hilfedatei\n" + file.string() + "\nwurde nicht gefunden.";
}

std::string helpFileUnreadableText(const std::filesystem::path& file) {
    return "Die Hilfedatei\n" + file.string() + "\nkann nicht gelesen werden.";
}

std::string helpTopicMissingText(const std::filesystem::path& file, std::string_view topic) {
    return "Das Hilfethema „" + std::string(topic) + "“ ist in der Hilfedatei\n" + file.string() +
           "\nnicht enthalten.";
}

} // namespace quendal::store
