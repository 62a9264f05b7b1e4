/*
 * Tests the export wizard's mapping between program teams and an edition's rows.
 * Load_Export_Mapping builds a row-indexed array of team indices from each team's EditionSlot,
 * with -1 for an empty row. Store_Export_Mapping writes such an array back into EditionSlot, and
 * Auto_Map_Page fills one page of rows by matching team names. Three_Teams gives four team records
 * but a TeamCount of 3, which shows that records past TeamCount are neither mapped nor changed.
 */
#include "image/export_mapping.h"
#include "model/tables.h"

#include <array>
#include <gtest/gtest.h>

namespace grv {
namespace {

ProgramState Three_Teams()
{
    ProgramState state;
    state.Teams.resize(4); // one record more than TeamCount: never mapped
    state.TeamCount = 3;
    // "Bills" appears twice and once more in capitals, so name matching has to choose among
    // several teams of the same name in different case.
    const char* names[] = {"Bills", "BILLS", "Dolphins", "Bills"};
    for (int t = 0; t < 4; ++t)
        state.Teams[static_cast<std::size_t>(t)].Name = names[t];
    return state;
}

TEST(ExportMapping, LoadingTakesTheSlotsOfTheEdition)
{
    ProgramState state = Three_Teams();
    state.Teams[0].EditionSlot[EditionNes] = 0;
    state.Teams[1].EditionSlot[EditionNes] = 4;
    state.Teams[2].EditionSlot[EditionNes] = 30; // beyond the rows: unmapped
    state.Teams[3].EditionSlot[EditionNes] = 4;  // past TeamCount: no claim
    for (TeamRecord& team : state.Teams)
        team.EditionSlot[EditionSega1] = -1;
    state.Teams[2].EditionSlot[EditionSega1] = 7;
    // A slot beyond the last wizard row, and any claim by a record past TeamCount, leave their
    // rows at -1.
    const ExportMapping mapping = Load_Export_Mapping(state, EditionNes);
    for (int row = 0; row < WizardSlotCount; ++row)
        EXPECT_EQ(mapping[static_cast<std::size_t>(row)], row == 0 ? 0 : row == 4 ? 1 : -1) << row;
    EXPECT_EQ(Load_Export_Mapping(state, EditionSega1)[7], 2);
    // Codes 0 and 10 name no edition, so every row of their mapping stays -1.
    EXPECT_EQ(Load_Export_Mapping(state, 0)[4], -1);
    EXPECT_EQ(Load_Export_Mapping(state, 10)[4], -1);
}

// When two teams within TeamCount claim one row, the loaded mapping gives that row to neither of
// them. Rows claimed by a single team keep that team.
TEST(ExportMapping, ARowTwoTeamsClaimIsNoPlacementTheOthersStand)
{
    struct Case
    {
        const char* What;
        std::array<int16_t, 3> Slots;    // of teams 0..2 for NES
        std::array<int16_t, 3> Finished; // their EditionSlot after Finish at once
    };
    const Case cases[] = {
        {"every team on row 0, as older data files hold it", {0, 0, 0}, {-1, -1, -1}},
        {"two teams on row 4, the one between alone", {4, 9, 4}, {-1, 9, -1}},
        {"the first two on one row, the third alone", {7, 7, 3}, {-1, -1, 3}},
        {"the last two on one row, the first alone", {2, 0, 0}, {2, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ProgramState state = Three_Teams();
        for (std::size_t t = 0; t < 3; ++t) {
            state.Teams[t].EditionSlot[EditionNes] = c.Slots[t];
            state.Teams[t].EditionSlot[EditionSnes1] = static_cast<int16_t>(t); // a placement
        }
        const ExportMapping mapping = Load_Export_Mapping(state, EditionNes);
        // Each row expects the team whose finished slot equals that row, or -1 when no team has
        // it.
        for (int row = 0; row < WizardSlotCount; ++row) {
            int16_t expected = -1;
            for (int16_t t = 0; t < 3; ++t)
                if (c.Finished[static_cast<std::size_t>(t)] == row)
                    expected = t;
            EXPECT_EQ(mapping[static_cast<std::size_t>(row)], expected) << row;
        }
        // Another edition's placement stands.
        const ExportMapping snes = Load_Export_Mapping(state, EditionSnes1);
        // Each team's SNES slot equals its own index, so SNES rows 0 and 2 belong to teams 0 and
        // 2, whatever the NES claims were.
        EXPECT_EQ(snes[0], 0);
        EXPECT_EQ(snes[2], 2);

        // Finish pressed at once keeps the rows one team claims; Auto still
        // finds the teams by name.
        ExportMapping finished = mapping;
        // Storing the mapping as loaded turns each team that shared a row into -1, because the row
        // it claimed is empty in the mapping.
        Store_Export_Mapping(state, EditionNes, finished);
        for (std::size_t t = 0; t < 3; ++t)
            EXPECT_EQ(state.Teams[t].EditionSlot[EditionNes], c.Finished[t]) << t;
        // Auto only changes rows whose game team name matches a program team name, so row 1 stays
        // -1 in every case.
        Auto_Map_Page(state, EditionNes, 0, finished);
        EXPECT_EQ(finished[0], 1); // Buffalo Bills: the last team named "bills"
        EXPECT_EQ(finished[1], -1);
        EXPECT_EQ(finished[2], 2); // Miami Dolphins
    }
}

TEST(ExportMapping, AutoMatchesTheLastWordOfTheGamesNameOnOnePage)
{
    ProgramState state = Three_Teams();
    ExportMapping mapping;
    mapping.fill(-1);
    mapping[5] = 2; // another page keeps its row
    int billsRow = -1;
    // The scan covers rows 0..4, which the test takes as page 0; row 5 lies outside that page.
    for (int row = 0; row < 5; ++row)
        if (EditionTeamName(EditionNes, row).ends_with("Bills"))
            billsRow = row;
    ASSERT_GE(billsRow, 0);
    Auto_Map_Page(state, EditionNes, 0, mapping);
    // The last matching team within TeamCount, regardless of case.
    EXPECT_EQ(mapping[static_cast<std::size_t>(billsRow)], 1);
    EXPECT_EQ(mapping[5], 2);
    // No expectation follows these two calls: a page number out of range must simply return
    // without touching the mapping.
    Auto_Map_Page(state, EditionNes, 6, mapping); // no such page
    Auto_Map_Page(state, EditionNes, -1, mapping);
}

// Store first sets every team below TeamCount to -1 for this edition, then gives each mapped team
// its row. Rows are visited in order, so a team mapped twice ends with the higher row: here team 0
// gets 20 rather than 2.
TEST(ExportMapping, StoringUnmapsEveryTeamThenGivesEachItsHighestRow)
{
    ProgramState state = Three_Teams();
    for (TeamRecord& team : state.Teams)
        team.EditionSlot[EditionNes] = 3;
    ExportMapping mapping;
    mapping.fill(-1);
    mapping[2] = 0;
    mapping[20] = 0;
    mapping[11] = 3; // past TeamCount: ignored
    Store_Export_Mapping(state, EditionNes, mapping);
    EXPECT_EQ(state.Teams[0].EditionSlot[EditionNes], 20);
    EXPECT_EQ(state.Teams[1].EditionSlot[EditionNes], -1);
    EXPECT_EQ(state.Teams[2].EditionSlot[EditionNes], -1);
    // Team 3 is past TeamCount, so row 11 is ignored and its old slot of 3 stays.
    EXPECT_EQ(state.Teams[3].EditionSlot[EditionNes], 3); // not a team of the roster
    // Slots of other editions are untouched; this one still holds the value the record started
    // with.
    EXPECT_EQ(state.Teams[0].EditionSlot[EditionSega1], 0);
}

} // namespace
} // namespace grv
