/*
 * Tests the Sega edition's roster reader and writer against an image built by the fixture. Each
 * test starts from the fixture's bytes and imports them with Read_Sega_Roster. It then changes the
 * teams, the info or raw bytes, and either exports through Exported or inspects the text that
 * Refusal returns. The helpers at the top read and patch the big-endian pointer tables directly,
 * so tests can check or damage the layout without going through the reader. Written_Regions lists
 * every byte range an export may touch, so Expect_Same_Outside can check that nothing else
 * changed.
 */
#include "image/editions/sega.h"

#include "core/image/edition_test_support.h"
#include "fixtures/sega_image.h"
#include "image/editions.h"
#include "image/image_routines.h"
#include "image/roster_reader.h"
#include "image/web_address.h"
#include "model/tables.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace grv {
namespace {

// Big-endian word that every checked export sets equal to player entry 896, the start of the
// attribute stream. The reader finds the stream through that entry, not through this word.
constexpr std::size_t RatingPointer = 0x4066;
// Table of 4-byte big-endian entries, of which exports write 97. Entries 0-27 start the cities,
// 28-31 start 3-byte codes, 32-59 start team h's name at 32 + h, and 60 starts a 193-byte word
// block. Entries 61-96 point into that block. A city or name ends where the next entry starts.
constexpr std::size_t TeamTextPointers = 0x4644;
// Where entry 0, the first city, points after export; the team texts are packed from here.
constexpr std::size_t TeamTexts = 0x4841;
// Table of 2-byte big-endian entries: entry i starts flat player i's text and entry i + 1 ends it,
// so 897 entries bound 896 texts. The last entry also marks where the attribute stream begins.
constexpr std::size_t PlayerPointers = 0x5862;
// Where player entry 0 points after export. Each text is one number byte followed by the names, so
// it takes 1 + first + last bytes.
constexpr std::size_t PlayerTexts = 0x5F64;
// 23-byte line that a round trip rewrites with the kit's signature.
constexpr std::size_t SignatureLine = 0x1CD2A;
// 23-byte line holding WebAddress with '.' stored as '_' and centred.
constexpr std::size_t WebAddressLine = 0x1CD41;
// Length of the attribute stream: 896 records of five bytes each, with player k's record at stream
// + 5 * k.
constexpr std::size_t StreamLength = 4480;

// Returns the whole 32-bit entry; callers mask with 0xFFFF where only the low word counts, as
// cities and the word block do.
uint32_t Team_Entry(const RomImage& image, int e)
{
    return image.Read_Long_Be(TeamTextPointers + 4 * static_cast<std::size_t>(e));
}
std::size_t Player_Entry(const RomImage& image, int i)
{
    return image.Read_Word_Be(PlayerPointers + 2 * static_cast<std::size_t>(i));
}

// Writes value most significant byte first, e.g. 0x00004841 becomes 00 00 48 41. The string must
// already hold at + 4 bytes.
void Put_Long(std::string& bytes, std::size_t at, uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        bytes[at + static_cast<std::size_t>(k)] = static_cast<char>(value >> (24 - 8 * k));
}
// Two-byte big-endian counterpart of Put_Long; at + 1 must lie inside the string.
void Put_Word(std::string& bytes, std::size_t at, uint16_t value)
{
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}
void Put_Team_Entry(std::string& bytes, int e, uint32_t value)
{
    Put_Long(bytes, TeamTextPointers + 4 * static_cast<std::size_t>(e), value);
}
void Put_Player_Entry(std::string& bytes, int i, uint16_t value)
{
    Put_Word(bytes, PlayerPointers + 2 * static_cast<std::size_t>(i), value);
}

// Maps a flat player index 0-895 to team i / 32 and the slot Roster_Slot gives for that index in
// this edition. For example, i = 37 lands on team 1. Team records have more slots than the 32
// reached this way.
PlayerRecord& Player_Of(std::vector<TeamRecord>& teams, int i)
{
    return teams[static_cast<std::size_t>(i / 32)]
        .Players[static_cast<std::size_t>(Roster_Slot(EditionSega1, i))];
}

// What the import gives: the image's teams, proper-cased.
std::vector<TeamRecord> Imported(const RomImage& image, GeneralInformationRecord* info = nullptr)
{
    // Reads with 1 as the roster argument and no notice callback, then proper-cases the names, as
    // the import does.
    std::vector<TeamRecord> teams = Read_Sega_Roster(image, info, 1, {});
    Proper_Case_Names(teams);
    return teams;
}

// Takes the image by value, so Apply patches a copy and the caller's image stays untouched for
// comparison.
RomImage Exported(const std::vector<TeamRecord>& romTeams, const GeneralInformationRecord& info,
                  RomImage image)
{
    image.Apply(Write_Sega_Roster(With_Placeholders(romTeams), info, image));
    return image;
}

// Runs the same write step as Exported, but hands it to Export_Refusal with the original image.
// The returned text is what the tests search for names and numbers.
std::string Refusal(const std::vector<TeamRecord>& romTeams, const GeneralInformationRecord& info,
                    const RomImage& original)
{
    return Export_Refusal(original, [&](RomImage& image) {
        image.Apply(Write_Sega_Roster(With_Placeholders(romTeams), info, image));
    });
}

// Every byte an export may write, for an image laid out as the fixture is.
Regions Written_Regions(const RomImage& original)
{
    // Half-open ranges; two of them depend on the original's own pointers. The team text block
    // runs from TeamTexts to the low word of entry 60 plus the 193-byte word block. Player texts
    // run from PlayerTexts to entry 896 plus the stream.
    Regions regions = {
        {RatingPointer, RatingPointer + 2},
        {TeamTextPointers, TeamTextPointers + 97 * 4},
        {0x47C8, 0x47C8 + 28 * 4},
        {0x4838, 0x4838 + 9},
        {TeamTexts, (Team_Entry(original, 60) & 0xFFFF) + 193},
        {PlayerPointers, PlayerPointers + 897 * 2},
        {PlayerTexts, Player_Entry(original, 896) + StreamLength},
        {0x1CCFC, 0x1CCFC + 23},
        {SignatureLine, SignatureLine + 23},
        {WebAddressLine, WebAddressLine + 23},
        {0x1CD77, 0x1CD77 + 4},
        {0x43402, 0x43402 + 28 * 4},
        {0x4347A, 0x4347A + 28 * 16},
        {0x4367A, 0x4367A + 28 * 16},
        {0x4B6AA, 0x4B6AA + 4},
        {0x4C164, 0x4C164 + 4},
    };
    // Each team's abbreviation copies add one 4-byte range per address in SegaAbbreviationCopies.
    for (const auto& copies : SegaAbbreviationCopies)
        for (const std::size_t place : copies)
            regions.emplace_back(place, place + 4);
    return regions;
}

class SegaImage : public ::testing::Test
{
  protected:
    // The members initialise in declaration order, so Image is built from Fixture.Bytes and Teams
    // from Image. Reordering them would read unset members.
    ImageFixture Fixture = Make_Sega_Fixture();
    RomImage Image{Fixture.Bytes};
    GeneralInformationRecord Info = Fixture.Info;
    std::vector<TeamRecord> Teams = Imported(Image);
};

TEST_F(SegaImage, TheReaderGivesWhatTheFixtureEncoded)
{
    GeneralInformationRecord info;
    const std::vector<TeamRecord> teams = Read_Sega_Roster(Image, &info, 1, {});
    // The reader yields exactly 28 teams, which then match the fixture's records field for field.
    ASSERT_EQ(teams.size(), 28u);
    for (std::size_t h = 0; h < 28; ++h)
        EXPECT_EQ(teams[h], Fixture.Teams[h]) << "team " << h;
    EXPECT_EQ(info.Credits, "FIXTURE LEAGUE");
    EXPECT_EQ(info.Year, "1992");

    // Teams, which the fixture imported, must equal the fixture's records after the same
    // proper-casing.
    std::vector<TeamRecord> proper = Fixture.Teams;
    Proper_Case_Names(proper);
    EXPECT_EQ(Teams, proper);
    EXPECT_EQ(Teams[2].City, "N.Y.");
    EXPECT_EQ(Teams[2].Abbreviation, "N.Y."); // stored as N_Y_
    // The literal is split so that 'a' is not taken as part of the \xE9 hex escape.
    EXPECT_EQ(Teams[11].City, "Montr\xE9"
                              "al");
}

TEST_F(SegaImage, TheEditionsFacts)
{
    const EditionInfo& edition = Sega_Edition();
    EXPECT_EQ(edition.Code, EditionSega1);
    EXPECT_EQ(edition.Signature, Rom_Signature(Image));
    EXPECT_EQ(edition.TeamCount, 28);
    EXPECT_EQ(edition.PlayersPerTeam, 32);
    EXPECT_EQ(edition.RosterChoices, 1);
    EXPECT_EQ(edition.Read, &Read_Sega_Roster);
    EXPECT_EQ(edition.Write, &Write_Sega_Roster);
    EXPECT_EQ(Detect_Edition(Image), EditionSega1);
    EXPECT_EQ(Image.Size(), SegaImageSize);
}

// Exporting an unchanged import must reproduce the same teams and info on re-import. Only the two
// signature lines may differ from the source image.
TEST_F(SegaImage, RoundTripChangesOnlyTheSignatureTexts)
{
    GeneralInformationRecord info;
    const std::vector<TeamRecord> first = Imported(Image, &info);
    const RomImage patched = Exported(first, info, Image);

    GeneralInformationRecord again;
    EXPECT_EQ(Imported(patched, &again), first);
    EXPECT_EQ(again, info);
    // The fixture keeps everything else in the form the writer uses.
    Expect_Same_Outside(
        Image, patched,
        {{SignatureLine, SignatureLine + 23}, {WebAddressLine, WebAddressLine + 23}});
    EXPECT_EQ(patched.Read(SignatureLine, 23), "UPDATED WITH GRVKIT 99!");
    // With three spaces on each side filling 23 bytes, the test requires WebAddress to be 17
    // characters long.
    std::string address(WebAddress);
    for (char& c : address)
        if (c == '.')
            c = '_';
    EXPECT_EQ(patched.Read(WebAddressLine, 23), "   " + address + "   ");
}

TEST_F(SegaImage, AReplacedTeamIsWrittenInEveryPlaceItsTextsGo)
{
    std::vector<TeamRecord> teams = Teams;
    // Team 4 gets a padded city and a lower-case 3-letter abbreviation; team 6 gets a short
    // abbreviation and team 7 a long one. Player 0 gets an out-of-range number and face, to show
    // how the writer pads, cuts and clamps each of them.
    TeamRecord& four = teams[4]; // was Foxboro Foxes, 12 letters
    four.City = " Ironwood ";
    four.Name = "elk";
    four.Abbreviation = "i.w";
    teams[6].Abbreviation = "AB";
    teams[7].Abbreviation = "Longer";
    teams[7].City = "st.paul"; // as long as St.Anne
    teams[0].Players[0].FirstName = "Lee";
    teams[0].Players[0].LastName = "Ray"; // as long as the fixture's
    // Read back as 0, and the text's number byte is 0x00.
    teams[0].Players[0].Number = -4;
    // Stored in one byte, so it reads back as 300 % 256 = 44.
    teams[0].Players[0].Face = 300;
    GeneralInformationRecord info = Info;
    info.Credits = "anonymous";
    Set_Year(info, "2026");

    // Regions the writer rewrites whatever they held.
    std::string bytes = Fixture.Bytes;
    // These regions are filled with junk first, so the later checks show the writer rewrites them
    // whatever they held. The 0x4B6AA and 0x4C164 bytes become "1993" even though the year is
    // 2026, and the rating word becomes entry 896.
    bytes.replace(0x4B6AA, 4, "1988");
    bytes.replace(0x4C164, 4, "1988");
    bytes.replace(0x4838, 9, "XXXXXXXXX");
    Put_Word(bytes, RatingPointer, 0x1234);
    const RomImage original(bytes);
    const RomImage patched = Exported(teams, info, original);

    GeneralInformationRecord readInfo;
    const std::vector<TeamRecord> again = Imported(patched, &readInfo);
    // Every team left unchanged must read back exactly as imported.
    for (std::size_t e = 0; e < 28; ++e)
        if (e != 0 && e != 4 && e != 6 && e != 7) {
            EXPECT_EQ(again[e], Teams[e]) << e;
        }
    EXPECT_EQ(again[4].City, "Ironwood");
    EXPECT_EQ(again[4].Name, "Elk");
    EXPECT_EQ(again[4].ScheduleName, "ELK");
    // Abbreviations are padded with spaces or cut to four characters: "i.w" becomes "i.w ", "AB"
    // becomes "AB  " and "Longer" becomes "Long".
    EXPECT_EQ(again[4].Abbreviation, "i.w ");
    EXPECT_EQ(again[6].Abbreviation, "AB  ");
    EXPECT_EQ(again[7].Abbreviation, "Long");
    EXPECT_EQ(again[7].City, "St.Paul");
    EXPECT_EQ(again[0].Players[0].FirstName, "Lee");
    EXPECT_EQ(again[0].Players[0].Number, 0);
    EXPECT_EQ(again[0].Players[0].Face, 300 % 256);
    EXPECT_EQ(readInfo.Credits, "ANONYMOUS");
    EXPECT_EQ(readInfo.Year, "2026");

    // Credits are upper-cased and centred in 23 bytes: "ANONYMOUS" has 9 letters, leaving 14
    // spaces split 7 and 7.
    EXPECT_EQ(patched.Read(0x1CCFC, 23), "       ANONYMOUS       ");
    EXPECT_EQ(patched.Read(0x1CD77, 4), "2026");
    EXPECT_EQ(patched.Read(0x4B6AA, 4), "1993");
    EXPECT_EQ(patched.Read(0x4C164, 4), "1993");
    EXPECT_EQ(patched.Read(0x4838, 9), "NFLAFCNFC");

    // Team texts trimmed and upper-cased, "." kept.
    EXPECT_EQ(patched.Read(Team_Entry(patched, 4), 8), "IRONWOOD");
    // The gap between entries 4 and 5 is 8, the length of "IRONWOOD", so the surrounding spaces
    // are not stored.
    EXPECT_EQ(Team_Entry(patched, 5) - Team_Entry(patched, 4), 8u);
    EXPECT_EQ(patched.Read(Team_Entry(patched, 7), 7), "ST.PAUL");
    // Entry 36 is 32 + 4, which starts team 4's name.
    EXPECT_EQ(patched.Read(Team_Entry(patched, 36), 3), "ELK");

    // The records hold the untrimmed text, its length and its first 14 characters.
    EXPECT_EQ(patched.Read(0x4347A + 16 * 4, 16), std::string("\0\x0A IRONWOOD     ", 16));
    EXPECT_EQ(patched.Read(0x4367A + 16 * 4, 16), std::string("\0\x03"
                                                              "ELK           ",
                                                              16));
    EXPECT_EQ(patched.Read(0x4347A + 16 * 12, 16), std::string("\0\x10NORTHWEST HARB", 16));

    // The abbreviation in all five places, "." as "_", its case kept.
    for (const std::size_t place :
         {std::size_t{0x47C8 + 4 * 4}, std::size_t{0x43402 + 4 * 4}, SegaAbbreviationCopies[4][0],
          SegaAbbreviationCopies[4][1], SegaAbbreviationCopies[4][2]}) {
        EXPECT_EQ(patched.Read(place, 4), "i_w ") << std::hex << place;
    }
    for (const std::size_t place :
         {std::size_t{0x47C8 + 4 * 6}, std::size_t{0x43402 + 4 * 6}, SegaAbbreviationCopies[6][0],
          SegaAbbreviationCopies[6][1], SegaAbbreviationCopies[6][2]}) {
        EXPECT_EQ(patched.Read(place, 4), "AB  ") << std::hex << place;
    }

    EXPECT_EQ(patched.Byte(Player_Entry(patched, 0)), 0x00); // a negative number
    // The rating word is rewritten to the new stream start, replacing the 0x1234 planted above.
    EXPECT_EQ(patched.Read_Word_Be(RatingPointer), Player_Entry(patched, 896));
    Expect_Same_Outside(original, patched, Written_Regions(original));
}

TEST_F(SegaImage, PointerTablesAfterExport)
{
    const RomImage patched = Exported(Teams, Info, Image);
    for (int e = 0; e < 97; ++e)
        EXPECT_EQ(Team_Entry(patched, e) >> 16, 0u) << e; // the leading bytes are zero
    EXPECT_EQ(Team_Entry(patched, 0), TeamTexts);
    const char* codes[4] = {"efg", "hif", "bcd", "jkl"};
    // The four codes lie back to back, 3 bytes apart; k = 3 also checks that entry 32 starts right
    // after the last code.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(patched.Read(Team_Entry(patched, 28 + k), 3), codes[k]);
        EXPECT_EQ(Team_Entry(patched, 29 + k) - Team_Entry(patched, 28 + k), 3u);
    }
    // The word block ends with 0xFF, and entries 61-96 point at fixed offsets into it. Several
    // entries may share one offset: entries 62, 63 and 64 all point at words + 6.
    const uint32_t words = Team_Entry(patched, 60);
    EXPECT_EQ(patched.Read(words, 193),
              std::string("AFCNFC 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH10TH11TH12TH13TH14TH15TH16TH17"
                          "TH18THOFFENSEDEFENSEWEEKPRESEASONREGULAR SEASONFIRST ROUNDDIVISIONALPLAY"
                          "OFFCHAMPIONSHIPTITLEMATCHSTARGAMEEASTCENTRALWEST\xFF"));
    const int offsets[36] = {3,  6,   6,   6,   10,  14,  18,  22,  26,  30,  34,  38,
                             42, 46,  50,  54,  58,  62,  66,  70,  74,  78,  85,  92,
                             96, 105, 119, 130, 140, 147, 159, 169, 177, 181, 188, 192};
    for (int k = 0; k < 36; ++k)
        EXPECT_EQ(Team_Entry(patched, 61 + k), words + static_cast<uint32_t>(offsets[k])) << k;
    EXPECT_EQ(Team_Entry(patched, 62), words + 6);
    EXPECT_EQ(Team_Entry(patched, 63), words + 6);
    EXPECT_EQ(Team_Entry(patched, 64), words + 6);
    EXPECT_EQ(patched.Read(words + 6, 4), " 1ST");
    EXPECT_EQ(patched.Read(words + 169, 8), "STARGAME");

