// Exports into images whose pointers another tool or a fault has changed:
// pointers that lead a write onto a table the edition reads or rewrites, or
// onto another write, are refused with the image unchanged; pointers that
// lead elsewhere in the file are followed. And texts holding the byte that
// ends an edition's team entries are refused, naming the team and the field.
#include "core/image/edition_test_support.h"
#include "fixtures/edition_fixtures.h"
#include "image/editions.h"
#include "image/image_routines.h"
#include "image/roster_writer.h"
#include "model/byte_order.h"
#include "model/tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grv {
namespace {

// Bytes laid over a fixture image.
struct Poke
{
    std::size_t Offset;
    std::string Bytes;
};

std::string Le(uint16_t value)
{
    std::string bytes;
    Append_Word_Le(bytes, value);
    return bytes;
}

RomImage Poked(int16_t edition, const std::vector<Poke>& pokes)
{
    std::string bytes = Make_Edition_Fixture(edition).Bytes;
    for (const Poke& poke : pokes)
        bytes.replace(poke.Offset, poke.Bytes.size(), poke.Bytes);
    return RomImage(bytes);
}

// The image's own roster, every team on its own row.
ProgramState Mapped_State(const RomImage& image, int16_t edition)
{
    ProgramState state = Imported_State(image, edition, 1);
    Map_Every_Team_To_Its_Row(state, edition);
    return state;
}

std::string Refusal(const ProgramState& state, int16_t edition, const RomImage& image)
{
    return Export_Refusal(image,
                          [&](RomImage& target) { Write_Rom_Roster(state, edition, target, {}); });
}

std::string Be32(uint32_t value)
{
    std::string bytes;
    Append_Long_Be(bytes, value);
    return bytes;
}

// Gives every player of the teams on a wizard row a name so long that the
// player texts, laid from start with the other teams' as they are, end
// exactly at end.
void Fill_Player_Texts(ProgramState& state, std::size_t start, std::size_t end)
{
    const int16_t edition = state.CurrentEdition;
    const int perTeam = Players_Per_Team(edition);
    std::vector<PlayerRecord*> filled;
    std::size_t kept = 0;
    for (int i = 0; i < state.TeamCount * perTeam; ++i) {
        TeamRecord& team = state.Teams[static_cast<std::size_t>(i / perTeam)];
        PlayerRecord& player = team.Players[static_cast<std::size_t>(Roster_Slot(edition, i))];
        if (team.EditionSlot[static_cast<std::size_t>(edition)] >= 0)
            filled.push_back(&player);
        else
            kept += Make_Player_Text(player).size();
    }
    const std::size_t room = end - start - kept;
    for (PlayerRecord* p : filled) {
        p->FirstName = "a";
        p->LastName = std::string(room / filled.size() - 2, 'Q');
    }
    filled.front()->LastName += std::string(room % filled.size(), 'Q');
}

// Even, and 100 bytes before the Sega Gridvane III schedule names.
constexpr uint32_t Sega3TextsEnd = 0x12806E - 100 - 0x12806E % 2;

// NES: the team-text pointers lie at 0x1FC50, the abbreviation pointers at
// 0x1FC10; both take offset - 0x14010.
constexpr std::size_t NesAbbreviationPointers = 0x1FC10;
constexpr std::size_t NesTeamTextPointers = 0x1FC50;
constexpr uint16_t Nes_Pointer(std::size_t offset)
{
    return static_cast<uint16_t>(offset - 0x14010);
}

TEST(DamagedImage, WritesThatWouldLandOnATableOrOnEachOtherAreRefused)
{
    struct Case
    {
        const char* What;
        int16_t Edition;
        std::vector<Poke> Pokes;
        std::vector<const char*> Mentions; // all of them
        void (*Change)(ProgramState&) = nullptr;
    };
    const std::vector<Case> cases = {
        {"team-text entry 0 at the last byte of its own table",
         EditionNes,
         {{NesTeamTextPointers, Le(Nes_Pointer(NesTeamTextPointers + 175))}},
         {"the team-text pointer table", "the team cities and names"}},
        {"team-text entry 0 sixteen bytes before the end of its table",
         EditionNes,
         {{NesTeamTextPointers, Le(Nes_Pointer(NesTeamTextPointers + 160))}},
         {"the team-text pointer table", "the team cities and names"}},
        {"abbreviation pointer 0 at the abbreviation pointer table",
         EditionNes,
         {{NesAbbreviationPointers, Le(Nes_Pointer(NesAbbreviationPointers))}},
         {"the abbreviation of team 1", "the abbreviation pointer table"}},
        {"abbreviation pointer 5 at the team-text pointer table",
         EditionNes,
         {{NesAbbreviationPointers + 10, Le(Nes_Pointer(NesTeamTextPointers))}},
         {"the abbreviation of team 6", "the team-text pointer table"}},
        {"two abbreviation pointers at one place",
         EditionNes,
         {{NesAbbreviationPointers + 2, Le(Nes_Pointer(0x1FA00))}},
         {"the abbreviation of team 2", "the abbreviation of team 1"}},
        // Its address lies below bank 0's 0x8000, so it locates no entry.
        {"SNES Gridvane III team-entry pointer 35 below 0x8000",
         EditionSnes3,
         {{0x7000 + 2 * 35, Le(0x7FF0)}},
         {"team entries end before they start"}},
        {"SNES Gridvane III team-entry pointer 35 at 0",
         EditionSnes3,
         {{0x7000 + 2 * 35, Le(0x0000)}},
         {"team entries end before they start"}},
        {"SNES Gridvane team-text entry 29 below 0x8000",
         EditionSnes1,
         {{0x7000 + 2 * 29, Le(0x7FF0)}},
         {"team texts end before they start"}},
        // The end of the player texts moved to just before the schedule
        // names, and texts long enough to reach it: the ratings that follow
        // them would land on the names.
        {"Sega Gridvane III player texts ending by the schedule names",
         EditionSega3,
         {{0x25210 + 4 * 1184, Be32(Sega3TextsEnd)}},
         {"the player ratings", "the schedule names"},
         [](ProgramState& state) { Fill_Player_Texts(state, 0x26494, Sega3TextsEnd); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const RomImage image = Poked(c.Edition, c.Pokes);
        ProgramState state = Mapped_State(image, c.Edition);
        if (c.Change)
            c.Change(state);
        const std::string message = Refusal(state, c.Edition, image);
        for (const char* mention : c.Mentions)
            EXPECT_NE(message.find(mention), std::string::npos) << message;
    }
}

// Tables and texts that another tool has moved to free bytes of the image
// are followed: the export writes where the pointers lead and reads back.
TEST(DamagedImage, BlocksMovedElsewhereKeepWorking)
{
    const std::string fixture = Make_Edition_Fixture(EditionNes).Bytes;
    constexpr std::size_t Free = 0x1F000; // no region of the layout lies here

    // Team 0's abbreviation moved.
    RomImage movedAbbreviation =
        Poked(EditionNes, {{Free, fixture.substr(0x1FA00, 4)},
                           {NesAbbreviationPointers, Le(Nes_Pointer(Free))}});

    // The whole team-text block moved, every entry with it.
    std::string block = fixture;
    const auto entry = [&](int k) {
        return static_cast<std::size_t>(
                   Get_Word_Le(fixture, NesTeamTextPointers + 2 * static_cast<std::size_t>(k))) +
               0x14010;
    };
    const std::size_t start = entry(0);
    const std::size_t end = entry(87);
    block.replace(Free + 0x100, end - start, fixture.substr(start, end - start));
    for (int k = 0; k < 88; ++k) {
        const std::string pointer = Le(Nes_Pointer(entry(k) - start + Free + 0x100));
        block.replace(NesTeamTextPointers + 2 * static_cast<std::size_t>(k), 2, pointer);
    }
    RomImage movedBlock(block);

    for (RomImage* image : {&movedAbbreviation, &movedBlock}) {
        ProgramState state = Mapped_State(*image, EditionNes);
        state.Teams[0].Abbreviation = "Zz";
        state.Teams[0].City = "Tin Bay";
        const ProgramState before = state;
        ASSERT_NO_THROW(Write_Rom_Roster(state, EditionNes, *image, {}));
        const ProgramState again = Imported_State(*image, EditionNes, 1);
        EXPECT_EQ(again.Teams[0].Abbreviation, "Zz  ");
        EXPECT_EQ(again.Teams[0].City, "Tin Bay");
        EXPECT_EQ(again.Teams[1], Imported_State(RomImage(fixture), EditionNes, 1).Teams[1]);
    }
    EXPECT_EQ(movedAbbreviation.Read(Free, 4), "Zz  ");
    EXPECT_EQ(movedBlock.Read(Free + 0x100, 7), "TIN BAY");
}

// Where an edition ends or splits its team entries with a byte, a text holding
// that byte would come back cut; elsewhere every byte is held.
TEST(DamagedImage, TextsHoldingTheirEntrysEndByteAreRefused)
{
    struct Case
    {
        int16_t Edition;
        const char* Field;
        bool Refused;
    };
    const std::vector<Case> cases = {
        {EditionSnes1, "city", true},         {EditionSnes1, "name", true},
        {EditionSnes1, "abbreviation", true}, {EditionSnes3, "city", true},
        {EditionSnes3, "name", true},         {EditionSnes3, "abbreviation", true},
        {EditionNes, "city", false},          {EditionNes, "abbreviation", false},
        {EditionSega1, "name", false},        {EditionSega2, "city", false},
        {EditionSega3, "name", false},
    };
    const std::string nul(1, '\0');
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Edition_Description(c.Edition)) + " " + c.Field);
        const RomImage image(Make_Edition_Fixture(c.Edition).Bytes);
        ProgramState state = Mapped_State(image, c.Edition);
        TeamRecord& team = state.Teams[1];
        team.City = "Nu";
        team.Name = "Ts";
        const std::string field = c.Field;
        (field == "city"   ? team.City
         : field == "name" ? team.Name
                           : team.Abbreviation) =
            field == "abbreviation" ? "A" + nul + "B" : "Nu" + nul + "ll";
        if (c.Refused) {
            const std::string message = Refusal(state, c.Edition, image);
            EXPECT_NE(message.find("The " + field + " of "), std::string::npos) << message;
            EXPECT_NE(message.find(field == "city"   ? "Nu?ll Ts"
                                   : field == "name" ? "Nu Nu?ll"
                                                     : "Nu Ts"),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find("0x00"), std::string::npos) << message;
            continue;
        }
        RomImage target = image;
        ASSERT_NO_THROW(Write_Rom_Roster(state, c.Edition, target, {}));
        const TeamRecord back = Imported_State(target, c.Edition, 1).Teams[1];
        const std::string& got = field == "city"   ? back.City
                                 : field == "name" ? back.Name
                                                   : back.Abbreviation;
        EXPECT_NE(got.find(nul), std::string::npos);
    }
}

} // namespace
} // namespace grv
