// The program's icon: a football, drawn by the program itself so that no
// picture file has to travel with it.
#pragma once

#include <QIcon>

namespace grv {

QIcon Program_Icon();

} // namespace grv
