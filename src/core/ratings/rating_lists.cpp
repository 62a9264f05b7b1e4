/*
 * Builds the columns and rows of the team and player rating lists from the roster, and orders rows
 * the way a list sorted on one column does. The row texts come from Team_Position_Rating and
 * Player_Rating, together with the roster's names and levels. Column_Text reads a row back by
 * 0-based column, with Text as column 0 and SubItems after it, and Sort_Rating_Rows compares those
 * texts. Sort_After_Column_Click turns a header click into the next RatingSort.
 */
#include "ratings/rating_lists.h"

#include "model/roster.h"
#include "model/tables.h"
#include "model/text.h"
#include "ratings/rating_engine.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace grv {
namespace {

constexpr int TeamColumnWidth = 1440;
constexpr int OverallColumnWidth = 800;
constexpr int RatingColumnWidth = 500;
constexpr int PlayerNumberWidth = 500;
constexpr int PlayerNameWidth = 1440;
constexpr int PlayerOverallWidth = 1000;

// Sum of PositionWeight: the overall rating is the weighted mean.
constexpr double PositionWeightTotal = 25.0;

constexpr int CommonAttributeCount = 6;
constexpr int OwnAttributeCount = AttributeCount - CommonAttributeCount;
constexpr std::array<std::string_view, CommonAttributeCount> CommonAttributeHeaders = {
    "RS", "RP", "MS", "HP", "BB", "AG"};

// Teams 0..TeamCount-1 that the roster really holds.
int Team_Total(const ProgramState& state)
{
    // A negative TeamCount gives no teams, and a count above the teams held is cut down to them,
    // so every index below the result falls inside Teams.
    return std::clamp<int>(state.TeamCount, 0, static_cast<int>(state.Teams.size()));
}

std::string Attribute_Header(int position, int k)
{
    if (k < CommonAttributeCount)
        return std::string(CommonAttributeHeaders[static_cast<std::size_t>(k)]);
    // An attribute k beyond the six common ones takes the position's own label number k - 6.
    return std::string(AttributeLabel(position, k - CommonAttributeCount, 0));
}

// The value a level shows; the table only covers 0..15.
std::string Shown_Level(int16_t level)
{
    if (level < 0 || level > 15)
        return {};
    return Format_00(RatingValue(level));
}

} // namespace

std::string_view RatingRow::Column_Text(int column) const
{
    if (column == 0)
        return Text;
    // Column c reads SubItems[c - 1]. A negative column, a column past the end of the vector and
    // an empty cell all read as the empty text.
    if (column < 0 || static_cast<std::size_t>(column) > SubItems.size())
        return {};
    const std::optional<RatingCell>& cell = SubItems[static_cast<std::size_t>(column - 1)];
    return cell ? std::string_view(cell->Text) : std::string_view();
}

std::vector<RatingColumn> Team_Rating_Columns()
{
    std::vector<RatingColumn> columns;
    columns.push_back({"Team", TeamColumnWidth, false});
    columns.push_back({"Overall", OverallColumnWidth, true});
    for (int c = 0; c < PositionCount; ++c)
        columns.push_back({std::string(Position_Name(c)), RatingColumnWidth, true});
    return columns;
}

std::vector<RatingRow> Team_Rating_Rows(const ProgramState& state, char decimalSeparator)
{
    const int total = Team_Total(state);
    std::vector<RatingRow> rows(static_cast<std::size_t>(total));
    // The ratings are kept as numbers beside their texts, so the best-value search below compares
    // values rather than formatted strings.
    std::vector<std::array<int16_t, PositionCount>> ratings(static_cast<std::size_t>(total));

    for (int t = 0; t < total; ++t) {
        RatingRow& row = rows[static_cast<std::size_t>(t)];
        row.Key = "ID" + std::to_string(t);
        row.Text = Team_Display_Text(state.Teams[static_cast<std::size_t>(t)]);
        row.SubItems.resize(1 + PositionCount);
        int32_t sum = 0;
        for (int c = 0; c < PositionCount; ++c) {
            const int16_t rating = Team_Position_Rating(state, t, c);
            ratings[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)] = rating;
            row.SubItems[static_cast<std::size_t>(c + 1)] = RatingCell{Format_00(rating)};
            // The value as written: "00" keeps every digit, so it is the rating.
            sum += PositionWeight(c) * rating;
        }
        // The overall is the weighted sum divided by 25, shown with one decimal. If every position
        // rates 80 and the weights total 25, the sum is 2000 and the cell reads 80.0.
        row.SubItems[0] = RatingCell{
            Format_00_0(static_cast<double>(sum) / PositionWeightTotal, decimalSeparator)};
    }

    // Each position's best value, searched from 0: a column of negative
    // ratings has none, a column of zeros highlights them all.
    for (int c = 0; c < PositionCount; ++c) {
        int16_t best = 0;
        for (const auto& teamRatings : ratings)
            best = std::max(best, teamRatings[static_cast<std::size_t>(c)]);
        // Every position cell was filled in the loop above, so each optional holds a cell here.
        // When several teams tie for the best value, all of them get the highlight.
        for (int t = 0; t < total; ++t)
            if (ratings[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)] == best)
                rows[static_cast<std::size_t>(t)]
                    .SubItems[static_cast<std::size_t>(c + 1)]
                    ->Highlight = true;
    }
    return rows;
}

