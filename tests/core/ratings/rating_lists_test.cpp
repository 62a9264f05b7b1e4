/*
 * Tests the list models behind the rating screens. Team_Rating_Rows builds one row per team with
 * an Overall cell and ten position cells. Player_Rating_Rows lists each named player at one
 * position with his number, name, rating and shown levels. Sort_After_Column_Click and
 * Sort_Rating_Rows order either list by a clicked column. Rated_Roster and Set_Position_Rating let
 * a test choose position ratings directly, so expected texts and highlights can be written by
 * hand. Column 0 of a row is its Text, and column k is its sub-item k - 1.
 */
#include "ratings/rating_lists.h"

#include "core/ratings/rated_roster.h"
#include "fixtures/roster_fixture.h"
#include "model/tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grv {
namespace {

using testing::Rated_Roster;
using testing::Set_Position_Rating;

// Position c's cell of a team row (sub-item c + 2).
const RatingCell& Position_Cell(const RatingRow& row, int position)
{
    // SubItems[0] is the Overall cell, so position c sits at sub-item c + 1. The at call throws if
    // the row has fewer cells, and the dereference needs the optional to hold a cell.
    return *row.SubItems.at(static_cast<std::size_t>(position) + 1);
}

// Collects one position's highlight flags in row order, so a whole column can be compared at once.
std::vector<bool> Highlights(const std::vector<RatingRow>& rows, int position)
{
    std::vector<bool> flags;
    for (const RatingRow& row : rows)
        flags.push_back(Position_Cell(row, position).Highlight);
    return flags;
}

std::vector<std::string> Headers(const std::vector<RatingColumn>& columns)
{
    std::vector<std::string> headers;
    for (const RatingColumn& column : columns)
        headers.push_back(column.Header);
    return headers;
}

// Column 0 reads the row's own Text. Other columns go through Column_Text, which yields "" for a
// missing cell, as the last test shows.
std::vector<std::string> Texts(const std::vector<RatingRow>& rows, int column = 0)
{
    std::vector<std::string> texts;
    for (const RatingRow& row : rows)
        texts.emplace_back(row.Column_Text(column));
    return texts;
}

TEST(TeamRatingRows, ColumnsAreTeamOverallAndTheTenPositions)
{
    // Team is 1440 wide and left-aligned; Overall is 800 wide; each position is 500 wide; every
    // column after Team is centred.
    const std::vector<RatingColumn> columns = Team_Rating_Columns();
    EXPECT_EQ(Headers(columns), (std::vector<std::string>{"Team", "Overall", "QB", "RB", "WR", "TE",
                                                          "OL", "DL", "LB", "DB", "K", "P"}));
    EXPECT_EQ(columns[0].Width, 1440);
    EXPECT_FALSE(columns[0].Centred);
    EXPECT_EQ(columns[1].Width, 800);
    for (std::size_t c = 1; c < columns.size(); ++c)
        EXPECT_TRUE(columns[c].Centred) << c;
    for (std::size_t c = 2; c < columns.size(); ++c)
        EXPECT_EQ(columns[c].Width, 500) << c;
}

TEST(TeamRatingRows, AllZeroScaleShowsZerosAllHighlighted)
{
    // With the fixture's all-zero scale every position rates 0, the best value of its column, so
    // every position cell is highlighted. Keys are "ID" plus the team index.
    const ProgramState state = Fixture_Roster(4);
    const std::vector<RatingRow> rows = Team_Rating_Rows(state);
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t t = 0; t < rows.size(); ++t) {
        const RatingRow& row = rows[t];
        EXPECT_EQ(row.Key, "ID" + std::to_string(t));
        EXPECT_EQ(row.Text, state.Teams[t].City + " " + state.Teams[t].Name);
        ASSERT_EQ(row.SubItems.size(), 11u);
        EXPECT_EQ(row.SubItems[0]->Text, "00.0");
        EXPECT_FALSE(row.SubItems[0]->Highlight) << "Overall is never highlighted";
        for (int c = 0; c < PositionCount; ++c) {
            EXPECT_EQ(Position_Cell(row, c).Text, "00");
            EXPECT_TRUE(Position_Cell(row, c).Highlight);
        }
    }
}

