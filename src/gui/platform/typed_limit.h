// A length limit that holds for typing only, as the platform's text boxes
// have it: a longer text set by code is shown and kept whole (Qt's
// setMaxLength would cut it), and the user may shorten it but not lengthen it.
#pragma once

class QLineEdit;

namespace grv {

void Limit_Typed_Length(QLineEdit& box, int maxLength);

} // namespace grv
