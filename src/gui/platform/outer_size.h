// A top-level window's size as its form gives it: the outer size, the window
// manager's frame included. The frame is known only once the window manager
// has framed the shown window, so the client area starts at the outer size
// less a usual frame and is fitted to the real frame when that is known;
// fitted() then places the window, whose frame is known at last. After that
// the window is the user's to resize.
#pragma once

#include <QMargins>
#include <QSize>

#include <functional>

class QWidget;

namespace grv {

// A title bar of twenty pixels, a border of one and, below a sizable window,
// a grip of five: how openbox frames a dialog.
inline constexpr QMargins UsualSizableFrame{1, 20, 1, 5};

void Set_Outer_Size(QWidget& window, QSize outer, std::function<void()> fitted,
                    QMargins usualFrame = UsualSizableFrame);

} // namespace grv
