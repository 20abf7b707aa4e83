// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/qt_help_viewer.h"

#include "qt/qt_text.h"
#include "qt/render_fonts.h"
#include "qt/render_screen_centre.h"
#include "store/help_file.h"

#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QSize>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace quendal::qt {
namespace {

// Shows a help topic in a single text browser window, or a plain message in that same window when
// the file or the topic is not there to show. showTopic reads the file anew on each call, loads it
// as HTML and looks for the topic's anchor before it presents the window and scrolls. browser()
// makes the window on first use and keeps it, and present() centres it only the first time.
const QString kCaption = QStringLiteral("Quendal - Hilfe");

// Qt keeps anchor names in the character format of a block or of a text fragment, so both are
// searched. The comparison is exact, including upper and lower case.
bool hasAnchor(const QTextDocument& document, const QString& name) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.charFormat().anchorNames().contains(name)) {
            return true;
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(name)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

QtHelpViewer::QtHelpViewer() = default;
QtHelpViewer::~QtHelpViewer() = default;

QTextBrowser& QtHelpViewer::browser() {
    if (browser_ == nullptr) {
        browser_ = std::make_unique<QTextBrowser>();
        browser_->setObjectName(QStringLiteral("HelpWindow"));
        browser_->setWindowTitle(kCaption);
        browser_->setFont(controlFont(ui::Font{}));
        browser_->resize(kWidth, kHeight);
        // Links within the page jump to their anchor; a link elsewhere is not followed, so the help
        // window never opens another file or a web page.
        browser_->setOpenLinks(false);
        browser_->setOpenExternalLinks(false);
        QObject::connect(browser_.get(), &QTextBrowser::anchorClicked, browser_.get(),
                         [this](const QUrl& url) {
                             // A link such as "#costs" passes; "other.html#costs" has a path and
                             // is ignored.
                             if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
                                 browser_->scrollToAnchor(url.fragment());
                             }
                         });
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), browser_.get());
        // Closing only hides the window, since WA_DeleteOnClose is not set, so browser_ remains
        // usable for the next topic.
        QObject::connect(close, &QShortcut::activated, browser_.get(), &QWidget::close);
    }
    return *browser_;
}

void QtHelpViewer::showTopic(const std::filesystem::path& helpFile, std::string_view topic) {
    const store::HelpFile file = store::readHelpFile(helpFile);
    switch (file.state) {
    case store::HelpFile::State::Missing:
        showMessage(store::helpFileMissingText(helpFile));
        break;
    case store::HelpFile::State::Unreadable:
        showMessage(store::helpFileUnreadableText(helpFile));
        break;
    case store::HelpFile::State::Read: {
        QTextBrowser& window = browser();
        window.setHtml(toQString(file.text));
        const QString anchor = toQString(topic);
        // Needs the page loaded by setHtml above. On a miss, showMessage replaces that page with
        // the message.
        if (!hasAnchor(*window.document(), anchor)) {
            showMessage(store::helpTopicMissingText(helpFile, topic));
            break;
        }
        shownTopic_ = anchor;
        present();
        // The anchor's place is known once the page is laid out at the window's size.
        window.verticalScrollBar()->setValue(0);
        window.scrollToAnchor(anchor);
        break;
    }
    }
}

void QtHelpViewer::showMessage(const std::string& text) {
    QTextBrowser& window = browser();
    window.setPlainText(toQString(text));
    // A message belongs to no topic, so the one shown before must not linger here.
    shownTopic_.clear();
    present();
}

void QtHelpViewer::present() {
    QTextBrowser& window = browser();
    if (!placed_) {
        placed_ = true;
        moveToScreenCentre(window, QSize(kWidth, kHeight));
    }
    // show() alone would leave a minimised window minimised.
    if (window.isMinimized()) {
        window.showNormal();
    } else {
        window.show();
    }
    window.raise();
    window.activateWindow();
}

} // namespace quendal::qt
