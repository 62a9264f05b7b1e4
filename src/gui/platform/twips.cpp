/*
 * Reads and sets a widget's position and size in twips, converting through the header's fixed
 * ratio. Reading multiplies exactly, while setting rounds to the nearest pixel, so a value set and
 * then read back can differ.
 */
#include "platform/twips.h"

#include <QWidget>

namespace grv {

int Left_Twips(const QWidget& widget)
{
    return Pixels_To_Twips(widget.x());
}
int Top_Twips(const QWidget& widget)
{
    return Pixels_To_Twips(widget.y());
}
int Width_Twips(const QWidget& widget)
{
    return Pixels_To_Twips(widget.width());
}
int Height_Twips(const QWidget& widget)
{
    return Pixels_To_Twips(widget.height());
}

// Setting 22 twips gives (22 + 7) / 15 = 1 pixel, which reads back as 15.
void Set_Left_Twips(QWidget& widget, int twips)
{
    widget.move(Twips_To_Pixels(twips), widget.y());
}

void Set_Top_Twips(QWidget& widget, int twips)
{
    widget.move(widget.x(), Twips_To_Pixels(twips));
}

void Set_Width_Twips(QWidget& widget, int twips)
{
    // A negative width leaves the size unchanged.
    if (twips >= 0)
        widget.resize(Twips_To_Pixels(twips), widget.height());
}

void Set_Height_Twips(QWidget& widget, int twips)
{
    if (twips >= 0)
        widget.resize(widget.width(), Twips_To_Pixels(twips));
}

} // namespace grv