    EXPECT_EQ(Player_Entry(patched, 0), PlayerTexts);
    std::size_t total = 0;
    // Sums 1 + first + last over all 896 players, so the stream must start exactly that many bytes
    // after PlayerTexts.
    for (int i = 0; i < 896; ++i) {
        const PlayerRecord& p = Player_Of(Teams, i);
        total += 1 + p.FirstName.size() + p.LastName.size();
    }
    const std::size_t stream = Player_Entry(patched, 896);
    EXPECT_EQ(stream, PlayerTexts + total);
    EXPECT_EQ(patched.Read_Word_Be(RatingPointer), stream);
    // The stream follows the last text directly: the first record is player 0's.
    const PlayerRecord& qb = Teams[0].Players[0];
    // Record byte 0 packs Att[1] high and Att[0] low, and byte 2 is the face. Bytes 3 and 4 pack
    // Att[6] and Att[7], then Att[8] and Att[9]. Byte 1 is not checked here.
    EXPECT_EQ(patched.Byte(stream), qb.Att[1] << 4 | qb.Att[0]);
    EXPECT_EQ(patched.Byte(stream + 2), qb.Face);
    EXPECT_EQ(patched.Byte(stream + 3), qb.Att[6] << 4 | qb.Att[7]);
    EXPECT_EQ(patched.Byte(stream + 4), qb.Att[8] << 4 | qb.Att[9]);
}

