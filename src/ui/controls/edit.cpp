#include "ui/controls/edit.h"

#include "base/text.h"

namespace quendal::ui {

void Edit::setText(std::string text) {
    if (upperCase_) {
        text = quendal::upperCase(text);
    }
    if (assign(text_, std::move(text), Change::Text) && onChange) {
        onChange();
    }
}

} // namespace quendal::ui
