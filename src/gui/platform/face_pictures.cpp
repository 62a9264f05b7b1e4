#include "platform/face_pictures.h"

#include <QColor>
#include <QPainter>
#include <array>

namespace grv {
namespace {

// What tells one face of a set from another. The first four features, taken
// together, differ for every face of a set; nose, hair colour and jersey add variety.
struct FaceLook
{
    int Headwear = 0; // 0 bald, 1 short hair, 2 long hair, 3 afro, 4 mohawk, 5 and 6 helmets
    int Eyes = 0;     // 0 dots, 1 open, 2 under heavy brows
    int Mouth = 0;    // 0 smile, 1 straight, 2 open
    int Beard = 0;    // 0 none, 1 moustache, 2 full beard, 3 goatee
    int Nose = 0;     // 0 small, 1 long, 2 broad
    int HairColour = 0;
    int Jersey = 0;
};

constexpr int HeadwearKinds = 7;
constexpr int EyeKinds = 3;
constexpr int MouthKinds = 3;
constexpr int BeardKinds = 4;
constexpr int LookCount = HeadwearKinds * EyeKinds * MouthKinds * BeardKinds; // 252

// Neighbouring boxes should not look like neighbours in a counting order:
// a step coprime to the number of looks walks through all of them.
constexpr int LookStep = 101;

FaceLook Look_Of(int indexInSet, bool secondSet)
{
    int key = (indexInSet * LookStep + (secondSet ? 37 : 0)) % LookCount;
    FaceLook look;
    look.Eyes = key % EyeKinds;
    key /= EyeKinds;
    look.Mouth = key % MouthKinds;
    key /= MouthKinds;
    look.Beard = key % BeardKinds;
    key /= BeardKinds;
    look.Headwear = key % HeadwearKinds;
    look.Nose = (indexInSet * 7 / 3) % 3;
    look.HairColour = (indexInSet * 5 + 1) % 4;
    look.Jersey = (indexInSet * 5 + (secondSet ? 3 : 0)) % 6;
    return look;
}

const QColor Skin[2] = {QColor(236, 196, 158), QColor(122, 78, 48)};
const QColor SkinShade[2] = {QColor(206, 160, 124), QColor(92, 56, 32)};
const QColor Hair[2][4] = {
    {QColor(222, 184, 84), QColor(112, 70, 32), QColor(36, 28, 22), QColor(168, 72, 34)},
    {QColor(24, 20, 18), QColor(58, 38, 24), QColor(40, 30, 26), QColor(150, 150, 150)}};
const QColor Jerseys[6] = {QColor(200, 30, 40),  QColor(30, 60, 160),  QColor(20, 120, 60),
                           QColor(240, 150, 20), QColor(110, 40, 130), QColor(40, 40, 40)};
const QColor Helmets[2] = {QColor(180, 24, 32), QColor(26, 52, 150)};
const QColor Dark(30, 22, 18);
const QColor Lips(170, 60, 60);
const QColor MouthInside(70, 16, 16);

void Pixel_Rect(QPainter& p, int x, int y, int w, int h, const QColor& colour)
{
    p.fillRect(QRect(x, y, w, h), colour);
}

void Pixel_Ellipse(QPainter& p, int x, int y, int w, int h, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRect(x, y, w, h));
}

void Draw_Face(QPainter& p, const FaceLook& look, int skin)
{
    const QColor hair = Hair[skin][look.HairColour];
    const bool helmet = look.Headwear >= 5;

    // Shoulders in the team's jersey, then the neck.
    Pixel_Ellipse(p, 2, 27, 28, 14, Jerseys[look.Jersey]);
    Pixel_Rect(p, 13, 24, 6, 5, SkinShade[skin]);

    if (look.Headwear == 3) // the afro lies behind the head
        Pixel_Ellipse(p, 4, 1, 24, 22, hair);
    if (look.Headwear == 2) // long hair falls behind the ears
        Pixel_Rect(p, 7, 9, 18, 13, hair);

    // Ears and head.
    Pixel_Ellipse(p, 6, 14, 4, 6, SkinShade[skin]);
    Pixel_Ellipse(p, 22, 14, 4, 6, SkinShade[skin]);
    Pixel_Ellipse(p, 8, 5, 16, 22, Skin[skin]);

    switch (look.Headwear) {
    case 1:
        Pixel_Ellipse(p, 8, 4, 16, 8, hair);
        Pixel_Rect(p, 8, 8, 2, 4, hair);
        Pixel_Rect(p, 22, 8, 2, 4, hair);
        break;
    case 2:
        Pixel_Ellipse(p, 7, 3, 18, 10, hair);
        Pixel_Rect(p, 7, 8, 3, 12, hair);
        Pixel_Rect(p, 22, 8, 3, 12, hair);
        break;
    case 3:
        Pixel_Ellipse(p, 7, 2, 18, 9, hair);
        break;
    case 4:
        Pixel_Rect(p, 14, 1, 4, 9, hair);
        break;
    default:
        break;
    }
    if (helmet) {
        const QColor shell = Helmets[look.Headwear - 5];
        Pixel_Ellipse(p, 5, 2, 22, 20, shell);
        // The face opening, and the stripe over the crown.
        Pixel_Ellipse(p, 9, 9, 14, 20, Skin[skin]);
        Pixel_Rect(p, 15, 2, 2, 8, Qt::white);
        // Cage bars below the chin, clear of mouth and beard.
        Pixel_Rect(p, 8, 27, 16, 1, QColor(190, 190, 190));
        Pixel_Rect(p, 7, 20, 2, 8, shell);
        Pixel_Rect(p, 23, 20, 2, 8, shell);
    }

    // Eyes.
    switch (look.Eyes) {
    case 0:
        Pixel_Rect(p, 12, 15, 2, 2, Dark);
        Pixel_Rect(p, 18, 15, 2, 2, Dark);
        break;
    case 1:
        Pixel_Rect(p, 11, 14, 4, 3, Qt::white);
        Pixel_Rect(p, 17, 14, 4, 3, Qt::white);
        Pixel_Rect(p, 12, 15, 2, 2, QColor(40, 90, 160));
        Pixel_Rect(p, 18, 15, 2, 2, QColor(40, 90, 160));
        break;
    default:
        Pixel_Rect(p, 11, 12, 4, 2, helmet || look.Headwear == 0 ? Dark : hair);
        Pixel_Rect(p, 17, 12, 4, 2, helmet || look.Headwear == 0 ? Dark : hair);
        Pixel_Rect(p, 12, 15, 3, 1, Dark);
        Pixel_Rect(p, 17, 15, 3, 1, Dark);
        break;
    }

    // Nose.
    switch (look.Nose) {
    case 0:
        Pixel_Rect(p, 15, 18, 2, 2, SkinShade[skin]);
        break;
    case 1:
        Pixel_Rect(p, 15, 16, 1, 5, SkinShade[skin]);
        Pixel_Rect(p, 15, 20, 3, 1, SkinShade[skin]);
        break;
    default:
        Pixel_Rect(p, 14, 19, 4, 2, SkinShade[skin]);
        break;
    }

    // Beard before the mouth, which stays visible in it.
    const QColor beard = look.Headwear == 0 || helmet ? Hair[skin][1] : hair;
    switch (look.Beard) {
    case 1:
        Pixel_Rect(p, 12, 21, 8, 2, beard);
        break;
    case 2:
        Pixel_Ellipse(p, 9, 18, 14, 10, beard);
        Pixel_Rect(p, 12, 19, 8, 2, Skin[skin]);
        break;
    case 3:
        Pixel_Rect(p, 14, 24, 4, 3, beard);
        break;
    default:
        break;
    }

    // Mouth.
    switch (look.Mouth) {
    case 0:
        Pixel_Rect(p, 13, 23, 6, 1, Lips);
        Pixel_Rect(p, 12, 22, 1, 1, Lips);
        Pixel_Rect(p, 19, 22, 1, 1, Lips);
        break;
    case 1:
        Pixel_Rect(p, 13, 23, 6, 1, Dark);
        break;
    default:
        Pixel_Rect(p, 14, 22, 4, 3, MouthInside);
        Pixel_Rect(p, 14, 22, 4, 1, Qt::white);
        break;
    }
}

} // namespace

QImage Draw_Face_Picture(int number)
{
    if (number < 1 || number > FacePictureCount)
        return {};
    const bool secondSet = number > WhiteFaceCount;
    const int indexInSet = secondSet ? number - WhiteFaceCount - 1 : number - 1;

    QImage image(FacePictureSize, FacePictureSize, QImage::Format_ARGB32);
    image.fill(QColor(200, 220, 236)); // a light sky behind the player
    QPainter painter(&image);
    // Hard pixel edges: the same pixels on every run and every machine.
    painter.setRenderHint(QPainter::Antialiasing, false);
    Draw_Face(painter, Look_Of(indexInSet, secondSet), secondSet ? 1 : 0);
    painter.end();
    return image;
}

const QImage& Face_Picture(int number)
{
    static const std::array<QImage, FacePictureCount> pictures = [] {
        std::array<QImage, FacePictureCount> all;
        for (int n = 1; n <= FacePictureCount; ++n)
            all[n - 1] = Draw_Face_Picture(n);
        return all;
    }();
    static const QImage none;
    return number >= 1 && number <= FacePictureCount ? pictures[number - 1] : none;
}

} // namespace grv