std::vector<RatingColumn> Player_Rating_Columns(int position)
{
    std::vector<RatingColumn> columns;
    columns.push_back({"#", PlayerNumberWidth, false});
    columns.push_back({"Name", PlayerNameWidth, false});
    columns.push_back({"Overall", PlayerOverallWidth, true});
    for (int k = 0; k < AttributeCount; ++k)
        columns.push_back({Attribute_Header(position, k), RatingColumnWidth, true});
    return columns;
}

std::vector<RatingRow> Player_Rating_Rows(const ProgramState& state, int position)
{
    std::vector<RatingRow> rows;
    if (position < 0 || position >= PositionCount)
        return rows;

    // Columns under an empty header get no cell.
    std::array<bool, AttributeCount> labelled{};
    // Every row has at least two cells, name and overall. A labelled attribute k needs index k +
    // 2, so the size becomes k + 3: if the last labelled attribute is k = 8, each row holds 11
    // cells, and unlabelled attributes before it stay empty.
    std::size_t cellCount = 2;
    for (int k = 0; k < AttributeCount; ++k) {
        labelled[static_cast<std::size_t>(k)] = !Attribute_Header(position, k).empty();
        if (labelled[static_cast<std::size_t>(k)])
            cellCount = static_cast<std::size_t>(k) + 3;
    }

    const int total = Team_Total(state);
    for (int t = 0; t < total; ++t) {
        const TeamRecord& team = state.Teams[static_cast<std::size_t>(t)];
        // The abbreviation is lowered once per team and appended to each of its players' names.
        const std::string abbreviation = Lower_Case(team.Abbreviation);
        for (int d = 0; d < DepthCount; ++d) {
            const int s = Slot_Of(position, d);
            const PlayerRecord& player = team.Players[static_cast<std::size_t>(s)];
            if (player.FirstName.empty())
                continue;
            RatingRow& row = rows.emplace_back();
            // The key carries team and slot as t * SlotCount + s, the same number the trade dialog
            // answers with.
            row.Key = "ID" + std::to_string(t * SlotCount + s);
            // The player's number fills column 0, so the name, overall and attribute columns start
            // at sub-item 1.
            row.Text = Format_00(player.Number);
            row.SubItems.resize(cellCount);
            row.SubItems[0] =
                RatingCell{player.LastName + ", " + player.FirstName + " - " + abbreviation};
            row.SubItems[1] = RatingCell{Format_00(Player_Rating(state, t, s))};
            for (int k = 0; k < AttributeCount; ++k)
                if (labelled[static_cast<std::size_t>(k)])
                    row.SubItems[static_cast<std::size_t>(k) + 2] =
                        RatingCell{Shown_Level(player.Att[static_cast<std::size_t>(k)])};
        }
    }
    return rows;
}

RatingSort Sort_After_Column_Click(const RatingSort& sort, int column)
{
    if (column < 1)
        return sort;
    // Clicking the current column again flips the order between 0 and 1. From {2, 0}, clicking
    // column 3 gives {2, 1}, and clicking column 1 after that gives {0, 1}.
    if (column == sort.SortKey + 1)
        return {sort.SortKey, 1 - sort.SortOrder};
    return {column - 1, sort.SortOrder};
}

void Sort_Rating_Rows(std::vector<RatingRow>& rows, const RatingSort& sort)
{
    const bool descending = sort.SortOrder == 1;
    // The stable sort with strict comparisons in both directions keeps rows with equal texts in
    // their given order, also when sorting descending.
    std::stable_sort(rows.begin(), rows.end(), [&](const RatingRow& a, const RatingRow& b) {
        const int c = Compare_Sort_Texts(a.Column_Text(sort.SortKey), b.Column_Text(sort.SortKey));
        return descending ? c > 0 : c < 0;
    });
}

} // namespace grv
