// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading the report's page back as a reader of its numbers does: the charts' data attributes and the
// tables' cells. Good for the page as Quendal writes it and for the DOM a browser dumps of it.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::testing {

using Attributes = std::map<std::string, std::string>;

// One <figure data-chart="..."> of the page: its own attributes and those of every element inside it that
// carries a data-amount (a column, a bar, a cell), in page order.
struct PageChart {
    Attributes figure;
    std::vector<Attributes> marks;

    // The sum of the marks' data-amount.
    std::int64_t markedAmount() const;
};

std::vector<PageChart> chartsOf(std::string_view page);

// The rows of the first <table class="..."> of that class, each as the texts of its cells (character
// references resolved, tags left out).
std::vector<std::vector<std::string>> tableRows(std::string_view page, std::string_view tableClass);

// The text with the page's character references resolved (&amp; &lt; &gt; &quot; &#39; &nbsp;).
std::string unescapedText(std::string_view text);

} // namespace quendal::testing
