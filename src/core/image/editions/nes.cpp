/*
 * Reads and writes the NES edition's roster: 28 teams, their abbreviations, cities and names, 840
 * player texts, and a 117-byte attribute block per team. Texts are found through little-endian
 * pointer tables, where each text runs from its own entry to the next one, and a pointer becomes a
 * file offset by adding a fixed base. The writer only reads the image, to find the abbreviation
 * slots and the bounds of the team-text block, and returns every change as an ImagePatch.
 * Nes_Edition bundles both routines with the edition's facts for the registry.
 */
#include "image/editions/nes.h"

#include "image/attribute_records.h"
#include "image/edition_routines.h"
#include "image/image_routines.h"
#include "image/web_address.h"
#include "model/tables.h"
#include "model/text.h"

#include <array>

namespace grv {
namespace {

constexpr int TeamCount = 28;
constexpr int PlayersPerTeam = 30;
// The player pointer table has one entry more than this count, because each text ends where the
// following entry starts.
constexpr int PlayerCount = TeamCount * PlayersPerTeam; // 840

constexpr std::size_t PlayerPointerTable = 0x48; // 841 entries
constexpr std::size_t PlayerTextStart = 0x6DA;
constexpr std::size_t PlayerTextLimit = 0x3010; // the attribute stream begins here
// For example, pointer 0x86CA gives offset 0x6DA, which is PlayerTextStart.
constexpr int32_t PlayerPointerBase = 0x7FF0;   // offset = pointer - 0x7FF0
constexpr std::size_t AttributeStream = 0x3010;
// 28 teams of 117 bytes make 3276 (0xCCC) bytes, so the stream runs from 0x3010 to 0x3CDC.
constexpr std::size_t AttributeBytesPerTeam = 117;

constexpr std::size_t CreditsLine = 0xC4D1;
constexpr int CreditsWidth = 23;
constexpr std::size_t WebAddressLine = 0xC4E9;
constexpr std::size_t ProgramNameText = 0xC503;
constexpr std::string_view ProgramName = " GRVKIT 99 ";
constexpr std::size_t YearPlace = 0x1E128;
// The reader takes the year only from the first place, while the writer writes it to all four.
constexpr std::array<std::size_t, 4> YearPlaces = {0x1E128, 0x1E28A, 0x1E2BD, 0x1F89B};

constexpr std::size_t AbbreviationTable = 0x1FC10; // 28 entries
constexpr std::size_t AbbreviationLength = 4;
constexpr std::size_t TeamTextTable = 0x1FC50; // 88 entries
constexpr int32_t TeamTextBase = -0x14010;     // offset = pointer + 0x14010
constexpr int TeamTextEntries = 88;
// City h runs from entry h to entry h + 1, so the last city ends at entry 28. The static_assert
// leaves entries 28..31 between the cities and the names.
constexpr int FirstNameEntry = 32;
// The last name ends at entry 60, where the word block starts.
constexpr int WordBlockEntry = 60;
static_assert(FirstNameEntry == TeamCount + 4 && WordBlockEntry == FirstNameEntry + TeamCount);

constexpr std::string_view WordBlock =
    "AFCNFC1ST2ND3RD4TH............OFFENSEDEFENSEEASTCENTRALWESTNFLAFCNFCMANCOACOMSKP";
// Where entries 61..87 start within the word block.
constexpr std::array<uint16_t, 27> FixedTextOffsets = {3,  6,  6,  6,  9,  12, 15, 18, 21,
                                                       24, 27, 30, 37, 44, 48, 55, 59, 62,
                                                       65, 68, 71, 74, 77, 80, 80, 80, 80};
// The last four FixedTextOffsets equal this length, so entries 84..87 point just past the word
// block; the writer uses entry 87 as the end of the block.
static_assert(WordBlock.size() == 80);

static_assert(Team_Record_Bytes(PlayersPerTeam, Short_Record_Length) == AttributeBytesPerTeam);

// Entry must lie in 0..87. It reads the 16-bit little-endian pointer at TeamTextTable + 2 * entry
// and converts it with TeamTextBase.
std::size_t Team_Text_Offset(const RomImage& image, int entry)
{
    return static_cast<std::size_t>(
        Pointer_To_Offset(image.Read_Word_Le(TeamTextTable + 2 * entry), TeamTextBase));
}

// The teams whose city and name are now longer than the image's own, for the
// message that refuses an export whose team texts do not fit.
std::string Grown_Teams(const RomImage& image, const std::vector<TeamRecord>& romTeams)
{
    // The lambda lets the shared helper measure the image's own lengths for each city and name.
    return Grown_Cities_And_Names(romTeams, TeamCount, FirstNameEntry,
                                  [&](int entry) { return Team_Text_Offset(image, entry); });
}

} // namespace

std::vector<TeamRecord> Read_Nes_Roster(const RomImage& image, GeneralInformationRecord* info,
                                        int16_t /*rosterChoice*/, const ImageNotice& /*notice*/)
{
    std::vector<TeamRecord> teams(TeamCount);

    // A null info skips the credits and the year; only the teams are read.
    if (info) {
        info->Credits = Trim_Blanks(image.Read(CreditsLine, CreditsWidth));
        Set_Year(*info, image.Read(YearPlace, 4));
    }

    // The abbreviation table holds pointers with the same base as the team texts, and each one
    // leads to a 4-byte slot.
    for (int h = 0; h < TeamCount; ++h) {
        const auto place = static_cast<std::size_t>(
            Pointer_To_Offset(image.Read_Word_Le(AbbreviationTable + 2 * h), TeamTextBase));
        teams[h].Abbreviation = image.View(place, AbbreviationLength);
    }

    // The lambda gives the text's label for Text_Between and builds the string only when it is
    // called.
    for (int h = 0; h < TeamCount; ++h) {
        teams[h].City =
            Text_Between(image, Team_Text_Offset(image, h), Team_Text_Offset(image, h + 1),
                         [h] { return "the city of team " + std::to_string(h + 1); });
    }
    for (int h = 0; h < TeamCount; ++h) {
        // Name h runs from entry 32 + h to entry 33 + h.
        teams[h].Name = Text_Between(image, Team_Text_Offset(image, FirstNameEntry + h),
                                     Team_Text_Offset(image, FirstNameEntry + h + 1),
                                     [h] { return "the name of team " + std::to_string(h + 1); });
        teams[h].ScheduleName = teams[h].Name; // the image holds no schedule names
    }

    // The pointer table and the attribute stream are checked once and then
    // walked; every text is checked against the image as it is cut out.
    const auto textOffset =
        Le_Pointer_Offsets(image, PlayerPointerTable, PlayerCount + 1, PlayerPointerBase);
    // This view covers all 28 team blocks at once.
    const std::string_view stream =
        image.View(AttributeStream, AttributeBytesPerTeam * static_cast<std::size_t>(TeamCount));
    Read_Player_Texts(image, teams, EditionNes, textOffset);
    Read_Attribute_Stream(stream, teams, EditionNes, Short_Record_Length,
                          Read_Short_Attribute_Record);
    return teams;
}

ImagePatch Write_Nes_Roster(const std::vector<TeamRecord>& romTeams,
                            const GeneralInformationRecord& info, const RomImage& image)
{
    ImagePatch patch;
    // The check comes before anything is added to the patch, so a wrong-sized roster leaves
    // nothing half-built.
    if (romTeams.size() != TeamCount)
        throw ImageError("The roster to write does not have the 28 teams of an NES image.");

    patch.Write(CreditsLine, Centred_Credits_Line(info.Credits, CreditsWidth), "the credits line");
    patch.Write(ProgramNameText, std::string(ProgramName), "the program's name");
    patch.Write(WebAddressLine, Web_Address_Line(), "the web-address line");
    const std::string year = Fixed_Year(info.Year);
    for (const std::size_t place : YearPlaces)
        patch.Write(place, year, "the year");

    // The abbreviations are written where this table leads, and it stays as
    // it is for the next import.
    patch.Protect(AbbreviationTable, 2 * TeamCount, "the abbreviation pointer table");
    // Each abbreviation goes to the slot the image's own table names, so the next import reads it
    // from the same place. Padded_Text fits it to exactly 4 bytes.
    for (int h = 0; h < TeamCount; ++h) {
        const auto place = static_cast<std::size_t>(
            Pointer_To_Offset(image.Read_Word_Le(AbbreviationTable + 2 * h), TeamTextBase));
        patch.Write(place, Padded_Text(romTeams[h].Abbreviation, AbbreviationLength),
                    "the abbreviation of team " + std::to_string(h + 1));
    }

    // Team texts: rebuilt back to back from the image's own entry 0, and they
    // must not reach past where the image's own block ended (its entry 87).
    const std::size_t blockStart = Team_Text_Offset(image, 0);
    // Entry 87 points just past the word block, so room covers every city, every name, the between
    // texts and the words.
    const std::size_t blockEnd = Team_Text_Offset(image, TeamTextEntries - 1);
    if (blockEnd < blockStart)
        throw ImageError("In the game image, the team texts end before they start: the image is "
                         "damaged or of another edition.");
    const std::size_t room = blockEnd - blockStart;
    constexpr std::array<std::string_view, 4> Between = {" ", " ", "", ""};
    // Each city and name is trimmed and upper-cased before it is placed; the word block and its
    // fixed offsets are laid after them.
    TeamTextBlock block = Cities_And_Names_Block(
        blockStart, romTeams, TeamCount,
        [](std::string_view text) { return Upper_Case(Trim_Blanks(text)); }, Between, WordBlock,
        FixedTextOffsets);
    // Throwing here discards the whole patch, so no earlier write reaches the image. The message
    // names the teams whose texts grew.
    if (block.Bytes.size() > room)
        throw ImageError(Team_Texts_Refusal("The team cities and names", "the game's own words",
                                            block.Bytes.size(), room, Grown_Teams(image, romTeams),
                                            OwnTextsRoom));
    patch.Write(blockStart, std::move(block.Bytes), "the team cities and names");

    // The new offsets are turned back into pointers with the same base, so the reader's
    // Team_Text_Offset recovers them.
    std::string table;
    for (const std::size_t entry : block.Entries)
        Append_Word_Le(table, Offset_To_Pointer(entry, TeamTextBase));
    patch.Write(TeamTextTable, std::move(table), "the team-text pointer table");

    // Player texts from 0x6DA; they must end where the attribute stream begins.
    LittleEndianPlayerTexts players = Write_Le_Player_Texts(romTeams, EditionNes, PlayerTextStart,
                                                            PlayerTextLimit, PlayerPointerBase);
    // The room is 0x3010 - 0x6DA = 10550 bytes, and it ends where the attribute stream begins.
    patch.Write(PlayerTextStart, std::move(players.Texts), "the player names");
    patch.Write(PlayerPointerTable, std::move(players.Pointers), "the player-name pointer table");

    // Each team's players are encoded with the same short record that Read_Short_Attribute_Record
    // decodes.
    patch.Write(AttributeStream,
                Attribute_Stream(romTeams, EditionNes,
                                 [](const TeamRecord& team, const PlayerRecord& player, int n) {
                                     return Short_Attribute_Record(team, player, EditionNes, n);
                                 }),
                "the player ratings");
    return patch;
}

const EditionInfo& Nes_Edition()
{
    // The fields are, in order, the code, the signature, the team and player counts, one roster
    // choice, the reader and the writer. The registry keeps a pointer to this static.
    static const EditionInfo edition{EditionNes,
                                     "38807480B080EC8028816481A081DC81",
                                     TeamCount,
                                     PlayersPerTeam,
                                     1,
                                     &Read_Nes_Roster,
                                     &Write_Nes_Roster};
    return edition;
}

} // namespace grv
