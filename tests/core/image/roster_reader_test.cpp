/*
 * Checks how rosters are read from a ROM image. Proper_Case lowers a text and capitalises its
 * first letter and each letter after a blank or a dot. Proper_Case_Names applies it only to city
 * and name pairs, and to first and last name pairs, where both texts are set. Read_Rom_Roster
 * reads an edition's teams into a given vector, and optionally the general information, returns
 * the team count, and on failure leaves the state as it was. Place_Imported_Teams gives each team
 * its wizard row for the edition read and -1 for every other edition.
 */
#include "image/roster_reader.h"

#include "fixtures/nes_image.h"
#include "model/roster.h"
#include "model/tables.h"

#include <gtest/gtest.h>

#include <set>

namespace grv {
namespace {

TEST(ProperCase, Examples)
{
    struct Case
    {
        const char* Text;
        const char* Proper;
    };
    // Only a blank or a dot starts a new word: an apostrophe or hyphen does not, so O'brien and
    // Jean-luc keep their second part lower, and McNeil loses its inner capital.
    const Case cases[] = {
        {"SAN FRANCISCO", "San Francisco"},
        {"l.a.", "L.A."},
        {"o'brien", "O'brien"},
        {"mcneil", "Mcneil"},
        {"McNeil", "Mcneil"},
        {"DOE 143", "Doe 143"},
        {"new york", "New York"},
        {"st.louis", "St.Louis"},
        {"end.", "End."}, // a separator in the last place has no effect
        {"two  blanks", "Two  Blanks"},
        {" lead", " Lead"},
        {"jean-luc", "Jean-luc"},
        {"\xE9MILE \xC9TIENNE", "\xC9mile \xC9tienne"}, // the code page's letters
        {"stra\xDF"
         "e",
         "Stra\xDF"
         "e"}, // ß has no capital
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Proper_Case(c.Text), c.Proper) << c.Text;
}

TEST(ProperCase, OnlyPairsWithBothTextsAreTreated)
{
    // The three teams cover each way a pair can be half set.
    std::vector<TeamRecord> roster(3);
    roster[0].City = "NEW YORK";
    roster[0].Name = "GIANTS";
    roster[0].Abbreviation = "nyg";
    roster[0].ScheduleName = "N.Y.";
    roster[0].Players[0].FirstName = "john";
    roster[0].Players[0].LastName = "DOE 143";
    roster[0].Players[1].FirstName = "only";
    roster[0].Players[2].LastName = "ONLY";
    roster[1].City = "LONE CITY"; // no Name: both stay
    roster[2].Name = "LONE NAME";
    roster[2].Players[69].FirstName = "LAST";
    roster[2].Players[69].LastName = "SLOT";

    Proper_Case_Names(roster);
    EXPECT_EQ(roster[0].City, "New York");
    EXPECT_EQ(roster[0].Name, "Giants");
    // Abbreviation and ScheduleName are left as given, whatever their case.
    EXPECT_EQ(roster[0].Abbreviation, "nyg");
    EXPECT_EQ(roster[0].ScheduleName, "N.Y.");
    EXPECT_EQ(roster[0].Players[0].FirstName, "John");
    EXPECT_EQ(roster[0].Players[0].LastName, "Doe 143");
    // A player with only one of the two names keeps that name unchanged.
    EXPECT_EQ(roster[0].Players[1].FirstName, "only");
    EXPECT_EQ(roster[0].Players[2].LastName, "ONLY");
    EXPECT_EQ(roster[1].City, "LONE CITY");
    EXPECT_EQ(roster[2].Name, "LONE NAME");
    // Slot 69's names are treated though team 2 has no city, so player pairs are judged apart from
    // the team's own pair.
    EXPECT_EQ(roster[2].Players[69].FirstName, "Last");
    EXPECT_EQ(roster[2].Players[69].LastName, "Slot");
}

TEST(RosterReader, EditionsWithoutAReaderGiveNothingAndChangeNothing)
{
    const RomImage image(Make_Nes_Fixture().Bytes);
    ProgramState state;
    New_Roster(state, {2024, 5, 6});
    const ProgramState before = state;
    // Edition numbers with no reader return 0 and leave both the teams and the general information
    // as New_Roster made them.
    for (int16_t edition : {0, 1, 7, 9, 10, -2}) {
        EXPECT_EQ(Read_Rom_Roster(state, edition, state.Teams, image, false, 0), 0) << edition;
        EXPECT_EQ(state.Teams, before.Teams);
        EXPECT_EQ(state.GeneralInformation, before.GeneralInformation);
    }
}

TEST(RosterReader, ReadsTheTeamsAndTheGeneralInformation)
{
    const NesFixture fixture = Make_Nes_Fixture();
    const RomImage image(fixture.Bytes);
    ProgramState state;
    New_Roster(state, {2024, 5, 6});
    // 28 is the count of teams read, and the result replaces state.Teams.
    EXPECT_EQ(Read_Rom_Roster(state, EditionNes, state.Teams, image, false, 0), 28);
    ASSERT_EQ(state.Teams.size(), 28u);
    EXPECT_EQ(state.GeneralInformation.Credits, "FIXTURE LEAGUE");
    EXPECT_EQ(state.GeneralInformation.Year, "1991");
    EXPECT_EQ(state.GeneralInformation.Month, 5); // this edition holds no date
    EXPECT_EQ(state.GeneralInformation.Day, 6);

    // The 30 slots the fixture fills; every other slot must stay a default PlayerRecord.
    const std::set<int> filled = {0,  1,  7,  8,  9,  10, 14, 15, 16, 17, 21, 22, 28, 29, 30,
                                  31, 32, 35, 36, 37, 42, 43, 44, 45, 49, 50, 51, 52, 56, 63};
    for (const TeamRecord& team : state.Teams) {
        for (int s = 0; s < SlotCount; ++s) {
            const PlayerRecord& p = team.Players[static_cast<std::size_t>(s)];
            if (filled.count(s)) {
                EXPECT_FALSE(p.FirstName.empty() || p.LastName.empty()) << s;
            } else {
                EXPECT_EQ(p, PlayerRecord{}) << s;
            }
        }
        // After a read, every edition slot of every team holds 0.
        for (int16_t slot : team.EditionSlot)
            EXPECT_EQ(slot, 0);
    }
    // Proper-cased after the read.
    EXPECT_EQ(state.Teams[0].City, "Harbor City");
    EXPECT_EQ(state.Teams[3].City, "N.Y.");
    // The abbreviation keeps its capitals and trailing blank, since only the city, name and player
    // names are proper-cased.
    EXPECT_EQ(state.Teams[0].Abbreviation, "GUL ");
}

TEST(RosterReader, SkippingTheGeneralInformationLeavesItAlone)
{
    const RomImage image(Make_Nes_Fixture().Bytes);
    ProgramState state;
    state.GeneralInformation.Credits = "MINE";
    Set_Year(state.GeneralInformation, "2001");
    state.GeneralInformation.Month = 3;
    state.GeneralInformation.Day = 4;
    const GeneralInformationRecord before = state.GeneralInformation;
    // An empty vector receives the teams, so state.Teams is not the target here.
    std::vector<TeamRecord> romTeams;
    EXPECT_EQ(Read_Rom_Roster(state, EditionNes, romTeams, image, true, 0), 28);
    EXPECT_EQ(romTeams.size(), 28u);
    EXPECT_EQ(state.GeneralInformation, before);
}

TEST(RosterReader, AFailedReadLeavesRosterAndInformationUntouched)
{
    std::string bytes = Make_Nes_Fixture().Bytes;
    // The last player's text now ends before it starts.
    bytes[0x48 + 2 * 840] = 0;
    bytes[0x48 + 2 * 840 + 1] = static_cast<char>(0x80);
    const RomImage image(bytes);

    ProgramState state;
    New_Roster(state, {2024, 5, 6});
    const ProgramState before = state;
    // The read throws, and neither the teams nor the general information keep anything read before
    // the bad text.
    EXPECT_THROW(Read_Rom_Roster(state, EditionNes, state.Teams, image, false, 0), ImageError);
    EXPECT_EQ(state.Teams, before.Teams);
    EXPECT_EQ(state.GeneralInformation, before.GeneralInformation);
}

} // namespace
} // namespace grv

