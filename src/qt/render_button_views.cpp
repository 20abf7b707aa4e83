// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_button_views.h"

#include "qt/qt_text.h"
#include "qt/render_fonts.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace quendal::qt {

// Turns clicks on Qt buttons into calls on the model's controls, and changes of the model into the
// state of the widgets. A click goes to the model first; the check box and the radio group then
// read the model back, so the screen shows what the model holds and not merely what was clicked.
// Changes of the model come in through apply(), where each view handles the kinds its widget
// treats in its own way and hands the rest to ControlView::apply. The constructors only create and
// connect: captions, items and state arrive with attach().
ButtonView::ButtonView(ui::Button& button, QWidget* parent)
    : ControlView(button, new QPushButton(parent)), button_(button) {
    // Qt lets Enter press a focused push button only if it is auto-default or the default button,
    // and outside a QDialog auto-default starts switched off.
    push()->setAutoDefault(true);
    connect(push(), &QPushButton::clicked, this, [this] { button_.click(); });
}

// The cast holds because the constructor passes a QPushButton to the base and the base never
// replaces its widget.
QPushButton* ButtonView::push() const {
    return static_cast<QPushButton*>(widget());
}

namespace {

// A plain triangle pointing up or down in the button's text colour; the style's arrow icons differ from
// style to style and can be hard to read at this size.
QIcon arrowIcon(bool up, int side, const QColor& colour) {
    QPixmap pixmap(side, side);
    // A new pixmap has undefined content; without the fill, the area around the triangle would
    // show it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // With a side of 20 the triangle runs from y = 5 to y = 15, its tip at x = 10 and its base
    // from x = 2 to x = 18.
    const qreal top = side * 0.25;
    const qreal bottom = side * 0.75;
    const QPolygonF triangle = up ? QPolygonF{{side / 2.0, top}, {side * 0.9, bottom}, {side * 0.1, bottom}}
                                  : QPolygonF{{side * 0.1, top}, {side * 0.9, top}, {side / 2.0, bottom}};
    painter.drawPolygon(triangle);
    return QIcon(pixmap);
}

} // namespace

// The arrow is a picture of fixed size and colour, so it is drawn anew whenever the glyph or the
// geometry changes. A button of 25 by 20 gets a side of 14; one of 10 by 8 would get 2 and is
// raised to 6.
void ButtonView::applyGlyph() {
    if (button_.glyph() == ui::Button::Glyph::None) {
        push()->setIcon(QIcon());
        return;
    }
    // The arrow fills the button but for a small margin.
    const int side = std::max(6, std::min(button_.width(), button_.height()) - 6);
    push()->setIcon(arrowIcon(button_.glyph() == ui::Button::Glyph::ArrowUp, side,
                              push()->palette().color(QPalette::ButtonText)));
    // Without this the icon would be limited to the style's own icon size, whatever the pixmap
    // measures.
    push()->setIconSize(QSize(side, side));
}

void ButtonView::apply(ui::Change change) {
    switch (change) {
    case ui::Change::Text:
        push()->setText(toQString(button_.caption()));
        break;
    case ui::Change::Font:
        push()->setFont(controlFont(button_.font()));
        break;
    case ui::Change::Picture:
        applyGlyph();
        break;
    case ui::Change::Geometry:
        ControlView::apply(change);
        // The arrow's side follows from the button's width and height, so a new size needs a new
        // picture.
        applyGlyph();
        break;
    case ui::Change::Focus:
        push()->setFocus();
        break;
    case ui::Change::TabStop:
        // A button without a tab stop still takes the focus when it is clicked.
        push()->setFocusPolicy(button_.tabStop() ? Qt::StrongFocus : Qt::ClickFocus);
        break;
    default:
        ControlView::apply(change);
        break;
    }
}

CheckBoxView::CheckBoxView(ui::CheckBox& box, QWidget* parent)
    : ControlView(box, new QCheckBox(parent)), box_(box) {
    connect(check(), &QCheckBox::clicked, this, [this](bool checked) {
        box_.setChecked(checked);
        // Qt has already toggled the box by now. Reading the model back corrects it if the model
        // kept another value.
        apply(ui::Change::Checked);
    });
}

QCheckBox* CheckBoxView::check() const {
    return static_cast<QCheckBox*>(widget());
}

