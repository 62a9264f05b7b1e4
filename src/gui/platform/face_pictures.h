// The face pictures of the image list imlGRVNES: 169 pictures of 32 x 32
// pixels, numbered from 1, the 84 of the first skin colour ("White") followed
// by the 85 of the second ("Black"). The program draws them itself, once per
// run, the same on every run; no two look alike.
#pragma once

#include <QImage>

namespace grv {

constexpr int WhiteFaceCount = 84;
constexpr int BlackFaceCount = 85;
constexpr int FacePictureCount = WhiteFaceCount + BlackFaceCount;
constexpr int FacePictureSize = 32;

// Picture number 1..169; a null image for any other number.
const QImage& Face_Picture(int number);

// Draws picture number 1..169 afresh (Face_Picture keeps what this drew).
QImage Draw_Face_Picture(int number);

} // namespace grv
