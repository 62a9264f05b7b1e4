/*
 * Draws the program's icon at run time rather than loading a file. Football paints a brown ellipse
 * turned 35 degrees, with a white seam and four stitches, onto a transparent square pixmap, and
 * Program_Icon gathers it at four sizes into one icon.
 */
#include "platform/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace grv {
namespace {

QPixmap Football(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every length is a fraction of the side, so each size keeps the same shape; the origin moves
    // to the middle before the rotation, so the ball turns about its centre.
    const qreal s = size;
    painter.translate(s / 2, s / 2);
    painter.rotate(-35);
    painter.setPen(QPen(QColor(60, 30, 10), s / 32));
    painter.setBrush(QColor(140, 70, 25));
    painter.drawEllipse(QRectF(-s * 0.46, -s * 0.28, s * 0.92, s * 0.56));
    // The laces: one seam across the ball and four stitches.
    painter.setPen(QPen(Qt::white, s / 16, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-s * 0.18, 0), QPointF(s * 0.18, 0));
    for (int k = -2; k <= 1; ++k) {
        // k from -2 to 1 gives x at -1.5, -0.5, 0.5 and 1.5 times 0.09 of the side: four stitches
        // even about the centre.
        const qreal x = (k + 0.5) * s * 0.09;
        painter.drawLine(QPointF(x, -s * 0.07), QPointF(x, s * 0.07));
    }
    return pixmap;
}

} // namespace

QIcon Program_Icon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(Football(size));
    return icon;
}

} // namespace grv
