// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Views of the one-line texts: labels and edit fields.

#include "qt/render_control_view.h"
#include "ui/controls/edit.h"
#include "ui/controls/label.h"

class QLabel;
class QLineEdit;

namespace quendal::qt {

// A plain-text label without word wrap. An opaque one covers the widgets below it, a transparent one lies
// over another so that both texts show (widget_label_cover.h). A label in the warning colour draws its text
// in red.
class LabelView final : public ControlView {
  public:
    LabelView(ui::Label& label, QWidget* parent);

  protected:
    void apply(ui::Change change) override;

  private:
    QLabel* text() const;
    void showColour();
    ui::Label& label_;
};

// A line edit with the model's maximum length and edit mask. Each edit of the user goes to the model, and
// the field then shows the model's text, the cursor staying where it was. A text the program sets is shown
// as its mask shows it (a number in a field of digits with leading zeros); what the user types stays as
// typed.
class EditView final : public ControlView {
  public:
    EditView(ui::Edit& edit, QWidget* parent);

  protected:
    void apply(ui::Change change) override;

  private:
    QLineEdit* line() const;
    void showText();
    void userEdited(const QString& text);
    ui::Edit& edit_;
    bool userEditing_ = false; // the user's edit is reaching the model
};

} // namespace quendal::qt
