#pragma once

// How writes change the text of a profile file. No file access here.

#include "store/profile.h"
#include "store/profile_format.h"

#include <optional>
#include <span>
#include <string>

namespace quendal::profile::detail {

// The text of the file after the writes, in their order (names as normalizeName and values as
// sanitizeValue give them): each replaces the value of its key in place, or adds the key after the
// last key line of its section, or adds the section at the end of the file, after a blank line; the
// lines it writes end in the document's line end. None when the text stays as it is.
std::optional<std::string> applyWrites(const Document& document, std::span<const Assignment> writes);

} // namespace quendal::profile::detail
