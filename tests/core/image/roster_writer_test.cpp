/*
 * Tests how a program roster becomes the 28 image teams that are written back, using the NES
 * fixture image. Find_Team_For_Rom_Team maps an image team to the lowest-indexed program team
 * whose wizard row for the edition points at it. Prepare_Rom_Teams lays those teams over the
 * image's own roster, fills unnamed slots with placeholders, and zeroes undefined levels, warning
 * once per level. Editions without a reader produce nothing, and Write_Rom_Roster leaves the image
 * untouched for them.
 */
#include "image/roster_writer.h"

#include "fixtures/nes_image.h"
#include "image/roster_reader.h"
#include "model/tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grv {
namespace {

// A program roster of count named teams; team t has City "City t".
ProgramState Roster_Of(int count)
{
    // Every edition slot starts at -1, so no team maps until a test sets one. Every player is
    // named, so placeholders appear only where a test clears a name.
    ProgramState state;
    state.Teams.assign(static_cast<std::size_t>(count), TeamRecord{});
    state.TeamCount = static_cast<int16_t>(count);
    for (int t = 0; t < count; ++t) {
        TeamRecord& team = state.Teams[static_cast<std::size_t>(t)];
        team.City = "City " + std::to_string(t);
        team.Name = "Name";
        team.Abbreviation = "T" + std::to_string(t);
        team.EditionSlot.fill(-1);
        for (PlayerRecord& p : team.Players) {
            p.FirstName = "First";
            p.LastName = "Last";
        }
    }
    state.CurrentEdition = EditionNes;
    return state;
}

TEST(FindTeamForRomTeam, FollowsTheWizardRowsOfTheEdition)
{
    ProgramState state = Roster_Of(4);
    // The values are wizard rows, not image team numbers; the trailing comments give the image
    // team each row stands for, or say the row has none.
    state.Teams[0].EditionSlot[EditionNes] = 4;  // image team 4
    state.Teams[1].EditionSlot[EditionNes] = 10; // row 10 is image team 9
    state.Teams[2].EditionSlot[EditionNes] = 9;  // row 9 has no team
    state.Teams[3].EditionSlot[EditionNes] = 29; // nor has row 29
    EXPECT_EQ(Find_Team_For_Rom_Team(state, EditionNes, 4), 0);
    EXPECT_EQ(Find_Team_For_Rom_Team(state, EditionNes, 9), 1);
    EXPECT_EQ(Find_Team_For_Rom_Team(state, EditionNes, 8), -1);
    EXPECT_EQ(Find_Team_For_Rom_Team(state, EditionNes, -1), -1); // rows without a team
    // Walks every image team 0 to 27 apart from the two mapped ones and expects none of them to be
    // claimed.
    for (int e = 0; e < 28; ++e)
        if (e != 4 && e != 9) {
            EXPECT_EQ(Find_Team_For_Rom_Team(state, EditionNes, e), -1) << e;
        }
}

TEST(FindTeamForRomTeam, TheLowerIndexWinsASharedSlot)
{
    ProgramState state = Roster_Of(3);
    // Teams 1 and 2 both claim image team 2; the search returns the first match, team 1.
    state.Teams[1].EditionSlot[EditionNes] = 2;
    state.Teams[2].EditionSlot[EditionNes] = 2;
    EXPECT_EQ(Find_Team_For_Rom_Team(state, EditionNes, 2), 1);
}

TEST(FindTeamForRomTeam, SlotsOutsideTheWizardAndTeamsPastTeamCountAreUnmapped)
{
    ProgramState state = Roster_Of(5);
    // Rows 30, 32767 and -2 lie outside the wizard and map to nothing. Team 4's row 3 is valid but
    // ignored while TeamCount leaves team 4 out.
    state.Teams[0].EditionSlot[EditionNes] = 30;
    state.Teams[1].EditionSlot[EditionNes] = 32767;
    state.Teams[2].EditionSlot[EditionNes] = -2;
    state.Teams[4].EditionSlot[EditionNes] = 3;
    state.TeamCount = 4; // team 4 is past the roster
    for (int e = 0; e < 28; ++e)
        EXPECT_EQ(Find_Team_For_Rom_Team(state, EditionNes, e), -1) << e;
    // A TeamCount above the five stored teams is bounded by the array, so team 4 is searched and
    // found.
    state.TeamCount = 100; // more than the array holds
    EXPECT_EQ(Find_Team_For_Rom_Team(state, EditionNes, 3), 4);
    // Editions 0 and 10 give -1 even though team 4 holds a valid slot for the NES edition.
    EXPECT_EQ(Find_Team_For_Rom_Team(state, 0, 3), -1);
    EXPECT_EQ(Find_Team_For_Rom_Team(state, 10, 3), -1);
}

TEST(PrepareRomTeams, MappedTeamsReplaceTheirImageTeamWhole)
{
    const RomImage image(Make_Nes_Fixture().Bytes);
    ProgramState state = Roster_Of(2);
    state.Teams[1].EditionSlot[EditionNes] = 4; // wizard row 4 is image team 4
    // An empty callback is passed, so warnings have nowhere to go and are dropped.
    const std::vector<TeamRecord> romTeams = Prepare_Rom_Teams(state, EditionNes, image, {});
    ASSERT_EQ(romTeams.size(), 28u);
    EXPECT_EQ(romTeams[4], state.Teams[1]);

    std::vector<TeamRecord> own;
    // The image's own roster, read directly, is what every unmapped image team must equal.
    Read_Rom_Roster(EditionNes, own, image, nullptr, 0);
    for (std::size_t e = 0; e < 28; ++e) {
        if (e == 4)
            continue;
        EXPECT_EQ(romTeams[e].City, own[e].City);
        EXPECT_EQ(romTeams[e].Players[0], own[e].Players[0]);
    }
}

TEST(PrepareRomTeams, EmptySlotsGetPlaceholders)
{
    const RomImage image(Make_Nes_Fixture().Bytes);
    ProgramState state = Roster_Of(1);
    state.Teams[0].EditionSlot[EditionNes] = 2;
    // A player with only a last name: the expected output shows the placeholder replaces both
    // names, keeps number and face, and zeroes every level.
    PlayerRecord& onlyLast = state.Teams[0].Players[3];
    onlyLast.FirstName.clear();
    onlyLast.LastName = "Solo";
    onlyLast.Number = 55;
    onlyLast.Face = 130;
    onlyLast.Att.fill(9);
    // Slot 69 becomes a default, unnamed record. Its undefined level must not warn, because the
    // whole slot becomes a placeholder.
    state.Teams[0].Players[69] = PlayerRecord{};
    state.Teams[0].Players[69].Att[0] = -1; // no warning for an unnamed slot

    std::vector<std::string> warnings;
    const auto romTeams = Prepare_Rom_Teams(state, EditionNes, image,
                                            [&](const std::string& w) { warnings.push_back(w); });
    const PlayerRecord& p = romTeams[2].Players[3];
    // The expected placeholder numbers fit team × 70 + slot: 2×70+3 = 143, 2×70+69 = 209, 0×70+2 =
    // 2, 27×70+69 = 1959.
    EXPECT_EQ(p.FirstName, "John");
    EXPECT_EQ(p.LastName, "Doe 143");
    EXPECT_EQ(p.Number, 55);
    EXPECT_EQ(p.Face, 130);
    for (int16_t level : p.Att)
        EXPECT_EQ(level, 0);
    EXPECT_EQ(romTeams[2].Players[69].LastName, "Doe 209");
    EXPECT_EQ(romTeams[2].Players[69].Att[0], 0);
    EXPECT_TRUE(warnings.empty());
    // Image teams read from the image get them too in the slots no position reaches.
    EXPECT_EQ(romTeams[0].Players[2].FirstName, "John");
    EXPECT_EQ(romTeams[0].Players[2].LastName, "Doe 2");
    EXPECT_EQ(romTeams[27].Players[69].LastName, "Doe 1959");
}

TEST(PrepareRomTeams, UndefinedLevelsWarnInTeamSlotAndLevelOrderAndBecomeZero)
{
    const RomImage image(Make_Nes_Fixture().Bytes);
    ProgramState state = Roster_Of(2);
    state.Teams[0].EditionSlot[EditionNes] = 6; // image team 6
    // Image team 1 precedes image team 6, so team 1's warnings come first even though it is
    // program team 1.
    state.Teams[1].EditionSlot[EditionNes] = 1; // image team 1, written first
    state.Teams[0].Players[0].Att[6] = -1;
    state.Teams[0].Players[0].Att[9] = -1;
    state.Teams[0].Players[0].FirstName = "Ann";
    state.Teams[0].Players[0].LastName = "Bee";
    state.Teams[1].Players[40].Att[10] = -1;
    // A level of -7 counts as undefined just as -1 does.
    state.Teams[1].Players[2].Att[0] = -7;
    const ProgramState before = state;

    std::vector<std::string> warnings;
    const auto romTeams = Prepare_Rom_Teams(state, EditionNes, image,
                                            [&](const std::string& w) { warnings.push_back(w); });
    // Warnings run in image-team order, then slot order, then level order: team 1's slots 2 and
    // 40, then team 6's slot 0 at levels 6 and 9.
    const std::vector<std::string> expected = {
        "Warning!\rFirst Last (T1) has an undefined attribute!", // team 1, slot 2
        "Warning!\rFirst Last (T1) has an undefined attribute!", // team 1, slot 40
        "Warning!\rAnn Bee (T0) has an undefined attribute!",    // team 6, slot 0, level 6
        "Warning!\rAnn Bee (T0) has an undefined attribute!",    // level 9
    };
    EXPECT_EQ(warnings, expected);
    EXPECT_EQ(romTeams[6].Players[0].Att[6], 0);
    EXPECT_EQ(romTeams[6].Players[0].Att[9], 0);
    EXPECT_EQ(romTeams[1].Players[40].Att[10], 0);
    EXPECT_EQ(romTeams[1].Players[2].Att[0], 0);
    // The zeroing happens on the copies returned, never on the program state passed in.
    EXPECT_EQ(state.Teams, before.Teams); // the user's roster keeps -1
}

TEST(PrepareRomTeams, EditionsWithoutAReaderPrepareNothing)
{
    const RomImage image(Make_Nes_Fixture().Bytes);
    ProgramState state = Roster_Of(1);
    state.Teams[0].Players[0].Att[0] = -1;
    // Editions 0, 1, 7 and 9 have no reader: nothing is prepared, nothing is warned, and the
    // written copy must match the original byte for byte.
    for (int16_t edition : {0, 1, 7, 9}) {
        int warnings = 0;
        EXPECT_TRUE(Prepare_Rom_Teams(state, edition, image, [&](const std::string&) {
                        ++warnings;
                    }).empty());
        EXPECT_EQ(warnings, 0);
        RomImage copy = image;
        Write_Rom_Roster(state, edition, copy, {});
        EXPECT_EQ(copy.Bytes(), image.Bytes());
    }
}

} // namespace
} // namespace grv
