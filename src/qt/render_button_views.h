// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Views of the controls the user clicks: push buttons, check boxes and radio groups.

#include "qt/render_control_view.h"
#include "ui/controls/button.h"
#include "ui/controls/check_box.h"
#include "ui/controls/radio_group.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quendal::qt {

// A push button with a caption (its "&" marks the mnemonic) or a small arrow picture. Enter and the
// space bar press the focused button.
class ButtonView final : public ControlView {
  public:
    ButtonView(ui::Button& button, QWidget* parent);

  protected:
    void apply(ui::Change change) override;

  private:
    QPushButton* push() const;
    void applyGlyph();
    ui::Button& button_;
};

class CheckBoxView final : public ControlView {
  public:
    CheckBoxView(ui::CheckBox& box, QWidget* parent);

  protected:
    void apply(ui::Change change) override;

  private:
    QCheckBox* check() const;
    ui::CheckBox& box_;
};

// A group box with one radio button per item, laid out column by column; index -1 checks none.
class RadioGroupView final : public ControlView {
  public:
    RadioGroupView(ui::RadioGroup& group, QWidget* parent);

    // Lays the buttons out again when the group's style or font changes its caption's height.
    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    void apply(ui::Change change) override;

  private:
    QGroupBox* box() const;
    void rebuildButtons();
    void layoutButtons();
    void showIndex();
    ui::RadioGroup& group_;
    std::vector<QRadioButton*> buttons_;
};

} // namespace quendal::qt
