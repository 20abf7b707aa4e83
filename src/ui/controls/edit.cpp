#include "ui/controls/edit.h"

namespace quendal::ui {

void Edit::setText(std::string text) {
    if (assign(text_, std::move(text), Change::Text) && onChange) {
        onChange();
    }
}

} // namespace quendal::ui
