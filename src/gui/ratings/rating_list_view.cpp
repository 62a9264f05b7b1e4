#include "ratings/rating_list_view.h"

#include "platform/text_conversion.h"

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
            const int k = static_cast<int>(i) + 1;
            item.Set_SubItems(k, To_QString(cell->Text));
            if (cell->Highlight) {
                item.Set_Bold(k, true);
                item.Set_ForeColor(k, HighlightColor);
            }
        }
    }
}

} // namespace grv
