// The team ratings and player ratings lists as they show them: their columns,
// each row's key, texts and highlight, and the order in which a list sorted by
// one column shows its rows. The windows put these rows into their list views.
#pragma once

#include "model/program_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grv {

struct RatingColumn
{
    std::string Header;
    int Width = 0; // twips
    bool Centred = false;
};

// A cell's text, and whether it carries the highlight (bold, red).
struct RatingCell
{
    std::string Text;
    bool Highlight = false;
};

struct RatingRow
{
    std::string Key;
    std::string Text; // column 1
    // Columns 2, 3, ...: SubItems[k - 1] is sub-item k. A column without a cell
    // holds nothing; the vector ends at the row's last cell.
    std::vector<std::optional<RatingCell>> SubItems;

    // The text of a column (0-based) as the list compares it; "" without a cell.
    std::string_view Column_Text(int column) const;
};

// Team ratings: "Team", "Overall", "QB" .. "P".
std::vector<RatingColumn> Team_Rating_Columns();

// One row per team 0..TeamCount-1: key "ID" & t, City & " " & Name, the
// overall rating as "00.0" (with decimalSeparator) and the ten position
// ratings as "00"; in every position column the cells equal to the column's
// best value, where the search for the best starts at 0, are highlighted.
std::vector<RatingRow> Team_Rating_Rows(const ProgramState& state, char decimalSeparator = '.');

// Player ratings of a position 0..9: "#", "Name", "Overall", the six common
// attributes and the position's own five labels (empty where it has fewer).
std::vector<RatingColumn> Player_Rating_Columns(int position);

// One row per slot of the position, team by team, top of the depth chart
// first, whose FirstName is not empty: key "ID" & (t * 70 + s), the number,
// "Last, First - abbr", the player rating and the shown value of every
// attribute under a non-empty header; a level outside 0..15 shows as an empty cell.
std::vector<RatingRow> Player_Rating_Rows(const ProgramState& state, int position);

// SortKey is a 0-based column, SortOrder 0 ascending or 1 descending.
struct RatingSort
{
    int SortKey = 0;
    int SortOrder = 0;

    bool operator==(const RatingSort&) const = default;
};

// A click on the header of column (counted from 1): the sort column again
// flips the direction, another column becomes the sort column in the same direction.
RatingSort Sort_After_Column_Click(const RatingSort& sort, int column);

// Puts rows in the order a list sorted by sort shows them: the sort column's
// texts compared as every sorted list compares them, equal rows in the order given.
void Sort_Rating_Rows(std::vector<RatingRow>& rows, const RatingSort& sort);

} // namespace grv
