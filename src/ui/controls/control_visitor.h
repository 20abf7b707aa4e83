// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One operation per kind of control: whoever must treat every kind (the renderer, which makes a view
// for each) implements all of them, so a new kind of control that is not handled does not compile.

namespace quendal::ui {

class Application;
class Bevel;
class Button;
class CheckBox;
class ComboBox;
class Edit;
class Form;
class Gauge;
class GroupBox;
class Label;
class Lamp;
class ListBox;
class MenuItem;
class Notebook;
class NotebookPage;
class Panel;
class PopupMenu;
class RadioGroup;
class Timer;

class ControlVisitor {
  public:
    virtual ~ControlVisitor() = default;
    virtual void visit(Application& application) = 0;
    virtual void visit(Bevel& bevel) = 0;
    virtual void visit(Button& button) = 0;
    virtual void visit(CheckBox& checkBox) = 0;
    virtual void visit(ComboBox& comboBox) = 0;
    virtual void visit(Edit& edit) = 0;
    virtual void visit(Form& form) = 0;
    virtual void visit(Gauge& gauge) = 0;
    virtual void visit(GroupBox& groupBox) = 0;
    virtual void visit(Label& label) = 0;
    virtual void visit(Lamp& lamp) = 0;
    virtual void visit(ListBox& listBox) = 0;
    virtual void visit(MenuItem& item) = 0;
    virtual void visit(Notebook& notebook) = 0;
    virtual void visit(NotebookPage& page) = 0;
    virtual void visit(Panel& panel) = 0;
    virtual void visit(PopupMenu& menu) = 0;
    virtual void visit(RadioGroup& group) = 0;
    virtual void visit(Timer& timer) = 0;
};

} // namespace quendal::ui
