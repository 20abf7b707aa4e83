// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The report's page in a real browser: Debian's chromium, headless, with a profile of its own. The DOM it
// builds holds the three charts, and their sums are the totals of the text report; the browser's console
// stays silent (the page's content security policy makes it tell of anything the page would load or run);
// the screenshot shows the charts drawn, and printing gives A4 pages. Skipped where chromium is not
// installed. With QUENDAL_SCREENSHOT_DIR set, the screenshot of three months of calls is kept there as
// report-page.png (scripts/screenshots.sh keeps it in docs/).

#include "platform/program_starter.h"
#include "program_runner.h"
#include "support/child_process.h"
#include "support/report_page_reader.h"
#include "support/wait_until.h"
#include "ui/display_format.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include <QColor>
#include <QImage>

namespace quendal::testing {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(QUENDAL_SOURCE_DIR) / "tests/fixtures/report";
constexpr std::chrono::seconds kBrowserTimeout{90};
constexpr int kWidth = 1000;
constexpr int kHeight = 2000;

std::filesystem::path chromium() {
    const char* path = std::getenv("PATH");
    return platform::locateProgram("chromium", path != nullptr ? path : "/usr/bin:/bin");
}

struct BrowserRun {
    int status = -1;
    std::string standardOutput;
    std::string standardError;

    // The lines of the page's console that the browser logged.
    std::vector<std::string> consoleLines() const {
        std::vector<std::string> lines;
        std::istringstream in(standardError);
        for (std::string line; std::getline(in, line);) {
            if (line.find(":CONSOLE") != std::string::npos || line.find("CONSOLE(") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

// Runs chromium headless on the page with the options `what` asks for (--dump-dom, --screenshot=FILE,
// --print-to-pdf=FILE), in a profile and a home directory of its own.
BrowserRun openInBrowser(const std::filesystem::path& page, const std::vector<std::string>& what) {
    const TempDir profile;
    const TempDir records;
    std::vector<std::string> argv = {chromium().string(),
                                     "--headless",
                                     "--disable-gpu",
                                     "--no-first-run",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--user-data-dir=" + (profile / "profile").string(),
                                     "--enable-logging=stderr",
                                     "--v=0",
                                     "--hide-scrollbars",
                                     "--window-size=" + std::to_string(kWidth) + "," +
                                         std::to_string(kHeight)};
    if (::geteuid() == 0) {
        argv.emplace_back("--no-sandbox"); // chromium refuses its sandbox to root
    }
    argv.insert(argv.end(), what.begin(), what.end());
    argv.push_back("file://" + page.string());
    Environment environment = currentEnvironment();
    environment["HOME"] = profile.path().string();
    const pid_t pid =
        startProcess(argv, environment,
                     {streamToFile(STDOUT_FILENO, (records / "out").string(), O_WRONLY | O_CREAT),
                      streamToFile(STDERR_FILENO, (records / "err").string(), O_WRONLY | O_CREAT)});
    BrowserRun run;
    if (pid < 0) {
        return run;
    }
    int status = 0;
    if (!waitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, kBrowserTimeout)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.standardOutput = readFile(records / "out");
    run.standardError = readFile(records / "err");
    return run;
}

// "Gesamt  7  2:49:40  DM 142,60" of the text report: the total in hundredths.
std::int64_t textTotal(const std::string& text) {
    std::smatch match;
    static const std::regex total(R"re(\nGesamt +[0-9]+ +[0-9:]+ +DM +(-?[0-9]+),([0-9]{2})\n)re");
    if (!std::regex_search(text, match, total)) {
        return -1;
    }
    return std::stoll(match[1].str()) * 100 + std::stoll(match[2].str());
}

std::filesystem::path screenshotDirectory(const ProgramRunner& runner) {
    const char* directory = std::getenv("QUENDAL_SCREENSHOT_DIR");
    return directory != nullptr && *directory != '\0' ? std::filesystem::path(directory) : runner.home();
}

class ReportPageInBrowser : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        if (chromium().empty()) {
            GTEST_SKIP() << "chromium fehlt (scripts/setup.sh installiert es)";
        }
        std::filesystem::copy_file(kFixtures / GetParam(), runner.home() / "quendal.LOG");
        text = runner.run({"--report"}).standardOutput;
        const ProgramRunner::Finished html = runner.run({"--report", "--html"});
        ASSERT_EQ(html.status, 0);
        writeFile(page, html.standardOutput);
    }
    ProgramRunner runner;
    std::string text;
    const std::filesystem::path page = runner.home() / "auswertung.html";
};

TEST_P(ReportPageInBrowser, ChartsInTheDomHoldTheTotalsOfTheText) {
    const BrowserRun browser = openInBrowser(page, {"--dump-dom"});
    ASSERT_EQ(browser.status, 0) << browser.standardError;
    EXPECT_EQ(browser.consoleLines(), std::vector<std::string>());
    const std::int64_t total = textTotal(text);
    ASSERT_GT(total, 0) << text;

    std::map<std::string, int> charts;
    for (const PageChart& chart : chartsOf(browser.standardOutput)) {
        const std::string& name = chart.figure.at("data-chart");
        ++charts[name];
        EXPECT_FALSE(chart.marks.empty()) << name;
        if (name != "months") {
            EXPECT_EQ(chart.markedAmount(), total) << name;
            EXPECT_EQ(chart.figure.at("data-total"), std::to_string(total)) << name;
        }
    }
    std::int64_t months = 0;
    for (const PageChart& chart : chartsOf(browser.standardOutput)) {
        months += chart.figure.at("data-chart") == "months" ? chart.markedAmount() : 0;
    }
    EXPECT_EQ(months, total);
    EXPECT_EQ(charts, (std::map<std::string, int>{{"destinations", 1}, {"hours", 1}, {"months", 1}}));
    const std::vector<std::vector<std::string>> rows = tableRows(browser.standardOutput, "months");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().front(), "Gesamt");
    EXPECT_EQ(rows.back().back(), "DM " + ui::formatAmount(total));
}

// The bars and the darkest cell of the hours are drawn: the screenshot holds their colours.
TEST_P(ReportPageInBrowser, ScreenshotShowsTheCharts) {
    const std::filesystem::path picture = screenshotDirectory(runner) / "report-page.png";
    const bool keep = std::string(GetParam()) == "three-months.LOG";
    const std::filesystem::path file = keep ? picture : runner.home() / "report-page.png";
    const BrowserRun browser = openInBrowser(page, {"--screenshot=" + file.string()});
    ASSERT_EQ(browser.status, 0) << browser.standardError;
    EXPECT_EQ(browser.consoleLines(), std::vector<std::string>());
    const QImage image(QString::fromStdString(file.string()));
    ASSERT_FALSE(image.isNull()) << file;
    EXPECT_EQ(image.width(), kWidth);
    EXPECT_EQ(image.height(), kHeight);
    int bars = 0;
    int darkest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            bars += pixel == 0x2B5A87 ? 1 : 0;
            darkest += pixel == 0x0D2F57 ? 1 : 0;
        }
    }
    EXPECT_GT(bars, 2000) << "columns and bars";
    EXPECT_GT(darkest, 400) << "the costliest hour's cell";
}

