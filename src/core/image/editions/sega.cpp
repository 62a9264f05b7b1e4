#include "image/editions/sega.h"

#include "image/attribute_records.h"
#include "image/edition_routines.h"
#include "image/editions/sega_word_block.h"
#include "image/image_routines.h"
#include "image/web_address.h"
#include "model/tables.h"
#include "model/text.h"

#include <array>
#include <string_view>

namespace grv {
namespace {

constexpr int TeamCount = 28;
constexpr int PlayersPerTeam = 32;
constexpr int PlayerCount = TeamCount * PlayersPerTeam; // 896

constexpr std::string_view Signature = "00000578000005820000058C00000596";

// Team texts: 97 pointer entries of 4 bytes (0x00, 0x00, then a 16-bit offset).
constexpr std::size_t TeamTextTable = 0x4644;
constexpr std::size_t TeamEntryLength = 4;
constexpr int FirstShortCodeEntry = 28;
constexpr int FirstNameEntry = 32;
constexpr int WordBlockEntry = 60;
static_assert(FirstShortCodeEntry == TeamCount &&
              FirstShortCodeEntry + SegaShortCodes.size() == FirstNameEntry &&
              FirstNameEntry + TeamCount == WordBlockEntry);
constexpr std::size_t TeamTextStart = 0x4841;
constexpr std::size_t TeamTextLimit = 0x5862; // the player-text pointer table

constexpr std::string_view WordBlock =
    "AFCNFC 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH10TH11TH12TH13TH14TH15TH16TH17TH18TH"
    "OFFENSEDEFENSEWEEKPRESEASONREGULAR SEASONFIRST ROUNDDIVISIONALPLAYOFFCHAMPIONSHIP"
    "TITLEMATCHSTARGAMEEASTCENTRALWEST\xFF";
static_assert(WordBlock.size() == 193);

// Where entries 61..96 point within the word block. Entries 62 and 63 share
// the offset of " 1ST" with entry 64.
constexpr std::array<uint16_t, 36> FixedTextOffsets = {
    3,  6,  6,  6,  10, 14, 18, 22,  26,  30,  34,  38,  42,  46,  50,  54,  58,  62,
    66, 70, 74, 78, 85, 92, 96, 105, 119, 130, 140, 147, 159, 169, 177, 181, 188, 192};
static_assert(WordBlock.substr(159, 10) == "TITLEMATCH" && WordBlock[192] == '\xFF');

constexpr std::size_t AbbreviationTable = 0x47C8;
constexpr std::size_t SecondAbbreviationTable = 0x43402;
constexpr std::size_t AbbreviationLength = 4;
constexpr std::size_t LeagueLetters = 0x4838;
constexpr std::string_view LeagueLetterText = "NFLAFCNFC";

// Player texts: 897 entries of a 16-bit offset; the last one ends the texts
// and is where the attribute stream begins.
constexpr std::size_t PlayerTextTable = 0x5862;
constexpr std::size_t LastPlayerEntry = PlayerTextTable + 2 * PlayerCount; // 0x5F62
constexpr std::size_t PlayerTextStart = 0x5F64;
constexpr std::size_t RatingPointer = 0x4066; // a copy of the last entry, never read
static_assert(LastPlayerEntry == 0x5F62);

constexpr std::size_t AttributeRecordLength = 5;
constexpr std::size_t AttributeStreamLength = AttributeRecordLength * PlayerCount; // 4480

constexpr std::size_t CreditsLine = 0x1CCFC;
constexpr int CreditsWidth = 23;
constexpr std::size_t SignatureLine = 0x1CD2A;
constexpr std::string_view SignatureText = "UPDATED WITH GRVKIT 99!";
constexpr std::size_t WebAddressLine = 0x1CD41;
constexpr std::size_t YearPlace = 0x1CD77;
constexpr std::size_t YearLength = 4;
constexpr std::array<std::size_t, 2> GameYearPlaces = {0x4B6AA, 0x4C164};
constexpr std::string_view GameYear = "1993"; // whatever the roster's year

// City and name records: 0x00, the text's length, its first 14 characters.
constexpr std::size_t CityRecords = 0x4347A;
constexpr std::size_t NameRecords = 0x4367A;
constexpr std::size_t RecordTextWidth = 14;

// The image must reach past the last region the writer writes.
constexpr std::size_t LayoutEnd = GameYearPlaces[1] + GameYear.size();

// Each abbreviation is copied to a spot on the division screens and to two
// places derived from it.
struct AbbreviationSpot
{
    std::size_t Spot;
    std::size_t Second;
    std::size_t Third;
};

constexpr std::array<AbbreviationSpot, TeamCount> Make_Abbreviation_Spots()
{
    struct Division
    {
        std::size_t Base;
        int Teams;
        std::size_t SecondDistance;
        std::size_t ThirdDistance;
    };
    constexpr std::size_t Row = 0x30;
    constexpr std::array<Division, 6> divisions = {{
        {0x1CE92, 5, 978, 7510}, // AFC East
        {0x1CE9C, 4, 978, 7510}, // AFC Central
        {0x1CEA6, 5, 978, 7510}, // AFC West
        {0x1CFB2, 5, 930, 7462}, // NFC East
        {0x1CFBC, 5, 930, 7462}, // NFC Central
        {0x1CFC6, 4, 978, 7510}, // NFC West
    }};
    std::array<AbbreviationSpot, TeamCount> spots{};
    std::size_t h = 0;
    for (const Division& division : divisions)
        for (int row = 0; row < division.Teams; ++row) {
            const std::size_t spot = division.Base + Row * static_cast<std::size_t>(row);
            spots[h++] = {spot, spot + division.SecondDistance, spot + division.ThirdDistance};
        }
    return spots;
}
constexpr std::array<AbbreviationSpot, TeamCount> AbbreviationSpots = Make_Abbreviation_Spots();
static_assert(AbbreviationSpots[18].Spot == 0x1D072 && AbbreviationSpots[18].Second == 0x1D414 &&
              AbbreviationSpots[18].Third == 0x1ED98);
static_assert(AbbreviationSpots[27].Spot == 0x1D056 && AbbreviationSpots[27].Second == 0x1D428 &&
              AbbreviationSpots[27].Third == 0x1EDAC);

std::string Replaced(std::string text, char from, char to)
{
    for (char& c : text)
        if (c == from)
            c = to;
    return text;
}

std::string Team_Label(const TeamRecord& team)
{
    return Trim_Blanks(team.City) + " " + Trim_Blanks(team.Name);
}

// The 16-bit offset in the last two bytes of a team-text entry.
std::size_t Short_Team_Entry(const RomImage& image, int entry)
{
    return image.Read_Word_Be(TeamTextTable + TeamEntryLength * entry + 2);
}

// A team-text entry as a whole 32-bit offset: read signed, and 65536 added
// when negative.
long long Long_Team_Entry(const RomImage& image, int entry)
{
    const auto value =
        static_cast<int32_t>(image.Read_Long_Be(TeamTextTable + TeamEntryLength * entry));
    return value < 0 ? static_cast<long long>(value) + 65536 : value;
}

// ---- reader ----

void Read_General_Information(const RomImage& image, GeneralInformationRecord& info)
{
    info.Credits = Trim_Blanks(image.View(CreditsLine, CreditsWidth));
    Set_Year(info, image.Read(YearPlace, YearLength));
}

void Read_Abbreviations(const RomImage& image, std::vector<TeamRecord>& teams)
{
    const std::string_view table = image.View(AbbreviationTable, AbbreviationLength * TeamCount);
    for (int h = 0; h < TeamCount; ++h)
        teams[h].Abbreviation = Replaced(
            std::string(table.substr(AbbreviationLength * h, AbbreviationLength)), '_', '.');
}

// Cities take the low 16 bits of their entries, names the whole 32-bit value.
// A city that does not end above its start is empty; a name whose length
// cannot be is refused.
void Read_Team_Texts(const RomImage& image, std::vector<TeamRecord>& teams)
{
    for (int h = 0; h < TeamCount; ++h) {
        const std::size_t start = Short_Team_Entry(image, h);
        const std::size_t end = Short_Team_Entry(image, h + 1);
        teams[h].City = end > start ? image.View(start, end - start) : std::string_view();
    }
    for (int h = 0; h < TeamCount; ++h) {
        const long long start = Long_Team_Entry(image, FirstNameEntry + h);
        const long long end = Long_Team_Entry(image, FirstNameEntry + h + 1);
        const std::string what = "the name of team " + std::to_string(h + 1);
        if (end < start)
            throw ImageError("In the game image, " + what +
                             " ends before it starts: the image is damaged or of another edition.");
        if (end == start) {
            teams[h].Name.clear();
        } else if (start < 0) {
            throw ImageError(
                "In the game image, " + what +
                " starts before the file: the image is damaged or of another edition.");
        } else {
            teams[h].Name =
                image.View(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
        }
        teams[h].ScheduleName = teams[h].Name; // the image holds no schedule names
    }
}

// Returns where the attribute stream starts: the end of the last text.
std::size_t Read_Player_Texts(const RomImage& image, std::vector<TeamRecord>& teams,
                              const ImageNotice& notice)
{
    const std::string_view table = image.View(PlayerTextTable, 2 * (PlayerCount + 1));
    for (int i = 0; i < PlayerCount; ++i) {
        const std::size_t start = Get_Word_Be(table, 2 * static_cast<std::size_t>(i));
        const std::size_t end = Get_Word_Be(table, 2 * static_cast<std::size_t>(i) + 2);
        if (start == 0 && notice)
            notice(std::to_string(start) + ", " + std::to_string(end));
        PlayerRecord& player = teams[static_cast<std::size_t>(i / PlayersPerTeam)]
                                   .Players[static_cast<std::size_t>(Roster_Slot(EditionSega1, i))];
        if (end > start) {
            Split_Player_Text(image.View(start, end - start), player);
        } else {
            // An empty text still has its number byte.
            Split_Player_Text(image.View(start, 1), player);
        }
    }
    return Get_Word_Be(table, 2 * static_cast<std::size_t>(PlayerCount));
}

void Read_Attribute_Stream(const RomImage& image, std::size_t streamStart,
                           std::vector<TeamRecord>& teams)
{
    // The 5-byte record begins like the short one, and what follows the
    // position's own levels is never read.
    Read_Attribute_Stream(
        image.View(streamStart, AttributeStreamLength), teams, EditionSega1,
        [](int) { return AttributeRecordLength; }, Read_Short_Attribute_Record);
}

// ---- writer ----

// The first 4 characters blank-padded, case kept, "." as "_".
std::string Stored_Abbreviation(const TeamRecord& team)
{
    return Replaced(Padded_Text(team.Abbreviation, AbbreviationLength), '.', '_');
}

void Write_Fixed_Texts(ImagePatch& patch, const GeneralInformationRecord& info)
{
    patch.Write(CreditsLine, Centred_Credits_Line(info.Credits, CreditsWidth), "the credits line");
    patch.Write(SignatureLine, std::string(SignatureText), "the signature line");
    patch.Write(WebAddressLine, Replaced(Web_Address_Line(), '.', '_'), "the web-address line");
    patch.Write(YearPlace, Fixed_Year(info.Year), "the year");
    for (const std::size_t place : GameYearPlaces)
        patch.Write(place, std::string(GameYear), "the game's year");
    patch.Write(LeagueLetters, std::string(LeagueLetterText), "the league letters");
}

void Write_Abbreviations(ImagePatch& patch, const std::vector<TeamRecord>& romTeams)
{
    std::string table;
    for (const TeamRecord& team : romTeams)
        table += Stored_Abbreviation(team);
    patch.Write(AbbreviationTable, table, "the abbreviation table");
    patch.Write(SecondAbbreviationTable, table, "the second abbreviation table");
    for (int h = 0; h < TeamCount; ++h) {
        const std::string abbreviation = table.substr(AbbreviationLength * h, AbbreviationLength);
        const AbbreviationSpot& spot = AbbreviationSpots[static_cast<std::size_t>(h)];
        const std::string what = "a copy of the abbreviation of team " + std::to_string(h + 1);
        patch.Write(spot.Spot, abbreviation, what);
        patch.Write(spot.Second, abbreviation, what);
        patch.Write(spot.Third, abbreviation, what);
    }
}

// The teams whose city and name are now longer than the image's own, for the
// message that refuses team texts that do not fit.
std::string Grown_Teams(const RomImage& image, const std::vector<TeamRecord>& romTeams)
{
    auto grown = [&](int h) {
        const long long cityFrom = static_cast<long long>(Short_Team_Entry(image, h));
        const long long cityTo = static_cast<long long>(Short_Team_Entry(image, h + 1));
        const long long nameFrom = Long_Team_Entry(image, FirstNameEntry + h);
        const long long nameTo = Long_Team_Entry(image, FirstNameEntry + h + 1);
        const long long own = (cityTo > cityFrom ? cityTo - cityFrom : 0) +
                              (nameTo > nameFrom ? nameTo - nameFrom : 0);
        const TeamRecord& team = romTeams[static_cast<std::size_t>(h)];
        return static_cast<long long>(Trim_Blanks(team.City).size() +
                                      Trim_Blanks(team.Name).size()) > own;
    };
    return Grown_Teams_Note(
        TeamCount, grown, [&](int h) { return Team_Label(romTeams[static_cast<std::size_t>(h)]); });
}

// The texts run back to back from 0x4841 and must end both before the
// player-text pointer table and within the image's own block (its word-block
// entry plus the block's length).
void Write_Team_Texts(ImagePatch& patch, const std::vector<TeamRecord>& romTeams,
                      const RomImage& image)
{
    TeamTextBlock block = Cities_And_Names_Block(
        TeamTextStart, romTeams, TeamCount,
        [](std::string_view text) { return Upper_Case(Trim_Blanks(text)); }, SegaShortCodes,
        WordBlock, FixedTextOffsets);

    const std::size_t ownEnd = Short_Team_Entry(image, WordBlockEntry) + WordBlock.size();
    const std::size_t limit = ownEnd < TeamTextLimit ? ownEnd : TeamTextLimit;
    const std::size_t room = limit > TeamTextStart ? limit - TeamTextStart : 0;
    if (block.Bytes.size() > room)
        throw ImageError(Team_Texts_Refusal("The team cities and names", "the game's own words",
                                            block.Bytes.size(), room, Grown_Teams(image, romTeams),
                                            OwnTextsRoom));

    std::string table;
    table.reserve(TeamEntryLength * block.Entries.size());
    for (const std::size_t entry : block.Entries)
        Append_Long_Be(table, static_cast<uint32_t>(entry));
    patch.Write(TeamTextStart, std::move(block.Bytes), "the team cities and names");
    patch.Write(TeamTextTable, std::move(table), "the team-text pointer table");
}

// One 16-byte record: 0x00, the untrimmed length, the text upper-cased and cut
// or padded to 14 characters. Only a length the byte cannot hold is refused.
std::string Team_Record(const TeamRecord& team, const std::string& text, const char* what)
{
    if (text.size() > 255)
        throw ImageError("The " + std::string(what) + " of " + Team_Label(team) + " (" +
                         team.Abbreviation + ") is " + std::to_string(text.size()) +
                         " characters long, blanks included; the game image holds at most 255.");
    std::string record(1, '\0');
    record += static_cast<char>(text.size());
    record += Padded_Text(Upper_Case(text), RecordTextWidth);
    return record;
}

void Write_Team_Records(ImagePatch& patch, const std::vector<TeamRecord>& romTeams)
{
    std::string cities;
    std::string names;
    for (const TeamRecord& team : romTeams) {
        cities += Team_Record(team, team.City, "city");
        names += Team_Record(team, team.Name, "name");
    }
    patch.Write(CityRecords, std::move(cities), "the city records");
    patch.Write(NameRecords, std::move(names), "the name records");
}

// Returns where the texts end, which is where the attribute stream begins.
// The new stream must end by the image's own stream end, so the texts may
// reach the image's own last entry and no further (a 16-bit offset, so they
// also stay below 0x10000).
std::size_t Write_Player_Texts(ImagePatch& patch, const std::vector<TeamRecord>& romTeams,
                               const RomImage& image)
{
    const std::size_t limit = image.Read_Word_Be(LastPlayerEntry);
    if (limit < PlayerTextStart || limit + AttributeStreamLength > image.Size())
        throw ImageError("In the game image, the player names and ratings do not lie where "
                         "they should: the image is damaged or of another edition.");
    std::string table;
    table.reserve(2 * (PlayerCount + 1));
    Append_Word_Be(table, static_cast<uint16_t>(PlayerTextStart));
    std::string texts = Write_Player_Texts(
        romTeams, EditionSega1, limit - PlayerTextStart,
        ", which an earlier export of shorter names may have made smaller.",
        [&](int, const std::string& sofar) {
            Append_Word_Be(table, static_cast<uint16_t>(PlayerTextStart + sofar.size()));
        });
    const std::size_t end = PlayerTextStart + texts.size();
    patch.Write(PlayerTextStart, std::move(texts), "the player names");
    patch.Write(PlayerTextTable, std::move(table), "the player-name pointer table");
    patch.Write_Word_Be(RatingPointer, static_cast<uint16_t>(end), "the rating pointer");
    return end;
}

void Write_Attribute_Stream(ImagePatch& patch, const std::vector<TeamRecord>& romTeams,
                            std::size_t streamStart)
{
    // The short record's bytes, then zeros up to the fixed 5 bytes.
    auto record = [](const TeamRecord& team, const PlayerRecord& player, int n) {
        std::string bytes = Short_Attribute_Record(team, player, EditionSega1, n);
        bytes.resize(AttributeRecordLength, '\0');
        return bytes;
    };
    patch.Write(streamStart, Attribute_Stream(romTeams, EditionSega1, record),
                "the player ratings");
}

} // namespace

std::vector<TeamRecord> Read_Sega_Roster(const RomImage& image, GeneralInformationRecord* info,
                                         int16_t /*rosterChoice*/, const ImageNotice& notice)
{
    std::vector<TeamRecord> teams(TeamCount);
    if (info)
        Read_General_Information(image, *info);
    Read_Abbreviations(image, teams);
    Read_Team_Texts(image, teams);
    // The stream is found through the last text entry, not the rating pointer.
    const std::size_t streamStart = Read_Player_Texts(image, teams, notice);
    Read_Attribute_Stream(image, streamStart, teams);
    return teams;
}

ImagePatch Write_Sega_Roster(const std::vector<TeamRecord>& romTeams,
                             const GeneralInformationRecord& info, const RomImage& image)
{
    if (romTeams.size() != TeamCount)
        throw ImageError(
            "The roster to write does not have the 28 teams of a Sega Gridvane image.");
    if (image.Size() < LayoutEnd)
        throw ImageError("The game image is " + std::to_string(image.Size()) +
                         " bytes long, too short for a Sega Gridvane image: it is damaged or of "
                         "another edition.");
    ImagePatch patch;
    Write_Fixed_Texts(patch, info);
    Write_Abbreviations(patch, romTeams);
    Write_Team_Records(patch, romTeams);
    Write_Team_Texts(patch, romTeams, image);
    const std::size_t streamStart = Write_Player_Texts(patch, romTeams, image);
    Write_Attribute_Stream(patch, romTeams, streamStart);
    return patch;
}

const EditionInfo& Sega_Edition()
{
    static const EditionInfo info{
        .Code = EditionSega1,
        .Signature = Signature,
        .TeamCount = TeamCount,
        .PlayersPerTeam = PlayersPerTeam,
        .RosterChoices = 1,
        .Read = Read_Sega_Roster,
        .Write = Write_Sega_Roster,
    };
    return info;
}

} // namespace grv