TEST_F(SegaImage, ShorterTextsLeaveTheBytesAfterThemAlone)
{
    std::vector<TeamRecord> teams = Teams;
    // Cutting every city to two letters and every last name to "Q" shrinks both blocks, so the
    // word block and the stream move to lower offsets.
    for (TeamRecord& team : teams) {
        team.City = team.City.substr(0, 2);
        for (PlayerRecord& p : team.Players)
            if (!p.LastName.empty())
                p.LastName = "Q";
    }
    const RomImage patched = Exported(teams, Info, Image);
    // The original entry may carry high bits, so only its low word marks the old block, as
    // Written_Regions does.
    const std::size_t oldWordsEnd = (Team_Entry(Image, 60) & 0xFFFF) + 193;
    const std::size_t newWordsEnd = Team_Entry(patched, 60) + 193;
    ASSERT_LT(newWordsEnd, oldWordsEnd);
    // Bytes between the new end and the old end keep the original contents rather than being
    // cleared.
    EXPECT_EQ(patched.Read(newWordsEnd, oldWordsEnd - newWordsEnd),
              Image.Read(newWordsEnd, oldWordsEnd - newWordsEnd));

    const std::size_t oldStreamEnd = Player_Entry(Image, 896) + StreamLength;
    const std::size_t newStream = Player_Entry(patched, 896);
    ASSERT_LT(newStream, Player_Entry(Image, 896));
    EXPECT_EQ(patched.Read_Word_Be(RatingPointer), newStream);
    EXPECT_EQ(patched.Read(newStream + StreamLength, oldStreamEnd - newStream - StreamLength),
              Image.Read(newStream + StreamLength, oldStreamEnd - newStream - StreamLength));
    const std::vector<TeamRecord> again = Imported(patched);
    EXPECT_EQ(again[2].City, "N.");
    EXPECT_EQ(again[3].Players[7].LastName, "Q");
    EXPECT_EQ(again[3].Players[7].Att, Teams[3].Players[7].Att);
}