TEST(TeamRatingRows, OverallIsTheWeightedMeanOfTheShownRatings)
{
    // Overall shows two integer digits, one decimal and the separator passed in. With every
    // position at 3, team 1 averages 03.0 whatever the weights are.
    ProgramState state = Rated_Roster(2);
    for (int c = 0; c < PositionCount; ++c) {
        Set_Position_Rating(state, 0, c, c == 0 ? 80 : 60);
        Set_Position_Rating(state, 1, c, 3); // sum 75: 3.0
    }
    const std::vector<RatingRow> rows = Team_Rating_Rows(state);
    EXPECT_EQ(rows[0].SubItems[0]->Text, "63.2");
    EXPECT_EQ(Position_Cell(rows[0], 0).Text, "80");
    EXPECT_EQ(Position_Cell(rows[0], 1).Text, "60");
    EXPECT_EQ(rows[1].SubItems[0]->Text, "03.0");
    EXPECT_EQ(Position_Cell(rows[1], 4).Text, "03");

    // The user's decimal separator.
    EXPECT_EQ(Team_Rating_Rows(state, ',')[0].SubItems[0]->Text, "63,2");
}

TEST(TeamRatingRows, NegativeRatingsShowWithTheirSign)
{
    // The sign comes before the zero padding, so -3 shows as "-03" and as "-03.0" overall.
    ProgramState state = Rated_Roster(1);
    for (int c = 0; c < PositionCount; ++c)
        Set_Position_Rating(state, 0, c, -3);
    const std::vector<RatingRow> rows = Team_Rating_Rows(state);
    EXPECT_EQ(Position_Cell(rows[0], 0).Text, "-03");
    EXPECT_EQ(rows[0].SubItems[0]->Text, "-03.0");
}

TEST(TeamRatingRows, HighlightMarksEveryBestValueOfEachColumnOnItsOwn)
{
    // Each position column finds its own maximum and flags every cell equal to it, so tied teams
    // are all highlighted.
    ProgramState state = Rated_Roster(4);
    // QB: teams 1 and 3 share the best; RB: only team 2 is best.
    const int qb[] = {60, 80, 47, 80};
    const int rb[] = {40, 60, 80, 20};
    for (int t = 0; t < 4; ++t) {
        Set_Position_Rating(state, t, 0, qb[t]);
        Set_Position_Rating(state, t, 1, rb[t]);
    }
    const std::vector<RatingRow> rows = Team_Rating_Rows(state);
    EXPECT_EQ(Highlights(rows, 0), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Highlights(rows, 1), (std::vector<bool>{false, false, true, false}));
    // Every other column is 0 everywhere: all highlighted.
    EXPECT_EQ(Highlights(rows, 2), (std::vector<bool>{true, true, true, true}));
}

TEST(TeamRatingRows, BestIsSearchedFromZero)
{
    // The search for the best value starts at 0. A column with only negative values therefore
    // highlights nothing, and a 0 beats the negatives.
    ProgramState state = Rated_Roster(3);
    // K: every value negative, nothing highlighted. P: 0 beats the negatives.
    const int k[] = {-7, -3, -7};
    const int p[] = {-3, 0, -7};
    for (int t = 0; t < 3; ++t) {
        Set_Position_Rating(state, t, 8, k[t]);
        Set_Position_Rating(state, t, 9, p[t]);
    }
    const std::vector<RatingRow> rows = Team_Rating_Rows(state);
    EXPECT_EQ(Highlights(rows, 8), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Highlights(rows, 9), (std::vector<bool>{false, true, false}));
}

