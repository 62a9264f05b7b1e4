// What the wizard and the team chooser share in how they look and where they
// appear: the form font and centring on the screen.
#pragma once

class QWidget;

namespace grv {

// "Verdana" 8.25 point, or the closest sans-serif face where Verdana is missing.
void Apply_Form_Font(QWidget& form);

// Places the window's frame in the middle of the available area of its screen.
void Centre_On_Screen(QWidget& form);

} // namespace grv