TEST_F(SegaImage, LevelsTheRecordLacksReadBackAsTheGameSuppliesThem)
{
    // The player gets levels the stream cannot carry for his position. After a round trip, those
    // read back as the game's fixed values, not as written.
    std::vector<TeamRecord> teams = Teams;
    PlayerRecord& qb = teams[1].Players[1];
    qb.Att[7] = 5; // PC
    qb.Att[8] = 6; // PA
    qb.Att[9] = 8; // AR
    qb.Att[4] = 14;
    qb.Att[5] = 14;
    qb.Att[10] = 14;
    PlayerRecord& kicker = teams[1].Players[56];
    kicker.Att[6] = 13; // KP
    kicker.Att[7] = 12; // KA
    kicker.Att[8] = 3;
    PlayerRecord& punter = teams[1].Players[63];
    punter.Att[6] = 11; // KP
    punter.Att[7] = 4;  // AB
    punter.Att[8] = 9;
    PlayerRecord& back = teams[1].Players[53]; // the 31st player, a DB
    back.Att[6] = 10;
    back.Att[7] = 2;
    back.Att[10] = 9;
    PlayerRecord& lineman = teams[1].Players[28];
    lineman.Att[6] = 15;
    lineman.Att[9] = 15;
    const std::vector<TeamRecord> read = Imported(Exported(teams, Info, Image));

    const PlayerRecord& rqb = read[1].Players[1];
    EXPECT_EQ(rqb.Att[4], 1);
    EXPECT_EQ(rqb.Att[5], 2);
    // Integer division: (5 + 6 + 8) / 3 = 19 / 3 = 6.
    EXPECT_EQ(rqb.Att[10], 6); // (5 + 6 + 8) / 3
    const PlayerRecord& rk = read[1].Players[56];
    EXPECT_EQ(rk.Att[6], 13);
    EXPECT_EQ(rk.Att[7], 12);
    EXPECT_EQ(rk.Att[8], 12); // AB = KA
    const PlayerRecord& rp = read[1].Players[63];
    EXPECT_EQ(rp.Att[6], 11);
    EXPECT_EQ(rp.Att[7], 4);
    EXPECT_EQ(rp.Att[8], 0);
    const PlayerRecord& rb = read[1].Players[53];
    EXPECT_EQ(rb.Att[6], 10);
    EXPECT_EQ(rb.Att[7], 2);
    EXPECT_EQ(rb.Att[10], 0);
    const PlayerRecord& rol = read[1].Players[28];
    for (int k = 6; k <= 10; ++k)
        EXPECT_EQ(rol.Att[static_cast<std::size_t>(k)], 0) << k;
    // Every non-QB checked here reads back Att[4] = 3 and Att[5] = 7, whatever was written.
    for (const PlayerRecord* p : {&rk, &rp, &rb, &rol}) {
        EXPECT_EQ(p->Att[4], 3);
        EXPECT_EQ(p->Att[5], 7);
    }
}