TEST(TeamRatingRows, OnlyTheTeamsOfTheRosterAreListed)
{
    // Rows come from the smaller of TeamCount and the number of team records, so TeamCount 0 lists
    // none and 9 over three records lists three.
    ProgramState state = Rated_Roster(3);
    state.TeamCount = 2;
    EXPECT_EQ(Team_Rating_Rows(state).size(), 2u);
    state.TeamCount = 0;
    EXPECT_TRUE(Team_Rating_Rows(state).empty());
    // A count beyond the records (a damaged data file) lists what is there.
    state.TeamCount = 9;
    EXPECT_EQ(Team_Rating_Rows(state).size(), 3u);
}

TEST(PlayerRatingColumns, PositionHeadersFollowTheAttributeLabels)
{
    // Every position shares the first nine headers, followed by its own five labels, some of them
    // empty; RB and TE have the same labels. Widths are 500, 1440, 1000, then 500 each, and only
    // the first two columns are left-aligned.
    const std::vector<std::string> common = {"#",  "Name", "Overall", "RS", "RP",
                                             "MS", "HP",   "BB",      "AG"};
    struct Case
    {
        int Position;
        std::vector<std::string> Own;
    };
    const Case cases[] = {
        {0, {"PS", "PC", "PA", "AR", "CO"}}, {1, {"BC", "RE", "", "", ""}},
        {3, {"BC", "RE", "", "", ""}},       {4, {"", "", "", "", ""}},
        {7, {"IN", "QU", "", "", ""}},       {8, {"KP", "KA", "AB", "", ""}},
        {9, {"KP", "AB", "", "", ""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected = common;
        expected.insert(expected.end(), c.Own.begin(), c.Own.end());
        const std::vector<RatingColumn> columns = Player_Rating_Columns(c.Position);
        EXPECT_EQ(Headers(columns), expected) << c.Position;
        EXPECT_EQ(columns[0].Width, 500);
        EXPECT_FALSE(columns[0].Centred);
        EXPECT_EQ(columns[1].Width, 1440);
        EXPECT_FALSE(columns[1].Centred);
        EXPECT_EQ(columns[2].Width, 1000);
        for (std::size_t k = 2; k < columns.size(); ++k)
            EXPECT_TRUE(columns[k].Centred) << k;
        for (std::size_t k = 3; k < columns.size(); ++k)
            EXPECT_EQ(columns[k].Width, 500) << k;
    }
}

TEST(PlayerRatingRows, RowShowsNumberNameRatingAndShownLevels)
{
    // Rows run team by team through the position's seven slots, so team 2 at depth 5 is row 2 × 7
    // + 5 = 19. Its key is "ID" followed by 2 × 70 + 5 = 145. The row text is the number in two
    // digits. Each level goes through a lookup table to its shown text, and no cell of a player
    // row is highlighted.
    ProgramState state = Rated_Roster(3);
    PlayerRecord& player = state.Teams[2].Players[5]; // QB, depth 5
    player.FirstName = "Ann";
    player.LastName = "Lee";
    player.Number = 7;
    player.Att = {0, 15, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    state.Teams[2].Abbreviation = "XYZ";

    const std::vector<RatingRow> rows = Player_Rating_Rows(state, 0);
    ASSERT_EQ(rows.size(), 21u);
    const RatingRow& row = rows[14 + 5];
    EXPECT_EQ(row.Key, "ID145");
    EXPECT_EQ(row.Text, "07");
    ASSERT_EQ(row.SubItems.size(), 13u);
    EXPECT_EQ(row.SubItems[0]->Text, "Lee, Ann - xyz");
    EXPECT_EQ(row.SubItems[1]->Text, "50"); // (0 + 15) / 2 = 7.5 of 15
    const std::vector<std::string> shown = {"06", "99", "13", "19", "25", "31",
                                            "38", "44", "50", "56", "63"};
    for (std::size_t k = 0; k < shown.size(); ++k)
        EXPECT_EQ(row.SubItems[k + 2]->Text, shown[k]) << k;
    for (const auto& cell : row.SubItems)
        EXPECT_FALSE(cell->Highlight);
}

TEST(PlayerRatingRows, NumbersAndRatingsHaveAtLeastTwoDigits)
{
    // Numbers pad to two digits after the sign: 0 becomes "00", -5 becomes "-05", and 100 stays
    // "100". Level 0 shows "06", as in the test above.
    ProgramState state = Rated_Roster(1);
    state.RatingScale = {};
    state.Teams[0].Players[0].Number = 100;
    state.Teams[0].Players[1].Number = 0;
    state.Teams[0].Players[2].Number = -5;
    const std::vector<RatingRow> rows = Player_Rating_Rows(state, 0);
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"100", "00", "-05", "00", "00", "00", "00"}));
    // With every weight 0 every rating reads 00, and the levels still show.
    for (const RatingRow& row : rows) {
        EXPECT_EQ(row.SubItems[1]->Text, "00");
        EXPECT_EQ(row.SubItems[2]->Text, "06");
    }
}

