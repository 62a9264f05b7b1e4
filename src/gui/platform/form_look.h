// What every window and dialog shares in how it looks and where it appears:
// the form font, and centring on the screen or on the window that opens it.
#pragma once

class QWidget;

namespace grv {

// "Verdana" 8.25 point, or the closest sans-serif face where Verdana is missing.
void Apply_Form_Font(QWidget& form);

// Places the window's frame in the middle of the available area of its screen.
void Centre_On_Screen(QWidget& form);

// Places the window's frame in the middle of owner's frame, kept on owner's screen.
void Centre_On_Owner(QWidget& form, const QWidget& owner);

} // namespace grv
