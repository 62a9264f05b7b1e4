// The rules every edition shares, run over each edition of the registry that
// has a reader and a fixture: what an import gives, a round trip, unmapped
// teams written back as read, every limit refused with the image unchanged,
// and a failed import leaving the roster alone.
#include "core/image/edition_test_support.h"
#include "fixtures/edition_fixtures.h"
#include "image/editions.h"
#include "image/editions/extra_teams.h"
#include "image/image_routines.h"
#include "image/roster_reader.h"
#include "image/roster_writer.h"
#include "model/roster.h"
#include "model/tables.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace grv {
namespace {

std::vector<int16_t> Editions_With_Fixtures()
{
    std::vector<int16_t> codes;
    for (const EditionInfo* e : Known_Editions())
        if (e->Read != nullptr && !Make_Edition_Fixture(e->Code).Bytes.empty())
            codes.push_back(e->Code);
    return codes;
}

class EditionSuite : public ::testing::TestWithParam<int16_t>
{
  protected:
    int16_t Code = GetParam();
    const EditionInfo& Info = *Find_Edition(Code);
    ImageFixture Fixture = Make_Edition_Fixture(Code);
    RomImage Image{Fixture.Bytes};

    // The program's state right after importing image.
    ProgramState Imported(const RomImage& image) const { return Imported_State(image, Code, 1); }

    // Every program team on the wizard row of the image team with its index.
    void Map_All_To_Themselves(ProgramState& state) const
    {
        Map_Every_Team_To_Its_Row(state, Code);
    }

    RomImage Exported(const ProgramState& state) const
    {
        RomImage image = Image;
        Write_Rom_Roster(state, Code, image, {});
        return image;
    }

    // The message of a refused export, which must leave the image as it was.
    std::string Refusal(const ProgramState& state) const
    {
        return Export_Refusal(Image,
                              [&](RomImage& image) { Write_Rom_Roster(state, Code, image, {}); });
    }