namespace grv {
namespace {

// The wizard row each image team comes from, per edition, written out from
// the rows' layout rather than looked up: 28-team editions leave rows 9 and
// 29 empty, 30-team editions fill every row, the extra teams have none.
int16_t Row_Of_Image_Team(int16_t edition, int team)
{
    // With 28 teams, team 8 keeps row 8 and team 9 moves to row 10, so team 27 lands in row 28 and
    // rows 9 and 29 stay empty; in a 30-team edition, teams 30 and 31 get -1.
    const bool thirty = edition == EditionSega3 || edition == EditionSnes3;
    if (thirty)
        return static_cast<int16_t>(team < 30 ? team : -1);
    return static_cast<int16_t>(team < 9 ? team : team + 1);
}

TEST(PlaceImportedTeams, EveryTeamGetsTheRowOfItsImageTeamForTheEditionReadOnly)
{
    for (const int16_t edition :
         {EditionNes, EditionSega1, EditionSega2, EditionSega3, EditionSnes1, EditionSnes3}) {
        SCOPED_TRACE(edition);
        const bool thirty = edition == EditionSega3 || edition == EditionSnes3;
        std::vector<TeamRecord> roster(thirty ? 32 : 28);
        for (TeamRecord& team : roster)
            team.EditionSlot.fill(7); // whatever the records held before
        Place_Imported_Teams(roster, edition);
        for (std::size_t t = 0; t < roster.size(); ++t) {
            // Every edition other than the one read must get -1, overwriting the 7s.
            for (int e = 1; e <= EditionCount; ++e) {
                const int16_t expected =
                    e == edition ? Row_Of_Image_Team(edition, static_cast<int>(t)) : -1;
                EXPECT_EQ(roster[t].EditionSlot[static_cast<std::size_t>(e)], expected)
                    << "team " << t << ", edition " << e;
            }
        }
    }
}

TEST(PlaceImportedTeams, AnEditionWithoutAReaderPlacesNoTeam)
{
    // None of these values, auto-detection included, is an edition with a reader, so no team is
    // given a row.
    const int16_t editions[] = {0, EditionAutoDetect, EditionSnes2, EditionPsx, 10, -1};
    for (const int16_t edition : editions) {
        SCOPED_TRACE(edition);
        std::vector<TeamRecord> roster(28);
        Place_Imported_Teams(roster, edition);
        for (const TeamRecord& team : roster)
            EXPECT_EQ(team.EditionSlot, Unplaced_Edition_Slots());
    }
}

} // namespace
} // namespace grv
