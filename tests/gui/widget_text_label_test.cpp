// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The label widget paints what a QLabel of the same settings paints: its own drawing of a plain text, and
// the frame it draws only where the area to paint reaches it (and where the style fills the inside with
// it, also there).

#include "qt/widget_text_label.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QWidget>

namespace quendal::qt {
namespace {

struct LabelCase {
    const char* name;
    QString text;
    Qt::Alignment alignment;
    int frameStyle = QFrame::NoFrame;
    bool enabled = true;
    bool bold = false;
    bool warning = false;
};

void setUp(QLabel& label, const LabelCase& c) {
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(false);
    label.setFrameStyle(c.frameStyle);
    label.setAlignment(c.alignment);
    QFont font = label.font();
    font.setBold(c.bold);
    label.setFont(font);
    if (c.warning) {
        QPalette palette;
        palette.setColor(QPalette::WindowText, QColor(192, 0, 0));
        label.setPalette(palette);
    }
    label.setEnabled(c.enabled);
    label.setText(c.text);
    label.setGeometry(0, 0, 80, 18);
}

QImage painted(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(TextLabel, PaintsWhatAQLabelOfTheSameSettingsPaints) {
    const LabelCase cases[] = {
        {"a caption on the left", "Restzeit:", Qt::AlignLeft | Qt::AlignVCenter},
        {"a time on the right", "0:01:23", Qt::AlignRight | Qt::AlignVCenter},
        {"a centred state", "Online", Qt::AlignHCenter | Qt::AlignVCenter},
        {"a text wider than the label", "Gesamtkostenzählung seit 01.01.96",
         Qt::AlignRight | Qt::AlignVCenter},
        {"a tab", "a\tb", Qt::AlignLeft | Qt::AlignVCenter},
        {"a right-to-left text, aligned left", QString::fromUtf8("שלום"), Qt::AlignLeft | Qt::AlignVCenter},
        {"greyed", "keine Verbindg.", Qt::AlignHCenter | Qt::AlignVCenter, QFrame::NoFrame, false},
        {"bold", "S&tarten", Qt::AlignHCenter | Qt::AlignVCenter, QFrame::NoFrame, true, true},
        {"in the warning colour", "12 s", Qt::AlignRight | Qt::AlignVCenter, QFrame::NoFrame, true, false,
         true},
        {"a panel without caption", "", Qt::AlignHCenter | Qt::AlignVCenter, QFrame::Panel | QFrame::Sunken},
        {"a panel with a caption", "Nachmittag", Qt::AlignHCenter | Qt::AlignVCenter,
         QFrame::Panel | QFrame::Sunken},
    };
    for (const LabelCase& c : cases) {
        QWidget window;
        window.resize(80, 36);
        TextLabel ours(&window);
        QLabel theirs(&window);
        setUp(ours, c);
        setUp(theirs, c);
        EXPECT_EQ(painted(ours), painted(theirs)) << c.name;
    }
}

// A style whose frame of a panel fills the panel's inside too.
class FillingFrameStyle final : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ShapedFrame) {
            painter->fillRect(option->rect, QColor(200, 220, 255));
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// A changed text inside a panel repaints the panel's frame where the style draws it inside the panel,
// and leaves it alone where the style keeps it to its band.
TEST(TextLabel, AChangedTextInsideAPanelShowsWhatAWholePaintingShows) {
    FillingFrameStyle filling;
    for (QStyle* style : {static_cast<QStyle*>(nullptr), static_cast<QStyle*>(&filling)}) {
        QWidget window;
        window.resize(80, 18);
        TextLabel panel(&window);
        panel.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel.setGeometry(0, 0, 80, 18);
        if (style != nullptr) {
            panel.setStyle(style);
        }
        TextLabel value(&panel);
        value.setTextFormat(Qt::PlainText);
        value.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value.setGeometry(20, 1, 57, 16);
        value.setText("60 s");
        window.show();
        QCoreApplication::processEvents();
        for (const char* text : {"59 s", "58 s"}) {
            value.setText(text);
            QCoreApplication::processEvents(); // the repaint of the label, into the window's backing store
            const QImage shown =
                window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(shown, painted(window))
                << (style == nullptr ? "the application's style" : "a filling frame") << ", " << text;
        }
    }
}

} // namespace
} // namespace quendal::qt