TEST_F(SegaImage, RecordBytesBeyondThePositionsOwnLevelsAreIgnored)
{
    std::string bytes = Fixture.Bytes;
    const std::size_t stream = Player_Entry(Image, 896);
    // Offsets are stream + 5 * flat index + byte, so these hit records 2, 12 and 28. If the reader
    // used these bytes, the import would differ from the fixture.
    bytes[stream + 5 * 2 + 4] = '\x77';  // a running back's fifth byte
    bytes[stream + 5 * 12 + 3] = '\x55'; // a lineman's fourth and fifth
    bytes[stream + 5 * 12 + 4] = '\x66';
    bytes[stream + 5 * 28 + 4] = '\x11'; // the kicker's fifth
    EXPECT_EQ(Read_Sega_Roster(RomImage(bytes), nullptr, 1, {}), Fixture.Teams);
}

TEST_F(SegaImage, SlotsNoRosterPositionReachesAreNeitherWrittenNorRead)
{
    std::vector<TeamRecord> teams = Teams;
    // None of these slots is reached by Roster_Slot for team 5's 32 players. Filling them must
    // leave the exported bytes identical and the re-import unchanged.
    for (const int slot :
         {2, 6, 11, 13, 18, 20, 23, 27, 33, 34, 38, 41, 46, 48, 55, 57, 62, 64, 69}) {
        PlayerRecord& p = teams[5].Players[static_cast<std::size_t>(slot)];
        p.FirstName = "Extra";
        p.LastName = "Player";
        p.Number = 44;
        p.Att.fill(9);
    }
    const RomImage patched = Exported(teams, Info, Image);
    EXPECT_EQ(patched.Bytes(), Exported(Teams, Info, Image).Bytes());
    EXPECT_EQ(Imported(patched)[5], Teams[5]);
}

