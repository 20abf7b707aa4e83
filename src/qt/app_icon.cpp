#include "qt/app_icon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace quendal::qt {
namespace {

QPixmap coin(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal rim = size / 16.0;
    painter.setPen(QPen(QColor(0x8A, 0x6A, 0x10), rim));
    painter.setBrush(QColor(0xE8, 0xC2, 0x3A));
    painter.drawEllipse(QRectF(rim, rim, size - 2 * rim, size - 2 * rim));
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    font.setPixelSize(size * 7 / 16);
    painter.setFont(font);
    painter.setPen(QColor(0x5A, 0x40, 0x00));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Pf"));
    return pixmap;
}

} // namespace

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addPixmap(coin(size));
    }
    return icon;
}

} // namespace quendal::qt
