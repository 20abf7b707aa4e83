#include "qt/render_text_views.h"

#include "qt/qt_text.h"
#include "qt/render_edit_mask.h"
#include "qt/render_fonts.h"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace quendal::qt {

LabelView::LabelView(ui::Label& label, QWidget* parent)
    : ControlView(label, new QLabel(parent)), label_(label) {
    text()->setTextFormat(Qt::PlainText);
    text()->setWordWrap(false);
    // An opaque label has its parent's colour, which is what a label without a background of its own
    // shows (styles paint group boxes and notebook pages in shades of their own): no label fills its
    // background, so a transparent one lies over another and both texts show.
    text()->setAutoFillBackground(false);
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
    default:
        ControlView::apply(change);
        break;
    }
}

EditView::EditView(ui::Edit& edit, QWidget* parent) : ControlView(edit, new QLineEdit(parent)), edit_(edit) {
    if (edit_.maxLength() > 0) {
        line()->setMaxLength(edit_.maxLength());
    }
    line()->setInputMask(inputMaskFor(edit_.editMask()));
    connect(line(), &QLineEdit::textEdited, this, &EditView::userEdited);
}

QLineEdit* EditView::line() const {
    return static_cast<QLineEdit*>(widget());
}

void EditView::userEdited(const QString& text) {
    const int cursor = line()->cursorPosition();
    edit_.setText(toStdString(text));
    const QString shown = toQString(edit_.text());
    if (line()->text() != shown) {
        const QSignalBlocker blocker(line());
        line()->setText(shown);
    }
    line()->setCursorPosition(std::min(cursor, static_cast<int>(line()->displayText().size())));
}

void EditView::apply(ui::Change change) {
    switch (change) {
    case ui::Change::Text: {
        const QString text = toQString(edit_.text());
        if (line()->text() != text) {
            const QSignalBlocker blocker(line());
            line()->setText(text);
        }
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
