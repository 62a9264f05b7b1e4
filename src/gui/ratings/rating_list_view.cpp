/*
 * Does for a ListView what the rating windows share: adds columns from their descriptions, fills
 * rows with highlighted cells, hands a column click to the core's sort rule, and places frame,
 * list and buttons in twips from the form's size.
 */
#include "ratings/rating_list_view.h"

#include "platform/text_conversion.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QPushButton>

namespace grv {

void Add_Rating_Columns(ListView& list, const std::vector<RatingColumn>& columns)
{
    for (const RatingColumn& column : columns)
        list.Add_Column(To_QString(column.Header), column.Width,
                        column.Centred ? ColumnAlignment::Center : ColumnAlignment::Left);
}

void Show_Rating_Rows(ListView& list, const std::vector<RatingRow>& rows)
{
    // Changes only schedule a repaint of what they touch, so the whole fill
    // paints once; turning updates off would repaint the header and frame too.
    list.Clear();
    for (const RatingRow& row : rows) {
        ListItem item = list.Add(To_QString(row.Key), To_QString(row.Text));
        for (std::size_t i = 0; i < row.SubItems.size(); ++i) {
            const std::optional<RatingCell>& cell = row.SubItems[i];
            if (!cell)
                continue;
            // SubItems[0] goes to sub-item 1, the column after the row's own Text.
            const int k = static_cast<int>(i) + 1;
            item.Set_SubItems(k, To_QString(cell->Text));
            if (cell->Highlight) {
                item.Set_Bold(k, true);
                item.Set_ForeColor(k, HighlightColor);
            }
        }
    }
}

void Sort_On_Column_Click(ListView& list, int column)
{
    // The core picks the new key and direction from the current ones and the clicked column; this
    // only applies them.
    const RatingSort sort = Sort_After_Column_Click({list.SortKey(), list.SortOrder()}, column);
    list.Set_SortKey(sort.SortKey);
    list.Set_SortOrder(sort.SortOrder);
}

void Lay_Out_Rating_Window(const QWidget& form, QGroupBox& frame, ListView& list, int listTop,
                           QPushButton& ok, QPushButton* first)
{
    // The lead button is the one placed from the frame's bottom; without first, ok plays that
    // part.
    QPushButton& lead = first ? *first : ok;
    Set_Left_Twips(frame, 0);
    Set_Width_Twips(frame, Width_Twips(form) - Left_Twips(frame));
    Set_Top_Twips(frame, 0);
    // The frame ends 100 twips plus a button height above the form's bottom: a 3000-twip form with
    // 375-twip buttons gives a 2525-twip frame.
    Set_Height_Twips(frame, Height_Twips(form) - Top_Twips(frame) - 100 - Height_Twips(lead));

    list.Set_Left(120);
    list.Set_Width(Width_Twips(frame) - list.Left() - 100);
    list.Set_Top(listTop);
    list.Set_Height(Height_Twips(frame) - list.Top() - 100);

    // Continuing that example, the lead button's top is 2525 + 75 = 2600 twips.
    Set_Top_Twips(lead, Top_Twips(frame) + Height_Twips(frame) + 75);
    if (first)
        Set_Top_Twips(ok, Top_Twips(*first));
    Set_Left_Twips(ok, Width_Twips(frame) - Width_Twips(ok) + Left_Twips(frame));
}

} // namespace grv
