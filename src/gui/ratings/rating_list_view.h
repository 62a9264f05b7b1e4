// What the two rating windows share in showing their lists: the columns as
// the core describes them, the rows with the highlight as bold red text, the
// sort after a column click, and the layout they keep when resized.
#pragma once

#include "platform/list_view.h"
#include "ratings/rating_lists.h"

#include <QColor>
#include <vector>

class QGroupBox;
class QPushButton;
class QWidget;

namespace grv {

// The colour of a highlighted cell, which the HTML page reads with its bold flag.
inline const QColor HighlightColor(255, 0, 0);

void Add_Rating_Columns(ListView& list, const std::vector<RatingColumn>& columns);

// Removes every row, then adds rows; a row gets a cell only where it has one.
// The list places them by its sort column and direction.
void Show_Rating_Rows(ListView& list, const std::vector<RatingRow>& rows);

// Sets the list's SortKey and SortOrder after a click on column.
void Sort_On_Column_Click(ListView& list, int column);

// In twips: frame fills the form above the buttons, the list fills the frame
// from listTop down, the buttons stand 75 below the frame, first (when given)
// at its place on the left and ok at the frame's right edge. A step with a
// negative size is refused and the next ones still run.
void Lay_Out_Rating_Window(const QWidget& form, QGroupBox& frame, ListView& list, int listTop,
                           QPushButton& ok, QPushButton* first = nullptr);

} // namespace grv
