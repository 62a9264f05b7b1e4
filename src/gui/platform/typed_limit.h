// Text boxes that hold every stored text whole. A data file holds texts of
// up to 65,535 bytes, one character each, but a Qt line edit cuts its text,
// also text set by code, to 32,767 characters unless told otherwise.
//
// A length limit that holds for typing only, as the platform's text boxes
// have it: a longer text set by code is shown and kept whole (Qt's
// setMaxLength would cut it), and the user may shorten it but not lengthen it.
#pragma once

class QLineEdit;

namespace grv {

constexpr int StoredTextLength = 65535;

// The box holds a stored text of up to StoredTextLength characters whole.
void Hold_Stored_Texts(QLineEdit& box);

// Hold_Stored_Texts, and typing never makes the text longer than maxLength.
void Limit_Typed_Length(QLineEdit& box, int maxLength);

} // namespace grv