TEST_F(SegaImage, TheAttributeStreamIsFoundThroughTheLastTextEntry)
{
    std::string bytes = Fixture.Bytes;
    // A wrong rating word alone must not move the stream, because the reader locates it through
    // player entry 896.
    Put_Word(bytes, RatingPointer, 0x0010);
    EXPECT_EQ(Read_Sega_Roster(RomImage(bytes), nullptr, 1, {}), Fixture.Teams);
}

TEST_F(SegaImage, AZeroStartPointerIsToldAndTheImportGoesOn)
{
    std::string bytes = Fixture.Bytes;
    // Player 37's start becomes 0. The reader reports "start, end" through the callback and reads
    // that text from offset 0 up to entry 38.
    Put_Player_Entry(bytes, 37, 0);
    const std::size_t end = Player_Entry(Image, 38);
    std::vector<std::string> notices;
    std::vector<TeamRecord> teams = Read_Sega_Roster(
        RomImage(bytes), nullptr, 1, [&](const std::string& text) { notices.push_back(text); });
    ASSERT_EQ(notices, std::vector<std::string>{"0, " + std::to_string(end)});
    ASSERT_EQ(teams.size(), 28u);

    // That text is read from offset 0 by the same rule.
    PlayerRecord expected;
    // Split_Player_Text applied to the same bytes gives the reference for what the reader should
    // produce.
    Split_Player_Text(std::string_view(bytes).substr(0, end), expected);
    const PlayerRecord& read = Player_Of(teams, 37);
    EXPECT_EQ(read.Number, expected.Number);
    EXPECT_EQ(read.FirstName, expected.FirstName);
    EXPECT_EQ(read.LastName, expected.LastName);
    // The player before it ends where its own end entry says; the rest are as they were.
    std::vector<TeamRecord> fixture = Fixture.Teams;
    EXPECT_EQ(Player_Of(teams, 38), Player_Of(fixture, 38));
    EXPECT_EQ(teams[0], fixture[0]);

    // Without anyone to tell, the import goes on just the same.
    EXPECT_EQ(Read_Sega_Roster(RomImage(bytes), nullptr, 1, {}), teams);
}

TEST_F(SegaImage, TextsThatDoNotEndAboveTheirStartAreEmpty)
{
    std::string bytes = Fixture.Bytes;
    // City 2 ends where it starts; city 5 ends before it starts.
    Put_Team_Entry(bytes, 3, Team_Entry(Image, 2));
    Put_Team_Entry(bytes, 6, Team_Entry(Image, 5) - 2);
    // Player 40 ends where it starts, player 100 before it starts.
    Put_Player_Entry(bytes, 41, static_cast<uint16_t>(Player_Entry(Image, 40)));
    Put_Player_Entry(bytes, 101, static_cast<uint16_t>(Player_Entry(Image, 100) - 3));
    std::vector<std::string> notices;
    std::vector<TeamRecord> teams = Read_Sega_Roster(
        RomImage(bytes), nullptr, 1, [&](const std::string& text) { notices.push_back(text); });
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(teams[2].City, "");
    EXPECT_EQ(teams[5].City, "");
    // City 6 now starts 2 bytes earlier, so its text runs from entry 5 - 2 up to entry 7, which is
    // entry 7 - entry 5 + 2 bytes.
    EXPECT_EQ(teams[6].City, Image.Read(Team_Entry(Image, 5) - 2,
                                        Team_Entry(Image, 7) - Team_Entry(Image, 5) + 2));
    std::vector<TeamRecord> fixture = Fixture.Teams;
    for (const int i : {40, 100}) {
        const PlayerRecord& p = Player_Of(teams, i);
        EXPECT_EQ(p.FirstName, "") << i;
        EXPECT_EQ(p.LastName, "") << i;
        EXPECT_EQ(p.Number, Player_Of(fixture, i).Number) << i; // from the byte at its start
        EXPECT_EQ(p.Att, Player_Of(fixture, i).Att) << i;
    }
}

TEST_F(SegaImage, CitiesTakeTheLowWordOfTheirEntriesAndNamesTheWholeValue)
{
    std::string bytes = Fixture.Bytes;
    // High bits set on entries 0 and 28 leave the import equal to the fixture. The same bits on
    // entry 40, which starts team 8's name, push that name's start past its end and the import
    // throws.
    Put_Team_Entry(bytes, 0, Team_Entry(Image, 0) | 0x00010000u);
    Put_Team_Entry(bytes, 28, Team_Entry(Image, 28) | 0x00030000u);
    EXPECT_EQ(Read_Sega_Roster(RomImage(bytes), nullptr, 1, {}), Fixture.Teams);

    // A name entry with high bytes set points well past its neighbour.
    Put_Team_Entry(bytes, 40, Team_Entry(Image, 40) | 0x00010000u);
    EXPECT_THROW(Read_Sega_Roster(RomImage(bytes), nullptr, 1, {}), ImageError);
}

