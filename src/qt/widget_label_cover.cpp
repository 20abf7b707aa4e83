// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widget_label_cover.h"

#include <vector>

#include <QRegion>
#include <QVariant>
#include <QWidget>

namespace quendal::qt {
namespace {

constexpr const char* kOpaqueLabel = "quendalOpaqueLabel";
constexpr const char* kCovered = "quendalCovered"; // the mask is ours

} // namespace

void setLabelOpaque(QWidget& label, bool opaque) {
    label.setProperty(kOpaqueLabel, opaque);
}

void coverOverlaps(QWidget& parent) {
    // Children are stacked in the order of children(): the last one lies on top.
    std::vector<QWidget*> widgets;
    for (QObject* child : parent.children()) {
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow()) {
            widgets.push_back(static_cast<QWidget*>(child));
        }
    }
    QRegion cover; // the opaque labels above the widget at hand, in the parent's coordinates
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        QWidget* widget = *it;
        const QRegion hidden = cover.intersected(widget->geometry()).translated(-widget->pos());
        if (!hidden.isEmpty()) {
            QRegion mask = QRegion(widget->rect()).subtracted(hidden);
            if (mask.isEmpty()) {
                mask = QRegion(-1, -1, 1, 1); // an empty mask would mean none: covered whole, nothing shows
            }
            if (widget->mask() != mask) {
                widget->setMask(mask);
            }
            widget->setProperty(kCovered, true);
        } else if (widget->property(kCovered).toBool()) {
            widget->clearMask();
            widget->setProperty(kCovered, false);
        }
        if (!widget->isHidden() && widget->property(kOpaqueLabel).toBool()) {
            cover += widget->geometry();
        }
    }
}

} // namespace quendal::qt
