// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quendal --report on a log as one written on Windows looks (CR LF, one line in Windows-1252): calls in two
// months, a destination longer than 20 characters, a call over midnight, a call of more than 24 hours (the
// log holds only its last hour), two resets of the totals, and a line written by hand. The outputs are
// compared with tests/fixtures/report/report.txt and report.csv, the CSV is read back by a CSV parser, and
// the page's table is read back cell by cell against the text.

#include "program_runner.h"
#include "support/report_page_reader.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <sstream>

#include <QJsonArray>
#include <QJsonDocument>

namespace quendal::testing {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(QUENDAL_SOURCE_DIR) / "tests/fixtures/report";

using Rows = std::vector<std::vector<std::string>>;

// What a spreadsheet must read from the CSV: every call of the log, its fields as they are meant.
const Rows kExpectedRows = {
    {"Datum", "Beginn", "Dauer (s)", "Ziel", "Betrag", "Währung"},
    {"03.11.2026", "09:15", "250", "Mailbox", "0,69", "DM"},
    {"05.11.2026", "20:02", "720", "Nahzone", "0,92", "DM"},
    {"12.11.2026", "18:30", "3900", "Müller Hamburg Fernzone B", "31,28", "DM"},
    {"30.11.2026", "23:50", "1500", "Nahzone", "1,15", "DM"},
    {"01.12.2026", "08:00", "3600", "Mailbox", "107,87", "DM"},
    {"02.12.2026", "10:00", "60", "Müller Hamburg Fernzone B", "0,46", "DM"},
    {"15.12.2026", "11:11", "150", "Büro \"Süd\"; Zentrale", "0,23", "DM"},
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool pythonWithCsv() {
    return std::system("python3 -c 'import csv, json' > /dev/null 2>&1") == 0;
}

// The rows as Python's csv module reads them (with ";" as the delimiter, as a German spreadsheet program
// is told); none when it refuses the file.
Rows rowsReadByPython(const std::filesystem::path& csv) {
    const std::string command = "python3 -c 'import csv, json, sys; "
                                "print(json.dumps(list(csv.reader(open(sys.argv[1], newline=\"\", "
                                "encoding=\"utf-8\"), delimiter=\";\", strict=True))))' '" +
                                csv.string() + "' 2>/dev/null";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string output;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
        output += buffer;
    }
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(output));
    Rows rows;
    for (const QJsonValue row : document.array()) {
        rows.emplace_back();
        for (const QJsonValue field : row.toArray()) {
            rows.back().push_back(field.toString().toStdString());
        }
    }
    return rows;
}

// RFC 4180 with ";": fields quoted or not, quotes doubled inside quoted fields, records ending in CR LF.
Rows rowsReadByRfc4180(const std::string& csv) {
    Rows rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        std::string& field = rows.back().back();
        if (quoted) {
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == ';') {
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            rows.emplace_back(1);
            ++i;
        } else {
            field += c;
        }
    }
    if (rows.back() == std::vector<std::string>(1)) {
        rows.pop_back(); // after the last record's line end
    }
    return rows;
}

// The rows of the text report's table, cell by cell: the columns stand apart by two blanks or more, and
// the blanks that align an amount count as one.
Rows rowsOfTextReport(const std::string& text) {
    Rows rows;
    std::istringstream lines(text.substr(text.find("Monat und Ziel")));
    static const std::regex columns(" {2,}");
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            continue;
        }
        line = std::regex_replace(line.substr(line.find_first_not_of(' ')),
                                  std::regex("([A-Z]+) +(-?[0-9]+,[0-9]{2})"), "$1 $2");
        rows.emplace_back(std::sregex_token_iterator(line.begin(), line.end(), columns, -1),
                          std::sregex_token_iterator());
    }
    return rows;
}

class ReportEndToEnd : public ::testing::Test {
  protected:
    ReportEndToEnd() { std::filesystem::copy_file(kFixtures / "quendal.LOG", runner.home() / "quendal.LOG"); }
    ProgramRunner runner;
};

TEST_F(ReportEndToEnd, SummaryPerMonthAndDestination) {
    const ProgramRunner::Finished report = runner.run({"--report"});
    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(report.standardOutput, replaced(readFile(kFixtures / "report.txt"), "@LOG@",
                                              (runner.home() / "quendal.LOG").string()));
    // The line written by hand, and nothing else: the resets' lines are the log's own.
    EXPECT_EQ(report.standardError, "quendal: " + (runner.home() / "quendal.LOG").string() +
                                        ", Zeile 9: kein lesbarer Eintrag, übersprungen.\n"
                                        "quendal: 1 Zeile der Logdatei übersprungen.\n");
}

TEST_F(ReportEndToEnd, CsvForASpreadsheet) {
    const ProgramRunner::Finished report = runner.run({"--report", "--csv"});
    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(report.standardOutput, readFile(kFixtures / "report.csv"));
    EXPECT_EQ(rowsReadByRfc4180(report.standardOutput), kExpectedRows);
    const std::filesystem::path csv = runner.home() / "report.csv";
    writeFile(csv, report.standardOutput);
    if (pythonWithCsv()) {
        EXPECT_EQ(rowsReadByPython(csv), kExpectedRows);
    } else {
        std::fputs("Python 3 fehlt: die CSV-Ausgabe liest nur der Leser des Tests.\n", stderr);
    }
}

