// Window geometry is given in twips; we lay windows out at 15 twips to the pixel.
#pragma once

class QWidget;

namespace grv {

constexpr int TwipsPerPixel = 15;

// To the nearest pixel, halves away from zero.
constexpr int Twips_To_Pixels(int twips)
{
    const long long t = twips; // -INT_MIN does not fit an int
    const long long half = TwipsPerPixel / 2;
    return static_cast<int>(t >= 0 ? (t + half) / TwipsPerPixel : -((-t + half) / TwipsPerPixel));
}
constexpr int Pixels_To_Twips(int pixels)
{
    return pixels * TwipsPerPixel;
}

// A widget's place in its parent and its size, in twips. A negative width or
// height is refused, as the window system refuses it: the widget keeps its size.
int Left_Twips(const QWidget& widget);
int Top_Twips(const QWidget& widget);
int Width_Twips(const QWidget& widget);
int Height_Twips(const QWidget& widget);
void Set_Left_Twips(QWidget& widget, int twips);
void Set_Top_Twips(QWidget& widget, int twips);
void Set_Width_Twips(QWidget& widget, int twips);
void Set_Height_Twips(QWidget& widget, int twips);

} // namespace grv
