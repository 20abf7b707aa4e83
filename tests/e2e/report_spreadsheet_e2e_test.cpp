// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The CSV of quendal --report --csv in a real spreadsheet: Debian's LibreOffice Calc, headless, imports it
// with the options a German user picks (";" between the fields, UTF-8, German) and saves it as a flat
// OpenDocument spreadsheet, whose cells this test reads. Destinations that a spreadsheet would evaluate (a
// tariff area named "=HYPERLINK(…)" as the log's writer writes it, "+…", "-…", "@…") or read as a number
// (the phone number "0301234567") arrive as text, no cell holds a formula, and the amounts are numbers
// that sum to the total. Skipped where LibreOffice is not installed.

#include "base/date_time.h"
#include "platform/program_starter.h"
#include "program_runner.h"
#include "store/log_layout.h"
#include "store/profile.h"
#include "support/child_process.h"
#include "support/wait_until.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QXmlStreamReader>

namespace quendal::testing {
namespace {

constexpr std::chrono::seconds kSpreadsheetTimeout{120};

std::filesystem::path libreOffice() {
    const char* path = std::getenv("PATH");
    return platform::locateProgram("soffice", path != nullptr ? path : "/usr/bin:/bin");
}

// One cell of the spreadsheet: its type ("string", "float", ...), its number, its text, and its formula
// when it holds one.
struct Cell {
    std::string type;
    double value = 0;
    std::string text;
    std::string formula;
};
using Sheet = std::vector<std::vector<Cell>>;

// The cells of the first table of a flat OpenDocument spreadsheet, row by row.
Sheet cellsOf(const std::filesystem::path& document) {
    QFile file(QString::fromStdString(document.string()));
    Sheet sheet;
    if (!file.open(QIODevice::ReadOnly)) {
        return sheet;
    }
    QXmlStreamReader xml(&file);
    Cell* cell = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.qualifiedName() == u"table:table-row") {
            sheet.emplace_back();
        } else if (xml.isStartElement() && xml.qualifiedName() == u"table:table-cell" && !sheet.empty()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            Cell& added = sheet.back().emplace_back();
            added.type = attributes.value(QStringLiteral("office:value-type")).toString().toStdString();
            added.value = attributes.value(QStringLiteral("office:value")).toDouble();
            added.formula = attributes.value(QStringLiteral("table:formula")).toString().toStdString();
            cell = &added;
        } else if (xml.isEndElement() && xml.qualifiedName() == u"table:table-cell") {
            cell = nullptr;
        } else if (xml.isCharacters() && cell != nullptr) {
            cell->text += xml.text().toString().trimmed().toStdString();
        } else if (xml.isEndElement() && xml.qualifiedName() == u"table:table") {
            break;
        }
    }
    return sheet;
}

// Converts the CSV with LibreOffice Calc, headless, in a profile of its own; the document it wrote.
std::filesystem::path convertedByLibreOffice(const std::filesystem::path& csv, const TempDir& work) {
    // Field separator ";" (59), text delimiter '"' (34), UTF-8 (76), from line 1, standard columns, German
    // (1031): what the import dialog offers a German user for this file.
    const std::vector<std::string> argv = {libreOffice().string(),
                                           "-env:UserInstallation=file://" + (work / "profile").string(),
                                           "--headless",
                                           "--infilter=CSV:59,34,76,1,,1031",
                                           "--convert-to",
                                           "fods",
                                           "--outdir",
                                           (work / "out").string(),
                                           csv.string()};
    Environment environment = currentEnvironment();
    environment["HOME"] = work.path().string();
    const pid_t pid =
        startProcess(argv, environment,
                     {streamToFile(STDOUT_FILENO, (work / "soffice.out").string(), O_WRONLY | O_CREAT),
                      streamToFile(STDERR_FILENO, (work / "soffice.err").string(), O_WRONLY | O_CREAT)});
    if (pid < 0) {
        return {};
    }
    int status = 0;
    if (!waitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, kSpreadsheetTimeout)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    return work / "out" / (csv.stem().string() + ".fods");
}

TEST(ReportInSpreadsheet, NoCellOfTheCsvIsEvaluatedAndPhoneNumbersStayText) {
    if (libreOffice().empty()) {
        GTEST_SKIP() << "LibreOffice Calc fehlt (scripts/setup.sh installiert libreoffice-calc-nogui)";
    }
    ProgramRunner runner;
    // The calls as the program logs them: the destination is the phone book entry or the tariff area's
    // name, which a tariff library chooses.
    struct Call {
        std::string destination;
        std::string amount;
        std::string shown; // the destination as the spreadsheet must show it, without the apostrophe
    };
    const std::vector<Call> calls = {
        {"=HYPERLINK(\"http://quendal.example/\";\"Gewinn\")", "0,12",
         "＝HYPERLINK(\"http://quendal.example/\";\"Gewinn\")"},
        {"+HYPERLINK(\"http://quendal.example/\";\"Gewinn\")", "0,24",
         "+HYPERLINK(\"http://quendal.example/\";\"Gewinn\")"},
        {"-2+3+HYPERLINK(\"http://quendal.example/\")", "0,36",
         "-2+3+HYPERLINK(\"http://quendal.example/\")"},
        {"@SUMME(E2:E9)", "0,48", "@SUMME(E2:E9)"},
        {"+49 30 1234567", "1,38", "+49 30 1234567"},
        {"0301234567", "12,00", "0301234567"},
        {"+49", "0,60", "+49"},
        {"Mailbox", "1234,56", "Mailbox"},
    };
    const LocalDateTime firstStart = encodeDate(2026, 12, 19) + encodeTime(14, 3, 0);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        profile::writeString(runner.home() / "quendal.LOG", store::kLogSection,
                             store::logEntryKey(firstStart + std::chrono::minutes(i),
                                                std::chrono::seconds(60), " " + calls[i].destination,
                                                platform::RegionalSettings::german()),
                             store::logEntryValue("DM", calls[i].amount));
    }
    const ProgramRunner::Finished report = runner.run({"--report", "--csv"});
    ASSERT_EQ(report.status, 0) << report.standardError;
    const TempDir work;
    const std::filesystem::path csv = work / "anrufe.csv";
    writeFile(csv, report.standardOutput);

    const std::filesystem::path document = convertedByLibreOffice(csv, work);
    const Sheet sheet = cellsOf(document);
    ASSERT_EQ(sheet.size(), calls.size() + 1) << readFile(work / "soffice.err");
    double sum = 0;
    for (std::size_t row = 0; row < sheet.size(); ++row) {
        for (const Cell& cell : sheet[row]) {
            EXPECT_EQ(cell.formula, "") << "row " << row + 1;
        }
        if (row == 0) {
            continue;
        }
        const Call& call = calls[row - 1];
        SCOPED_TRACE(call.destination);
        ASSERT_GE(sheet[row].size(), 6u);
        const Cell& destination = sheet[row][3];
        EXPECT_EQ(destination.type, "string") << destination.text;
        // LibreOffice shows the apostrophe that marks the text; the text after it is the destination whole.
        EXPECT_TRUE(destination.text == call.shown || destination.text == "'" + call.shown)
            << destination.text;
        const Cell& amount = sheet[row][4];
        EXPECT_EQ(amount.type, "float") << amount.text;
        sum += amount.value;
        EXPECT_EQ(sheet[row][5].text, "DM");
    }
    EXPECT_NEAR(sum, 1249.74, 1e-9);
}

} // namespace
} // namespace quendal::testing
