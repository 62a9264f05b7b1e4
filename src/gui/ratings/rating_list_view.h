// What the two rating lists share in showing their rows: the columns as the
// core describes them, and the rows with the highlight as bold red text.
#pragma once

#include "platform/list_view.h"
#include "ratings/rating_lists.h"

#include <QColor>
#include <vector>

namespace grv {

// The colour of a highlighted cell, which the HTML page reads with its bold flag.
inline const QColor HighlightColor(255, 0, 0);

void Add_Rating_Columns(ListView& list, const std::vector<RatingColumn>& columns);

// Removes every row, then adds rows; a row gets a cell only where it has one.
// The list places them by its sort column and direction.
void Show_Rating_Rows(ListView& list, const std::vector<RatingRow>& rows);

} // namespace grv