TEST(PlayerRatingRows, LevelsOutsideTheTableShowAsEmptyCells)
{
    // Levels -1, 16 and -32768 fall outside the lookup table, so their cells hold empty text but
    // still exist. The rating uses the raw levels: (-1 + 0)/2 = -0.5, and -0.5/15 × 100 = -3.3,
    // which rounds to -3.
    ProgramState state = Rated_Roster(1);
    state.Teams[0].Players[0].Att[0] = -1;
    state.Teams[0].Players[0].Att[6] = 16;
    state.Teams[0].Players[0].Att[10] = -32768;
    const RatingRow row = Player_Rating_Rows(state, 0).front();
    ASSERT_EQ(row.SubItems.size(), 13u);
    ASSERT_TRUE(row.SubItems[2].has_value());
    EXPECT_EQ(row.SubItems[2]->Text, "");
    ASSERT_TRUE(row.SubItems[8].has_value());
    EXPECT_EQ(row.SubItems[8]->Text, "");
    ASSERT_TRUE(row.SubItems[12].has_value());
    EXPECT_EQ(row.SubItems[12]->Text, "");
    // The rating counts the level as it is: RS -1 and RP 0 give -0.5 of 15.
    EXPECT_EQ(row.SubItems[1]->Text, "-03");
}

TEST(PlayerRatingRows, CellsEndAtTheLastLabelledColumn)
{
    // Cells stop at the position's last non-empty label: QB has 13 (name, rating, eleven levels),
    // RB 10, OL 8, K 11 and P 10. Every cell up to that point is filled.
    const ProgramState state = Rated_Roster(1);
    struct Case
    {
        int Position;
        std::size_t Cells;
    };
    for (const Case c : {Case{0, 13}, Case{1, 10}, Case{4, 8}, Case{8, 11}, Case{9, 10}}) {
        const std::vector<RatingRow> rows = Player_Rating_Rows(state, c.Position);
        ASSERT_EQ(rows.size(), 7u) << c.Position;
        for (const RatingRow& row : rows) {
            EXPECT_EQ(row.SubItems.size(), c.Cells) << c.Position;
            for (const auto& cell : row.SubItems)
                EXPECT_TRUE(cell.has_value()) << c.Position;
        }
    }
}

TEST(PlayerRatingRows, OnlySlotsWithAFirstNameAreListed)
{
    // A slot is listed only when its first name is not empty; an empty last name leaves ", F57 -
    // t0". K occupies slots 56..62, so team 0 lists 56, 57 and 59..62. Team 1 has its depth 0
    // record cleared, so it lists 127..132.
    ProgramState state = Rated_Roster(2);
    state.Teams[0].Players[Slot_Of(8, 1)].LastName = "";  // first name only: listed
    state.Teams[0].Players[Slot_Of(8, 2)].FirstName = ""; // last name only: not listed
    state.Teams[1].Players[Slot_Of(8, 0)] = PlayerRecord{};
    const std::vector<RatingRow> rows = Player_Rating_Rows(state, 8);
    std::vector<std::string> keys;
    for (const RatingRow& row : rows)
        keys.push_back(row.Key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"ID56", "ID57", "ID59", "ID60", "ID61", "ID62", "ID127",
                                        "ID128", "ID129", "ID130", "ID131", "ID132"}));
    EXPECT_EQ(rows[1].SubItems[0]->Text, ", F57 - t0");

    // A position without named players lists nothing.
    for (TeamRecord& team : state.Teams)
        for (int d = 0; d < DepthCount; ++d)
            team.Players[Slot_Of(9, d)].FirstName = "";
    EXPECT_TRUE(Player_Rating_Rows(state, 9).empty());
}

