// Which push button of a dialog takes Enter and which takes Esc, as the
// platform's forms have it. Qt would give Enter to the first push button when
// none is the default, and let Esc close every dialog; here Enter presses only
// the default button (and a push button that has the focus, as a user who
// moved to it expects), Esc only the cancel button, and a dialog without one
// leaves the key to the control that has the focus.
#pragma once

class QDialog;
class QPushButton;

namespace grv {

// Gives dialog's push buttons their roles; either button may be null for none.
// Call it once the dialog has made its buttons.
void Set_Button_Roles(QDialog& dialog, QPushButton* defaultButton, QPushButton* cancelButton);

} // namespace grv
