/*
 * Sets the shared form font, and centres a window's frame in its screen's available area, using
 * the primary screen when the window has none.
 */
#include "exportwizard/form_look.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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
    // With no screen at all, the window is left where it is.
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = form.frameGeometry();
    frame.moveCenter(area.center());
    form.move(frame.topLeft());
}

} // namespace grv