TEST(PlayerRatingRows, AbbreviationIsLowerCasedByTheCodePage)
{
    // Lowercasing maps the abbreviation's upper code page capitals as well as ASCII letters.
    ProgramState state = Rated_Roster(1);
    state.Teams[0].Abbreviation = "\xC9T\x8A"; // ÉTŠ
    EXPECT_EQ(Player_Rating_Rows(state, 0)[0].SubItems[0]->Text, "L0, F0 - \xE9t\x9A");
}

TEST(RatingSort, ColumnClickFlipsTheSortColumnOrMovesToAnother)
{
    struct Case
    {
        RatingSort Before;
        int Column;
        RatingSort After;
    };
    // The sort key is the clicked column minus one. Clicking the current key flips SortOrder;
    // clicking another column moves the key there and keeps the order.
    const Case cases[] = {
        {{0, 0}, 3, {2, 0}}, // "QB" while sorted by "Team": by QB, same direction
        {{2, 0}, 3, {2, 1}}, // "QB" again: reversed
        {{2, 1}, 3, {2, 0}}, {{2, 1}, 1, {0, 1}}, // back to "Team", still descending
        {{0, 0}, 1, {0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sort_After_Column_Click(c.Before, c.Column), c.After)
            << c.Before.SortKey << "/" << c.Before.SortOrder << " click " << c.Column;
}

TEST(RatingSort, RowsSortByTheTextsOfTheSortColumn)
{
    // The sort is stable and compares cell texts. Zero padding makes "07" come before "47" and
    // "80", and the fixed "00.0" form does the same for Overall. Key 0 sorts by each row's Text.
    ProgramState state = Rated_Roster(4);
    state.Teams[0].City = "delta";
    state.Teams[1].City = "Alpha";
    state.Teams[2].City = "charlie";
    state.Teams[3].City = "Bravo";
    const int qb[] = {47, 80, 7, 47};
    for (int t = 0; t < 4; ++t)
        Set_Position_Rating(state, t, 0, qb[t]);

    std::vector<RatingRow> rows = Team_Rating_Rows(state);
    Sort_Rating_Rows(rows, {0, 0});
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"Alpha Name1", "Bravo Name3", "charlie Name2",
                                                     "delta Name0"}));
    // Two-digit ratings order numerically; equal rows keep the order they had.
    Sort_Rating_Rows(rows, {2, 0});
    EXPECT_EQ(Texts(rows, 2), (std::vector<std::string>{"07", "47", "47", "80"}));
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"charlie Name2", "Bravo Name3", "delta Name0",
                                                     "Alpha Name1"}));
    Sort_Rating_Rows(rows, {2, 1});
    EXPECT_EQ(Texts(rows, 2), (std::vector<std::string>{"80", "47", "47", "07"}));
    // Overall "00.0" texts order numerically too.
    Sort_Rating_Rows(rows, {1, 0});
    EXPECT_EQ(Texts(rows, 1), (std::vector<std::string>{"01.1", "07.5", "07.5", "12.8"}));
}

TEST(RatingSort, ACellMissingFromARowSortsAsEmpty)
{
    // Row a has no cell for column 2, so it sorts as "" ahead of "50". Column_Text also returns ""
    // for an index past the cells or below zero.
    RatingRow a{"ID0", "01", {RatingCell{"x"}}};
    RatingRow b{"ID1", "02", {RatingCell{"y"}, RatingCell{"50"}}};
    std::vector<RatingRow> rows = {b, a};
    Sort_Rating_Rows(rows, {2, 0});
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"01", "02"}));
    EXPECT_EQ(a.Column_Text(5), "");
    EXPECT_EQ(a.Column_Text(-1), "");
}

} // namespace
} // namespace grv