TEST_F(SegaImage, OnlyANameOfImpossibleLengthStopsTheImport)
{
    struct Case
    {
        const char* What;
        int Entry;
        uint32_t Value;
        bool Fails;
    };
    // Entry 37 starts name 5 and ends name 4; entry 38 ends name 5.
    const uint32_t start5 = Team_Entry(Image, 37);
    const Case cases[] = {
        {"name 5 ends before it starts", 38, start5 - 1, true},
        {"name 5 ends past the image", 38, 0x00100000u, true},
        {"name 5 starts before the file", 37, 0x80000000u, true},
        {"name 5 is empty", 38, start5, false},
        {"name 4 runs far past the image", 37, 0x7FFFFFF0u, true},
    };
    for (const Case& c : cases) {
        std::string bytes = Fixture.Bytes;
        Put_Team_Entry(bytes, c.Entry, c.Value);
        const RomImage image(bytes);
        if (c.Fails) {
            EXPECT_THROW(Read_Sega_Roster(image, nullptr, 1, {}), ImageError) << c.What;
        } else {
            EXPECT_EQ(Read_Sega_Roster(image, nullptr, 1, {})[5].Name, "") << c.What;
        }
    }
}

TEST_F(SegaImage, CreditsAreCentredOrCut)
{
    struct Case
    {
        const char* Credits;
        const char* Line;
        const char* ReadBack;
    };
    // Credits are upper-cased, then centred in 23 bytes, or cut to the first 23 characters. When
    // the spare space is odd, the extra space goes on the right, as the 22-letter case shows. The
    // read-back is trimmed, so an all-space line reads as "".
    const Case cases[] = {
        {"", "                       ", ""},
        {"anonymous", "       ANONYMOUS       ", "ANONYMOUS"},
        {"abcdefghijklmnopqrstuvwxyz1234", "ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRSTUVW"},
        {"abcdefghijklmnopqrstuv", "ABCDEFGHIJKLMNOPQRSTUV ", "ABCDEFGHIJKLMNOPQRSTUV"},
    };
    for (const Case& c : cases) {
        GeneralInformationRecord info = Info;
        info.Credits = c.Credits;
        const RomImage patched = Exported(Teams, info, Image);
        EXPECT_EQ(patched.Read(0x1CCFC, 23), c.Line) << c.Credits;
        GeneralInformationRecord read;
        Read_Sega_Roster(patched, &read, 1, {});
        EXPECT_EQ(read.Credits, c.ReadBack) << c.Credits;
    }
}

TEST_F(SegaImage, EveryLimitRefusesTheExportAndLeavesTheImageAsItWas)
{
    struct Case
    {
        const char* What;
        void (*Change)(std::vector<TeamRecord>&);
        std::vector<std::string> Mentions;
    };
    // Each change is made on a copy of the imported teams, and the refusal text must contain every
    // listed mention.
    const Case cases[] = {
        {"number 100", [](auto& t) { t[2].Players[9].Number = 100; }, {"100", "number"}},
        {"number 32767", [](auto& t) { t[27].Players[63].Number = 32767; }, {"32767"}},
        {"base level 16", [](auto& t) { t[5].Players[0].Att[1] = 16; }, {"RP", "16"}},
        {"QB level 16", [](auto& t) { t[5].Players[1].Att[9] = 16; }, {"AR"}},
        {"kicker level 20", [](auto& t) { t[9].Players[56].Att[7] = 20; }, {"KA", "20"}},
        {"punter level 16", [](auto& t) { t[9].Players[63].Att[7] = 16; }, {"AB"}},
        {"31st player level 16", [](auto& t) { t[9].Players[53].Att[6] = 16; }, {"IN"}},
        {"player texts",
         [](auto& t) {
             for (int h = 20; h < 28; ++h)
                 for (PlayerRecord& p : t[static_cast<std::size_t>(h)].Players)
                     p.LastName = "Constantinopolous";
         },
         {"player names"}},
        {"team texts", [](auto& t) { t[12].Name += "x"; }, {"team", "Northwest Harbor"}},
        {"city of 300 characters",
         [](auto& t) { t[3].City = std::string(293, ' ') + t[3].City; },
         {"city", "301"}},
        {"name of 256 characters",
         [](auto& t) { t[8].Name = t[8].Name + std::string(252, ' '); },
         {"name", "256"}},
        {"a roster of 27 teams", [](auto& t) { t.pop_back(); }, {"28 teams"}},
    };
    for (const Case& c : cases) {
        std::vector<TeamRecord> teams = Teams;
        c.Change(teams);
        const std::string message = Refusal(teams, Info, Image);
        for (const std::string& mention : c.Mentions)
            EXPECT_NE(message.find(mention), std::string::npos) << c.What << ": " << message;
    }
}

TEST_F(SegaImage, RefusalsNameThePlayerOrTheTeam)
{
    std::vector<TeamRecord> teams = Teams;
    teams[2].Players[9].Number = 100;
    const PlayerRecord& p = teams[2].Players[9];
    // A player refusal names him as "First Last (Abbreviation)".
    EXPECT_NE(Refusal(teams, Info, Image)
                  .find(p.FirstName + " " + p.LastName + " (" + teams[2].Abbreviation + ")"),
              std::string::npos);

    teams = Teams;
    teams[3].City = std::string(300, ' ') + "Elmstead";
    // A team refusal shows the trimmed city, the name and the 4-character abbreviation.
    EXPECT_NE(Refusal(teams, Info, Image).find("Elmstead Deer (DEE )"), std::string::npos);
}