// Printed, the page is A4 (595 by 842 points).
TEST_P(ReportPageInBrowser, PrintsOnA4) {
    const std::filesystem::path pdf = runner.home() / "auswertung.pdf";
    const BrowserRun browser =
        openInBrowser(page, {"--no-pdf-header-footer", "--print-to-pdf=" + pdf.string()});
    ASSERT_EQ(browser.status, 0) << browser.standardError;
    const std::string printed = readFile(pdf);
    ASSERT_TRUE(printed.starts_with("%PDF")) << pdf;
    // Every page's box, in points: A4 is 595.3 by 841.9, which chromium rounds through its pixels.
    static const std::regex box(R"re(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])re");
    int pages = 0;
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), box); it != std::sregex_iterator();
         ++it) {
        ++pages;
        EXPECT_NEAR(std::stod((*it)[1].str()), 595.3, 1.0);
        EXPECT_NEAR(std::stod((*it)[2].str()), 841.9, 1.0);
    }
    EXPECT_GT(pages, 0);
}

INSTANTIATE_TEST_SUITE_P(Logs, ReportPageInBrowser, ::testing::Values("quendal.LOG", "three-months.LOG"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.index == 0 ? std::string("FixtureLog") : std::string("ThreeMonths");
                         });

// The console check sees what the page's policy blocks: a page with a script of its own.
TEST(ReportPageConsole, BlockedScriptIsTold) {
    if (chromium().empty()) {
        GTEST_SKIP() << "chromium fehlt (scripts/setup.sh installiert es)";
    }
    ProgramRunner runner;
    std::filesystem::copy_file(kFixtures / "quendal.LOG", runner.home() / "quendal.LOG");
    std::string html = runner.run({"--report", "--html"}).standardOutput;
    html.insert(html.find("</body>"), "<script>document.title = 'x';</script>");
    writeFile(runner.home() / "page.html", html);
    const BrowserRun browser = openInBrowser(runner.home() / "page.html", {"--dump-dom"});
    ASSERT_EQ(browser.consoleLines().size(), 1u) << browser.standardError;
    EXPECT_NE(browser.consoleLines().front().find("Content Security Policy"), std::string::npos);
}

} // namespace
} // namespace quendal::testing