void CheckBoxView::apply(ui::Change change) {
    switch (change) {
    case ui::Change::Text:
        check()->setText(toQString(box_.caption()));
        break;
    case ui::Change::Checked: {
        const QSignalBlocker blocker(check());
        check()->setChecked(box_.checked());
        break;
    }
    default:
        ControlView::apply(change);
        break;
    }
}

RadioGroupView::RadioGroupView(ui::RadioGroup& group, QWidget* parent)
    : ControlView(group, new QGroupBox(parent)), group_(group) {
    // The filter tells this view of the group box's events without a subclass of QGroupBox.
    box()->installEventFilter(this);
}

bool RadioGroupView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box() && (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange ||
                             event->type() == QEvent::Polish || event->type() == QEvent::Resize)) {
        layoutButtons();
    }
    // The event is only observed; true would keep it from the group box.
    return false;
}

QGroupBox* RadioGroupView::box() const {
    return static_cast<QGroupBox*>(widget());
}

// Replaces the whole set of buttons: the old ones are silenced and left for the event loop to
// delete, then one button per item is made, placed and checked from the model.
void RadioGroupView::rebuildButtons() {
    // A button may be the one whose click led here: it goes once its signal is done.
    for (QRadioButton* button : buttons_) {
        // Deletion waits for the event loop, so the old button has to vanish from the screen now.
        button->hide();
        // The new buttons take the same names, and a search by name must not find an old one.
        button->setObjectName(QString());
        // A late signal of an old button would pass on an index that belongs to the old items.
        button->disconnect(this);
        button->deleteLater();
    }
    buttons_.clear();
    const auto& items = group_.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(toQString(items[i]), box());
        button->setObjectName(box()->objectName() + QString::number(i));
        const int index = static_cast<int>(i);
        connect(button, &QRadioButton::clicked, this, [this, index] {
            group_.setItemIndex(index);
            showIndex();
        });
        // A child added to a parent that is already visible stays hidden until it is shown.
        button->show();
        buttons_.push_back(button);
    }
    layoutButtons();
    showIndex();
}

void RadioGroupView::layoutButtons() {
    if (buttons_.empty()) {
        return;
    }
    // The buttons fill the frame below the caption evenly, column by column.
    const int count = static_cast<int>(buttons_.size());
    // The early return above leaves a count of at least 1, so the bounds of the clamp are in
    // order. More columns than items would leave columns empty.
    const int columns = std::clamp(group_.columns(), 1, count);
    // Rounded up so that every item finds a place: 5 items in 2 columns give 3 per column, items 0
    // to 2 in the first and 3 and 4 in the second. Item 4 then stands in column 4 / 3 = 1, row 4 %
    // 3 = 1.
    const int perColumn = (count + columns - 1) / columns;
    const QRect room = box()->contentsRect().adjusted(6, 0, -2, 0);
    const int columnWidth = std::max(1, room.width() / columns);
    const int rowHeight = std::max(1, room.height() / perColumn);
    for (int i = 0; i < count; ++i) {
        buttons_[static_cast<std::size_t>(i)]->setGeometry(room.left() + (i / perColumn) * columnWidth,
                                                           room.top() + (i % perColumn) * rowHeight,
                                                           columnWidth - 2, rowHeight);
    }
}

void RadioGroupView::showIndex() {
    // Exclusive buttons cannot all be unchecked; the exclusion is lifted while the state is set.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        QRadioButton* button = buttons_[i];
        const QSignalBlocker blocker(button);
        button->setAutoExclusive(false);
        // An index of -1 equals no position, so every button ends unchecked.
        button->setChecked(static_cast<int>(i) == group_.itemIndex());
        button->setAutoExclusive(true);
    }
}

void RadioGroupView::apply(ui::Change change) {
    switch (change) {
    case ui::Change::Text:
        box()->setTitle(toQString(group_.caption()));
        break;
    case ui::Change::Items:
        rebuildButtons();
        break;
    case ui::Change::ItemIndex:
        showIndex();
        break;
    case ui::Change::Geometry:
        ControlView::apply(change);
        // Qt holds back the resize event of a hidden widget until it is shown; the layout does not
        // wait for it here.
        layoutButtons();
        break;
    default:
        ControlView::apply(change);
        break;
    }
}

} // namespace quendal::qt
