// A control's GotFocus and LostFocus: the focus moving to it from another
// control of the program, or away from it to another. A window of another
// program becoming active, and a pop-up (a menu, a list dropping down) opening
// or closing, move no focus between controls and are no such event.
#pragma once

#include <functional>

class QWidget;

namespace grv {

// The handlers run after the widget has received or lost the focus.
void On_Focus_Events(QWidget& control, std::function<void()> gotFocus,
                     std::function<void()> lostFocus);

} // namespace grv
