// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/report_page_reader.h"

#include <regex>

namespace quendal::testing {
namespace {

// Turns the report's HTML back into numbers and texts with regular expressions and plain searches,
// without a parser. chartsOf() cuts out each figure and keeps the attributes of the tags in it
// that have a data-amount, for markedAmount() to sum; tableRows() cuts out one table and reduces
// its cells to text. Both paths end in unescapedText(), so callers compare characters, not
// references.
Attributes attributesOf(const std::string& tag) {
    static const std::regex attribute(R"re(([a-zA-Z-]+)="([^"]*)")re");
    Attributes attributes;
    for (auto it = std::sregex_iterator(tag.begin(), tag.end(), attribute); it != std::sregex_iterator();
         ++it) {
        attributes[(*it)[1].str()] = unescapedText((*it)[2].str());
    }
    return attributes;
}

// Tags are dropped before the references are resolved: a&lt;b comes out as a<b, where the other
// order would take the rest of the text for a tag.
std::string withoutTags(std::string_view html) {
    std::string text;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            text += c;
        }
    }
    return unescapedText(text);
}

} // namespace

std::int64_t PageChart::markedAmount() const {
    std::int64_t sum = 0;
    for (const Attributes& mark : marks) {
        // at() throws for a mark without data-amount; the marks from chartsOf() have it.
        sum += std::stoll(mark.at("data-amount"));
    }
    return sum;
}

std::vector<PageChart> chartsOf(std::string_view page) {
    std::vector<PageChart> charts;
    const std::string text(page);
    static const std::regex tag(R"re(<([a-z]+)\b[^>]*>)re");
    std::size_t at = 0;
    while ((at = text.find("<figure data-chart=", at)) != std::string::npos) {
        // Without a closing tag end is npos: the figure then runs to the end of the page, and the
        // next search from npos finds nothing, which ends the loop.
        const std::size_t end = text.find("</figure>", at);
        const std::string figure = text.substr(at, end - at);
        PageChart chart;
        chart.figure = attributesOf(figure.substr(0, figure.find('>')));
        // Starts at the end of the figure's opening tag, so that the figure itself is not counted
        // as a mark.
        for (auto it = std::sregex_iterator(figure.begin() + static_cast<std::ptrdiff_t>(figure.find('>')),
                                            figure.end(), tag);
             it != std::sregex_iterator(); ++it) {
            Attributes attributes = attributesOf(it->str());
            if (attributes.contains("data-amount")) {
                chart.marks.push_back(std::move(attributes));
            }
        }
        charts.push_back(std::move(chart));
        at = end;
    }
    return charts;
}

std::vector<std::vector<std::string>> tableRows(std::string_view page, std::string_view tableClass) {
    const std::string start = "<table class=\"" + std::string(tableClass) + "\"";
    const std::size_t begin = page.find(start);
    if (begin == std::string_view::npos) {
        return {};
    }
    const std::string table(page.substr(begin, page.find("</table>", begin) - begin));
    std::vector<std::vector<std::string>> rows;
    // The lazy match stops at the first closing tag, so two rows do not merge into one, and [\s\S]
    // lets a row span several lines.
    static const std::regex row(R"re(<tr\b[^>]*>([\s\S]*?)</tr>)re");
    // The \b keeps thead from passing for a th cell.
    static const std::regex cell(R"re(<t[hd]\b[^>]*>([\s\S]*?)</t[hd]>)re");
    for (auto r = std::sregex_iterator(table.begin(), table.end(), row); r != std::sregex_iterator(); ++r) {
        const std::string cells = (*r)[1].str();
        std::vector<std::string> texts;
        for (auto c = std::sregex_iterator(cells.begin(), cells.end(), cell); c != std::sregex_iterator();
             ++c) {
            texts.push_back(withoutTags((*c)[1].str()));
        }
        rows.push_back(std::move(texts));
    }
    return rows;
}

std::string unescapedText(std::string_view text) {
    // Each reference is replaced once and the result is not read again, so &amp;lt; gives &lt; and
    // not <. &nbsp; becomes the two UTF-8 bytes of the no-break space, which differs from a plain
    // space in comparisons.
    static const std::pair<std::string_view, std::string_view> references[] = {
        {"&lt;", "<"},  {"&gt;", ">"},          {"&quot;", "\""},
        {"&#39;", "'"}, {"&nbsp;", "\xC2\xA0"}, {"&amp;", "&"}};
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [reference, character] : references) {
                if (text.substr(i).starts_with(reference)) {
                    result += character;
                    i += reference.size();
                    replaced = true;
                    break;
                }
            }
        }
        // An ampersand that begins none of these references is copied as it stands.
        if (!replaced) {
            result += text[i++];
        }
    }
    return result;
}

} // namespace quendal::testing