    // A slot of team t that the image holds: the first player of its roster.
    std::size_t Held_Slot() const { return static_cast<std::size_t>(Roster_Slot(Code, 0)); }
};

TEST_P(EditionSuite, TheFactsAgreeWithTheSharedRoutines)
{
    EXPECT_EQ(Info.PlayersPerTeam, Players_Per_Team(Code));
    EXPECT_EQ(Team_Count(Code), Info.TeamCount);
    EXPECT_GE(Info.RosterChoices, 1);
    EXPECT_NE(Info.Write, nullptr);
    EXPECT_EQ(Detect_Edition(Image), Code);
    EXPECT_EQ(Resolve_Edition(EditionAutoDetect, Image), Code);
}

TEST_P(EditionSuite, AnImportGivesTheFixturesTeamsProperCased)
{
    std::vector<TeamRecord> teams;
    GeneralInformationRecord info;
    EXPECT_EQ(Read_Rom_Roster(Code, teams, Image, &info, 1), Info.TeamCount);
    std::vector<TeamRecord> expected = Fixture.Teams;
    Proper_Case_Names(expected);
    if (Info.TeamCount == ExtraTeamsRosterCount)
        Set_Extra_Team_Texts(expected);
    ASSERT_EQ(teams.size(), expected.size());
    for (std::size_t t = 0; t < teams.size(); ++t)
        EXPECT_EQ(teams[t], expected[t]) << "team " << t;
    EXPECT_EQ(info, Fixture.Info);
}

TEST_P(EditionSuite, RoundTripWithEveryTeamMappedToItself)
{
    ProgramState state = Imported(Image);
    const ProgramState first = state;
    Map_All_To_Themselves(state);
    const ProgramState again = Imported(Exported(state));
    EXPECT_EQ(again.TeamCount, Info.TeamCount);
    for (std::size_t t = 0; t < again.Teams.size(); ++t)
        EXPECT_EQ(again.Teams[t], first.Teams[t]) << "team " << t;
    EXPECT_EQ(again.GeneralInformation, first.GeneralInformation);
}

TEST_P(EditionSuite, UnmappedTeamsAreWrittenBackAsRead)
{
    ProgramState state = Imported(Image);
    // Of an image with several rosters, the one the export writes: its last.
    const ProgramState first = Imported_State(Image, Code, Info.RosterChoices);
    for (TeamRecord& team : state.Teams) {
        team.EditionSlot[static_cast<std::size_t>(Code)] = -1;
        team.City = "Changed";
        team.Players[Held_Slot()].LastName = "Changed";
    }
    const ProgramState again = Imported_State(Exported(state), Code, Info.RosterChoices);
    for (std::size_t t = 0; t < again.Teams.size(); ++t)
        EXPECT_EQ(again.Teams[t], first.Teams[t]) << "team " << t;
}

TEST_P(EditionSuite, ANegativeNumberIsWrittenAsZeroAndAnUndefinedLevelAsZeroAfterAWarning)
{
    ProgramState state = Imported(Image);
    Map_All_To_Themselves(state);
    PlayerRecord& player = state.Teams[0].Players[Held_Slot()];
    player.Number = -7;
    player.Att[0] = -1;
    std::vector<std::string> warnings;
    RomImage image = Image;
    Write_Rom_Roster(state, Code, image,
                     [&](const std::string& text) { warnings.push_back(text); });
    ASSERT_EQ(warnings.size(), 1u);
    const PlayerRecord back = Imported(image).Teams[0].Players[Held_Slot()];
    EXPECT_EQ(back.Number, 0);
    EXPECT_EQ(back.Att[0], 0);
}

// The export reads the image back before it keeps it; what the editions' own
// forms change (case, blanks, "." stand-ins, a split before the first
// capital or digit, the face's low byte) must not make it refuse.
TEST_P(EditionSuite, TextsInTheEditionsOwnFormsReadBackAsWritten)
{
    ProgramState state = Imported(Image);
    Map_All_To_Themselves(state);
    TeamRecord& team = state.Teams[0];
    team.City = " St. Louis ";
    team.Name = "red Birds 2";
    team.Abbreviation = "s.l_x";
    PlayerRecord& player = team.Players[Held_Slot()];
    player.FirstName = "jos\xE9";
    player.LastName = "\xC9lan 3rd";
    player.Number = -3;
    player.Face = 300;
    // Team 1 makes room for team 0's longer texts.
    state.Teams[1].City = "A";
    state.Teams[1].Name = "B";
    for (PlayerRecord& p : state.Teams[1].Players)
        if (!p.LastName.empty()) {
            p.FirstName = "c";
            p.LastName = "D";
        }
    RomImage image = Image;
    ASSERT_NO_THROW(Write_Rom_Roster(state, Code, image, {}));
    // The image holding several rosters is written in its last.
    const PlayerRecord back =
        Imported_State(image, Code, Info.RosterChoices).Teams[0].Players[Held_Slot()];
    // Split before the first capital, then proper-cased.
    EXPECT_EQ(back.FirstName + "|" + back.LastName, "Jos\xE9\xE9|Lan 3rd");
    EXPECT_EQ(back.Number, 0);
    EXPECT_EQ(back.Face, 44);
}

TEST_P(EditionSuite, EveryLimitRefusesTheExportAndLeavesTheImageAsItWas)
{
    struct Case
    {
        const char* What;
        void (*Change)(ProgramState&, std::size_t slot);
        std::vector<const char*> Mentions; // any of them
    };
    const Case cases[] = {
        {"number 100",
         [](ProgramState& s, std::size_t k) { s.Teams[1].Players[k].Number = 100; },
         {"100"}},
        {"level 16",
         [](ProgramState& s, std::size_t k) { s.Teams[1].Players[k].Att[0] = 16; },
         {"RS"}},
        {"player texts",
         [](ProgramState& s, std::size_t) {
             for (TeamRecord& team : s.Teams)
                 for (PlayerRecord& p : team.Players)
                     p.LastName = std::string(300, 'Q');
         },
         {"player"}},
        {"team texts",
         [](ProgramState& s, std::size_t) {
             for (TeamRecord& team : s.Teams)
                 team.Name = std::string(300, 'N');
         },
         {"team", "name"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ProgramState state = Imported(Image);
        Map_All_To_Themselves(state);
        c.Change(state, Held_Slot());
        const std::string message = Refusal(state);
        bool mentioned = false;
        for (const char* word : c.Mentions)
            mentioned = mentioned || message.find(word) != std::string::npos;
        EXPECT_TRUE(mentioned) << message;
    }
}

TEST_P(EditionSuite, AFailedImportLeavesTheRosterAsItWas)
{
    for (const std::size_t size : {std::size_t{0x20}, std::size_t{0x100}, Image.Size() / 8}) {
        SCOPED_TRACE(size);
        const RomImage cut(Fixture.Bytes.substr(0, size));
        std::vector<TeamRecord> teams(1);
        teams[0].City = "Kept";
        GeneralInformationRecord info;
        info.Credits = "KEPT";
        EXPECT_THROW(Read_Rom_Roster(Code, teams, cut, &info, 1), ImageError);
        ASSERT_EQ(teams.size(), 1u);
        EXPECT_EQ(teams[0].City, "Kept");
        EXPECT_EQ(info.Credits, "KEPT");
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionSuite, ::testing::ValuesIn(Editions_With_Fixtures()),
                         [](const ::testing::TestParamInfo<int16_t>& info) {
                             std::string name;
                             for (const char c : Edition_Description(info.param))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

} // namespace
} // namespace grv
