// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_text_views.h"

#include "qt/qt_text.h"
#include "qt/render_edit_mask.h"
#include "qt/render_fonts.h"
#include "qt/widget_label_cover.h"
#include "qt/widget_text_label.h"

#include <algorithm>

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>

namespace quendal::qt {
namespace {

constexpr int kNoLengthLimit = 32767; // QLineEdit's default maximum length

// A red that stands out from the label's background: a dark one on a light background, a light one on a
// dark background.
QColor warningColour(const QPalette& palette) {
    constexpr int kHalfLightness = 128;
    return palette.color(QPalette::Window).lightness() < kHalfLightness ? QColor(255, 110, 110)
                                                                        : QColor(192, 0, 0);
}

} // namespace

LabelView::LabelView(ui::Label& label, QWidget* parent)
    : ControlView(label, new TextLabel(parent)), label_(label) {
    text()->setTextFormat(Qt::PlainText);
    text()->setWordWrap(false);
    text()->setAutoFillBackground(false); // an opaque label covers the widgets below it by their masks
}

QLabel* LabelView::text() const {
    return static_cast<QLabel*>(widget());
}

void LabelView::apply(ui::Change change) {
    switch (change) {
    case ui::Change::Text:
        text()->setText(toQString(label_.text()));
        break;
    case ui::Change::Alignment:
        text()->setAlignment(textAlignment(label_.alignment()));
        break;
    case ui::Change::Font:
        text()->setFont(controlFont(label_.font()));
        break;
    case ui::Change::Background:
        setLabelOpaque(*text(), !label_.transparent());
        coverOverlaps();
        break;
    case ui::Change::Colour:
        showColour();
        break;
    case ui::Change::Geometry:
        // A label of a fixed size asks its parent for no new layout at each change of its text.
        text()->setFixedSize(std::max(0, label_.width()), std::max(0, label_.height()));
        ControlView::apply(change);
        break;
    default:
        ControlView::apply(change);
        break;
    }
}

// The normal colour is no colour of the label's own: it takes its parent's, as before any warning.
void LabelView::showColour() {
    if (!label_.warning()) {
        text()->setPalette(QPalette());
        return;
    }
    QPalette palette;
    palette.setColor(QPalette::WindowText, warningColour(text()->palette()));
    text()->setPalette(palette);
}

EditView::EditView(ui::Edit& edit, QWidget* parent) : ControlView(edit, new QLineEdit(parent)), edit_(edit) {
    connect(line(), &QLineEdit::textEdited, this, &EditView::userEdited);
}

QLineEdit* EditView::line() const {
    return static_cast<QLineEdit*>(widget());
}

void EditView::userEdited(const QString& text) {
    const int cursor = line()->cursorPosition();
    userEditing_ = true;
    edit_.setText(toStdString(text));
    userEditing_ = false;
    const QString shown = toQString(edit_.text());
    if (line()->text() != shown) {
        const QSignalBlocker blocker(line());
        line()->setText(shown);
    }
    line()->setCursorPosition(std::min(cursor, static_cast<int>(line()->displayText().size())));
}

void EditView::showText() {
    if (userEditing_) {
        return; // the field shows what the user typed; userEdited compares it with the model's text
    }
    const QString text = maskedText(edit_.editMask(), toQString(edit_.text()));
    if (line()->text() != text) {
        const QSignalBlocker blocker(line());
        line()->setText(text);
    }
}

void EditView::apply(ui::Change change) {
    switch (change) {
    case ui::Change::Text:
        showText();
        break;
    case ui::Change::MaxLength: {
        // Qt's own limit stands for "no limit".
        const QSignalBlocker blocker(line());
        line()->setMaxLength(edit_.maxLength() > 0 ? edit_.maxLength() : kNoLengthLimit);
        break;
    }
    case ui::Change::EditMask: {
        // A new mask reformats the field's text; the field then shows the model's text again.
        const QSignalBlocker blocker(line());
        line()->setInputMask(inputMaskFor(edit_.editMask()));
        showText();
        break;
    }
    case ui::Change::Focus:
        line()->setFocus();
        break;
    default:
        ControlView::apply(change);
        break;
    }
}

} // namespace quendal::qt