TEST_F(ReportEndToEnd, PeriodOfTheCommandLine) {
    const ProgramRunner::Finished december = runner.run({"--report", "--from", "01.12.26", "--to=31.12.26"});
    EXPECT_EQ(december.status, 0);
    EXPECT_NE(december.standardOutput.find("Zeitraum: 01.12.26 bis 31.12.26\n"), std::string::npos);
    EXPECT_EQ(december.standardOutput.find("November"), std::string::npos) << december.standardOutput;
    EXPECT_NE(
        december.standardOutput.find("\nGesamt                                  3  1:03:30  DM 108,56\n"),
        std::string::npos)
        << december.standardOutput;

    const ProgramRunner::Finished wrong = runner.run({"--report", "--from", "31.11.26"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.standardOutput, "");
    EXPECT_NE(wrong.standardError.find("Kein gültiges Datum für --from: 31.11.26"), std::string::npos)
        << wrong.standardError;
}

// The regional short date follows the locale (LC_TIME, which LC_ALL overrides); an ISO date is read in
// every locale.
TEST_F(ReportEndToEnd, PeriodInIsoFormOrTheShortDateOfTheLocale) {
    const std::string december = "\nGesamt                                  3  1:03:30  DM 108,56\n";
    struct Case {
        const char* locale;
        std::vector<std::string> arguments;
        int status;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", {"--from", "2026-12-01", "--to=2026-12-31"}, 0},
        {"en_US.UTF-8", {"--from", "2026-12-01", "--to=2026-12-31"}, 0},
        {"en_US.UTF-8", {"--from", "12/1/26", "--to", "12/31/26"}, 0},
        {"de_DE.UTF-8", {"--from", "12/1/26"}, 2},
        {"en_US.UTF-8", {"--from", "2026-11-31"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.arguments[1]);
        std::vector<std::string> arguments = {"--report"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ProgramRunner::Finished report =
            runner.run(arguments, std::chrono::milliseconds(10000), {{"LC_ALL", c.locale}});
        EXPECT_EQ(report.status, c.status) << report.standardError;
        if (c.status == 0) {
            EXPECT_NE(report.standardOutput.find(december), std::string::npos) << report.standardOutput;
            EXPECT_EQ(report.standardOutput.find("November"), std::string::npos) << report.standardOutput;
        } else {
            EXPECT_NE(report.standardError.find("Kein gültiges Datum für --from: " + c.arguments[1]),
                      std::string::npos)
                << report.standardError;
        }
    }
}

TEST_F(ReportEndToEnd, LogNamedByTheSettingsAndAMissingLog) {
    std::filesystem::rename(runner.home() / "quendal.LOG", runner.home() / "anrufe.txt");
    const ProgramRunner::Finished missing = runner.run({"--report"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.standardError, "quendal: Es existiert (noch) keine Logdatei: " +
                                         (runner.home() / "quendal.LOG").string() + "\n");

    // A relative name lies in the program directory, whatever directory the report is run from.
    for (const std::string& name : {(runner.home() / "anrufe.txt").string(), std::string("anrufe.txt")}) {
        SCOPED_TRACE(name);
        writeFile(runner.home() / "quendal.INI", "[Options]\r\nLogFile=" + name + "\r\n");
        ASSERT_NE(std::filesystem::current_path(), runner.home());
        const ProgramRunner::Finished named = runner.run({"--report", "--csv"});
        EXPECT_EQ(named.status, 0) << named.standardError;
        EXPECT_EQ(named.standardOutput, readFile(kFixtures / "report.csv"));
    }
}

// The page of the same log holds the text report's table, and the same lines are told as skipped.
TEST_F(ReportEndToEnd, PageWithTheTableOfTheText) {
    const ProgramRunner::Finished text = runner.run({"--report"});
    const ProgramRunner::Finished page = runner.run({"--report", "--html"});
    EXPECT_EQ(page.status, 0);
    EXPECT_EQ(page.standardError, text.standardError);
    const Rows rows = tableRows(page.standardOutput, "months");
    EXPECT_EQ(rows, rowsOfTextReport(text.standardOutput));
    EXPECT_EQ(rows.back(), (std::vector<std::string>{"Gesamt", "7", "2:49:40", "DM 142,60"}));

    const ProgramRunner::Finished december = runner.run({"--report", "--html", "--from", "01.12.26"});
    EXPECT_EQ(december.status, 0);
    EXPECT_NE(december.standardOutput.find("<p>Zeitraum: ab 01.12.26</p>"), std::string::npos);
    EXPECT_EQ(tableRows(december.standardOutput, "months"),
              rowsOfTextReport(runner.run({"--report", "--from", "01.12.26"}).standardOutput));
}

} // namespace
} // namespace quendal::testing
