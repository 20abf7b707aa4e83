#pragma once

// The connection log's layout: a file in the initialisation-file format with one section, named by the
// column header, and one entry per line. A connection entry is
//     "dd.mm.yy hh:nn - <duration> -<target, padded to 21 characters> <" = "<currency><blanks> <amount>"
// (the "<" in column 50, under the header's), and a reset of the totals adds a separator entry, a summary
// entry "Summe vom ... bis ... (n Einheiten)<blanks up to 49 characters>" = "<currency> <blanks><total>"
// and a second separator.

#include <string_view>

namespace quendal::store {

// The section of every entry: three blanks after "Datum", two after "Zeit", four after "Dauer", two after
// "Verbindung".
inline constexpr std::string_view kLogSection = "Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten";

} // namespace quendal::store
