#include "ui/controls/gauge.h"

namespace quendal::ui {

void Gauge::setMaximum(int maximum) {
    if (maximum < minimum_ || !assign(maximum_, maximum, Change::Range)) {
        return;
    }
    if (progress_ > maximum_) {
        assign(progress_, maximum_, Change::Progress);
    }
}

} // namespace quendal::ui
