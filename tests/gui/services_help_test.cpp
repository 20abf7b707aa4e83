// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window: the help file at a topic's anchor, links within the page, and a plain message for a
// help file or topic that is missing or cannot be read.

#include "qt/qt_help_viewer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace quendal::qt {
namespace {

using testing::writeFile;

const std::filesystem::path kShippedHelp = std::filesystem::path(QUENDAL_SOURCE_DIR) / "data" / "quendal.HLP";

class HelpViewerTest : public ::testing::Test {
  protected:
    QString shownText() const { return viewer.window()->toPlainText(); }

    testing::TempDir dir;
    QtHelpViewer viewer;
};

TEST_F(HelpViewerTest, ShippedHelpFileHoldsEveryTopicAndOpensAtIt) {
    for (const char* topic :
         {"Hlp_xbersicht", "Hlp_Ansicht", "Hlp_Gebxhren", "Hlp_Telefonv", "Hlp_Optionen", "Hlp_Info"}) {
        viewer.showTopic(kShippedHelp, topic);
        EXPECT_EQ(viewer.shownTopic(), topic);
    }
    QTextBrowser* window = viewer.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Quendal - Hilfe");
    EXPECT_TRUE(shownText().contains("Das Kostenfenster"));
    // Every line, also of the examples, fits the window's width: no scroll bar across.
    EXPECT_LE(window->document()->size().width(), window->viewport()->width());
    // The last topic lies at the end of the page: the window has scrolled down to it.
    EXPECT_GT(window->verticalScrollBar()->value(), 0);
    viewer.showTopic(kShippedHelp, "Hlp_xbersicht");
    const int overview = window->verticalScrollBar()->value();
    EXPECT_LT(overview, window->verticalScrollBar()->maximum());
}

TEST_F(HelpViewerTest, LinksJumpWithinThePageOnly) {
    viewer.showTopic(kShippedHelp, "Hlp_xbersicht");
    QTextBrowser* window = viewer.window();
    const int overview = window->verticalScrollBar()->value();
    emit window->anchorClicked(QUrl("#Hlp_Info"));
    EXPECT_GT(window->verticalScrollBar()->value(), overview);

    const QString page = window->toHtml();
    emit window->anchorClicked(QUrl("file:///etc/passwd"));
    emit window->anchorClicked(QUrl("https://example.org/#Hlp_Info"));
    EXPECT_EQ(window->toHtml(), page);
}

TEST_F(HelpViewerTest, MissingOrUnreadableFileAndMissingTopicGiveAMessage) {
    writeFile(dir / "ohne.HLP", "<html><body><h1 id=\"Hlp_Info\">Info</h1></body></html>");
    ASSERT_EQ(::mkfifo((dir / "fifo.HLP").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "ordner.HLP");
    writeFile(dir / "gross.HLP", "");
    std::filesystem::resize_file(dir / "gross.HLP", 4 * 1024 * 1024 + 1);
    struct Case {
        std::filesystem::path file;
        const char* topic;
        QString message;
    };
    const Case cases[] = {
        {dir / "fehlt.HLP", "Hlp_xbersicht",
         QString("Die Hilfedatei\n%1\nwurde nicht gefunden.").arg((dir / "fehlt.HLP").c_str())},
        {dir / "fifo.HLP", "Hlp_xbersicht", // never opened: it would block
         QString("Die Hilfedatei\n%1\nkann nicht gelesen werden.").arg((dir / "fifo.HLP").c_str())},
        {dir / "ordner.HLP", "Hlp_xbersicht",
         QString("Die Hilfedatei\n%1\nkann nicht gelesen werden.").arg((dir / "ordner.HLP").c_str())},
        {dir / "gross.HLP", "Hlp_xbersicht", // no help file is that large
         QString("Die Hilfedatei\n%1\nkann nicht gelesen werden.").arg((dir / "gross.HLP").c_str())},
        {dir / "ohne.HLP", "Hlp_xbersicht",
         QString("Das Hilfethema „Hlp_xbersicht“ ist in der Hilfedatei\n%1\nnicht enthalten.")
             .arg((dir / "ohne.HLP").c_str())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        viewer.showTopic(c.file, c.topic);
        ASSERT_NE(viewer.window(), nullptr);
        EXPECT_TRUE(viewer.window()->isVisible());
        EXPECT_EQ(shownText(), c.message);
        EXPECT_TRUE(viewer.shownTopic().isEmpty());
    }
    // The same file with its topic.
    viewer.showTopic(dir / "ohne.HLP", "Hlp_Info");
    EXPECT_EQ(viewer.shownTopic(), "Hlp_Info");
}

TEST_F(HelpViewerTest, HelpFileInWindows1252IsRead) {
    writeFile(dir / "alt.HLP", "<html><body><h1><a name=\"Hlp_Info\">Geb\xFChren</a></h1></body></html>");
    viewer.showTopic(dir / "alt.HLP", "Hlp_Info");
    EXPECT_EQ(viewer.shownTopic(), "Hlp_Info");
    EXPECT_EQ(shownText(), "Gebühren");
}

} // namespace
} // namespace quendal::qt