TEST_F(SegaImage, LevelsThatAreNeverWrittenAreNotLimited)
{
    std::vector<TeamRecord> teams = Teams;
    // Levels the position does not store, or that the reader supplies itself, are neither checked
    // nor kept. Slot 8 shows that 15 and number 99 are accepted where 16 and 100 are refused.
    teams[0].Players[28].Att[6] = 99; // a lineman's own level
    teams[0].Players[7].Att[9] = 40;  // a running back's
    teams[0].Players[7].Att[4] = 99;  // BB
    teams[0].Players[0].Att[10] = 40; // CO
    PlayerRecord& full = teams[0].Players[8];
    full.Number = 99;
    full.Att = {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
    const std::vector<TeamRecord> read = Imported(Exported(teams, Info, Image));
    EXPECT_EQ(read[0].Players[28].Att[6], 0);
    EXPECT_EQ(read[0].Players[8].Number, 99);
    EXPECT_EQ(read[0].Players[8].Att[0], 15);
    EXPECT_EQ(read[0].Players[8].Att[7], 15);
}

TEST_F(SegaImage, TeamTextsMayFillTheImagesOwnBlockExactly)
{
    std::vector<TeamRecord> teams = Teams;
    // The +3 and -3 letters cancel out, so the block ends where it did. One letter more than that
    // is refused.
    teams[0].City += "xyz";  // Bayside, three letters longer
    teams[1].Name = "Break"; // Breakers, three shorter
    const RomImage patched = Exported(teams, Info, Image);
    EXPECT_EQ(Team_Entry(patched, 60), Team_Entry(Image, 60));
    EXPECT_EQ(Imported(patched)[0].City, "Baysidexyz");
    teams[1].Name = "Breake";
    Refusal(teams, Info, Image);
}

TEST_F(SegaImage, TeamTextsEndBeforeThePlayerTextPointersHoweverLargeTheOwnBlock)
{
    // An image whose word-block entry lies far on gives room up to 0x5862 only.
    std::string bytes = Fixture.Bytes;
    // Entry 60 now points far beyond the real block, yet the writer still stops the team texts at
    // PlayerPointers.
    Put_Team_Entry(bytes, 60, 0x5800);
    const RomImage image(bytes);
    const std::size_t used = Team_Entry(Image, 60) + 193 - TeamTexts;
    const std::size_t room = 0x5862 - TeamTexts;
    std::vector<TeamRecord> teams = Teams;
    std::size_t grown = 0;
    // Adds one "Q" per round-robin step until the texts grow by room - used bytes. The block then
    // ends exactly at 0x5862, and one more letter is refused.
    for (std::size_t h = 0; grown < room - used; h = (h + 1) % 28, ++grown)
        teams[h].Name += "Q";
    const RomImage patched = Exported(teams, Info, image);
    EXPECT_EQ(Team_Entry(patched, 60) + 193, 0x5862u);
    teams[0].Name += "Q";
    Refusal(teams, Info, image);
}

TEST_F(SegaImage, PlayerTextsMayFillTheImagesOwnRoomExactly)
{
    std::vector<TeamRecord> teams = Teams;
    const std::size_t own = Player_Entry(Image, 896);
    // The last player (the 32nd of the last team) takes what the first gives up.
    PlayerRecord& last = teams[27].Players[54];
    // Player 0's last name shrinks by cut letters and the last player's grows by the same amount,
    // so entry 896 stays put.
    const std::size_t cut = Teams[0].Players[0].LastName.size() - 1;
    ASSERT_GE(cut, 1u);
    teams[0].Players[0].LastName.resize(1);
    last.LastName += std::string(cut, 'Z');
    const RomImage patched = Exported(teams, Info, Image);
    EXPECT_EQ(Player_Entry(patched, 896), own);
    last.LastName += "Z";
    const std::string message = Refusal(teams, Info, Image);
    EXPECT_NE(message.find(last.FirstName + " " + last.LastName), std::string::npos) << message;
}

TEST_F(SegaImage, ShortImagesFailWithAnImageError)
{
    const std::size_t stream = Player_Entry(Image, 896);
    // Each size cuts the fixture short of a region the reader needs, from the tables through the
    // stream to the texts at 0x1CCFC and 0x1CD77. The reader must throw ImageError rather than
    // read past the end.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{0x20}, std::size_t{0x4700}, std::size_t{0x47D0},
          std::size_t{0x4900}, std::size_t{0x5900}, std::size_t{0x5F70}, stream + 10,
          stream + StreamLength - 1, std::size_t{0x1CD00}, std::size_t{0x1CD79}}) {
        const RomImage image(Fixture.Bytes.substr(0, size));
        GeneralInformationRecord info;
        EXPECT_THROW(Read_Sega_Roster(image, &info, 1, {}), ImageError) << std::hex << size;
    }
    // An image that holds the roster but not the regions after it is refused on export.
    const RomImage cut(Fixture.Bytes.substr(0, 0x43000));
    EXPECT_EQ(Read_Sega_Roster(cut, nullptr, 1, {}), Fixture.Teams);
    EXPECT_NE(Refusal(Teams, Info, cut).find("too short"), std::string::npos);
}

TEST_F(SegaImage, DamagedPointersAreRefusedOnExport)
{
    // The image's own texts and stream must lie where the layout puts them.
    for (const uint16_t last : {uint16_t{0x0100}, uint16_t{0x5F00}}) {
        std::string bytes = Fixture.Bytes;
        Put_Player_Entry(bytes, 896, last);
        Refusal(Teams, Info, RomImage(bytes));
    }
    std::string bytes = Fixture.Bytes;
    Put_Team_Entry(bytes, 60, 0x0100);
    EXPECT_NE(Refusal(Teams, Info, RomImage(bytes)).find("team"), std::string::npos);
}

} // namespace
} // namespace grv
