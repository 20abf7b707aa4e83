// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The help window: the help file (HTML) in a text browser, scrolled to the topic's anchor. One window
// serves every help jump of the program; it is made at the first jump.

#include "platform/help.h"

#include <memory>

#include <QString>

class QTextBrowser;

namespace quendal::qt {

class QtHelpViewer final : public platform::HelpService {
  public:
    static constexpr int kWidth = 520;
    static constexpr int kHeight = 440;

    QtHelpViewer();
    ~QtHelpViewer() override;
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;

    // Reads the file anew at every jump, so an edited help file shows at once.
    void showTopic(const std::filesystem::path& helpFile, std::string_view topic) override;

    // The help window; nullptr before the first jump.
    QTextBrowser* window() const { return browser_.get(); }
    // The topic shown last; empty when the window shows a message instead.
    const QString& shownTopic() const { return shownTopic_; }

  private:
    QTextBrowser& browser();
    void showMessage(const std::string& text);
    void present();

    std::unique_ptr<QTextBrowser> browser_;
    QString shownTopic_;
    bool placed_ = false;
};

} // namespace quendal::qt
