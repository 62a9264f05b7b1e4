/*
 * Sets the shared form font and positions windows by moving their frame geometry, which includes
 * the title bar and borders. Centring on the screen falls back to the primary screen and does
 * nothing when there is none.
 */
#include "platform/form_look.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace grv {

void Apply_Form_Font(QWidget& form)
{
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    form.setFont(font);
}

void Centre_On_Screen(QWidget& form)
{
    QScreen* screen = form.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = form.frameGeometry();
    frame.moveCenter(area.center());
    form.move(frame.topLeft());
}

void Centre_On_Owner(QWidget& form, const QWidget& owner)
{
    QRect frame = form.frameGeometry();
    frame.moveCenter(owner.frameGeometry().center());
    if (const QScreen* screen = owner.screen()) {
        const QRect area = screen->availableGeometry();
        // The frame is clamped into the screen's area. E.g. area 0..1919 and width 400: a centred
        // left edge of 1700 becomes min(1700, 1520) = 1520, while a frame wider than the area
        // starts at area.left().
        frame.moveLeft(
            std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
        frame.moveTop(
            std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    }
    form.move(frame.topLeft());
}

} // namespace grv
