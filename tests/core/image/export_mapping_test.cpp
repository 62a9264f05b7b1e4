#include "image/export_mapping.h"
#include "model/tables.h"

#include <gtest/gtest.h>

namespace grv {
namespace {

ProgramState Three_Teams()
{
    ProgramState state;
    state.Teams.resize(4); // one record more than TeamCount: never mapped
    state.TeamCount = 3;
    const char* names[] = {"Bills", "BILLS", "Dolphins", "Bills"};
    for (int t = 0; t < 4; ++t)
        state.Teams[static_cast<std::size_t>(t)].Name = names[t];
    return state;
}

TEST(ExportMapping, LoadingTakesTheSlotsOfTheEditionWithTheLaterTeamWinning)
{
    ProgramState state = Three_Teams();
    state.Teams[0].EditionSlot[EditionNes] = 4;
    state.Teams[1].EditionSlot[EditionNes] = 4;  // claims row 4 after team 0
    state.Teams[2].EditionSlot[EditionNes] = 30; // beyond the rows: unmapped
    state.Teams[3].EditionSlot[EditionNes] = 7;  // past TeamCount
    state.Teams[2].EditionSlot[EditionSega1] = 7;
    const ExportMapping mapping = Load_Export_Mapping(state, EditionNes);
    for (int row = 0; row < WizardSlotCount; ++row)
        EXPECT_EQ(mapping[static_cast<std::size_t>(row)], row == 4 ? 1 : -1) << row;
    EXPECT_EQ(Load_Export_Mapping(state, EditionSega1)[7], 2);
    EXPECT_EQ(Load_Export_Mapping(state, 0)[4], -1);
    EXPECT_EQ(Load_Export_Mapping(state, 10)[4], -1);
}

TEST(ExportMapping, AutoMatchesTheLastWordOfTheGamesNameOnOnePage)
{
    ProgramState state = Three_Teams();
    ExportMapping mapping;
    mapping.fill(-1);
    mapping[5] = 2; // another page keeps its row
    int billsRow = -1;
    for (int row = 0; row < 5; ++row)
        if (EditionTeamName(EditionNes, row).ends_with("Bills"))
            billsRow = row;
    ASSERT_GE(billsRow, 0);
    Auto_Map_Page(state, EditionNes, 0, mapping);
    // The last matching team within TeamCount, regardless of case.
    EXPECT_EQ(mapping[static_cast<std::size_t>(billsRow)], 1);
    EXPECT_EQ(mapping[5], 2);
    Auto_Map_Page(state, EditionNes, 6, mapping); // no such page
    Auto_Map_Page(state, EditionNes, -1, mapping);
}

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
    EXPECT_EQ(state.Teams[3].EditionSlot[EditionNes], 3); // not a team of the roster
    EXPECT_EQ(state.Teams[0].EditionSlot[EditionSega1], 0);
}

} // namespace
} // namespace grv
