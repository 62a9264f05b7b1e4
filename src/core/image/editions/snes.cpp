#include "image/editions/snes.h"

#include "image/attribute_records.h"
#include "image/edition_routines.h"
#include "image/image_routines.h"
#include "model/tables.h"
#include "model/text.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace grv {
namespace {

constexpr int TeamCount = 28;
constexpr int PlayersPerTeam = 32;
constexpr int PlayerCount = TeamCount * PlayersPerTeam; // 896

// A 16-bit pointer p (0x8000..0xFFFF) into bank b stands for offset
// b * 0x8000 + p - 0x8000.
constexpr std::size_t BankSize = 0x8000;

// Team texts lie in bank 0.
constexpr std::size_t TeamTextTable = 0x7000; // 30 entries: the teams, then AFC and NFC
constexpr int TeamTextEntries = 30;
constexpr int AfcEntry = 28;
constexpr int NfcEntry = 29;
constexpr std::size_t TeamTextStart = 0x703C;
constexpr int32_t TeamTextBase = 0x8000; // offset = pointer - 0x8000
constexpr std::size_t AbbreviationLength = 4;
// An entry: the abbreviation, 0x00, city, one blank, name, 0x00.
constexpr std::size_t TeamEntryFixedBytes = AbbreviationLength + 3;
constexpr char EntryEnd = '\0';
constexpr std::string_view EntryEndMeaning = "ends each text of a team's entry";
constexpr std::string_view AfcEntryText{"AFC \0AFC\0", 9};
constexpr std::string_view NfcEntryText{"NFC \0NFC\0", 9};
static_assert(AfcEntryText.size() == NfcEntryText.size());

// "    MM DD YYYY"
constexpr std::size_t RosterDateText = 0x123294;
constexpr std::size_t RosterDateLength = 14;
constexpr std::size_t MonthAt = 4;
constexpr std::size_t DayAt = 7;
constexpr std::size_t YearAt = 10;
constexpr int16_t MonthWhenNone = 8;
constexpr std::size_t YearCopy = 0x171069; // written, never read

// The team list screen: image team h's abbreviation lies at its division's
// base plus 26 bytes for each row above it.
struct SpotDivision
{
    int FirstTeam;
    std::size_t Base;
};
constexpr std::array<SpotDivision, 6> SpotDivisions = {{
    {0, 0x17218D},  // AFC East
    {5, 0x172197},  // AFC Central
    {9, 0x1721A1},  // AFC West
    {14, 0x17220E}, // NFC East
    {19, 0x172218}, // NFC Central
    {24, 0x172222}, // NFC West
}};
constexpr std::size_t SpotRowStep = 26;

constexpr std::size_t CreditsLine = 0x172C83;
constexpr std::size_t CreditsWidth = 15;

// Player texts lie in bank 0x2F.
constexpr std::size_t PlayerPointerTable = 0x178038; // 897 entries
constexpr std::size_t PlayerTextStart = 0x17873A;
constexpr std::size_t PlayerTextLimit = 0x17E000; // the attribute stream begins here
constexpr int32_t PlayerPointerBase = -0x170000;  // offset = pointer + 0x170000
constexpr std::size_t AttributeStream = 0x17E000;
constexpr std::size_t AttributeBytesPerTeam = 125;

static_assert(Team_Record_Bytes(PlayersPerTeam, Short_Record_Length) == AttributeBytesPerTeam);

std::string Team_Label(int h)
{
    return "team " + std::to_string(h + 1);
}

std::size_t Team_Entry_Offset(const RomImage& image, int entry)
{
    return static_cast<std::size_t>(
        Pointer_To_Offset(image.Read_Word_Le(TeamTextTable + 2 * entry), TeamTextBase));
}

std::size_t Screen_Spot(int h)
{
    std::size_t spot = 0;
    for (const SpotDivision& division : SpotDivisions)
        if (h >= division.FirstTeam)
            spot = division.Base + SpotRowStep * static_cast<std::size_t>(h - division.FirstTeam);
    return spot;
}

// A two-character field of the date text read as the platform's lenient
// number; two characters never give more than 99 or less than -9.
int16_t Date_Field(std::string_view text)
{
    return static_cast<int16_t>(Round_Half_Even(Leading_Number(text)));
}

std::string Two_Digits(int value, const char* field)
{
    if (value < 0 || value > 99)
        throw ImageError("The " + std::string(field) + " " + std::to_string(value) +
                         " of the roster date does not fit in the game image, which holds it "
                         "as two digits (00 to 99).");
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// Each team's abbreviation, city and name from its entry in the team-text block.
void Read_Team_Texts(const RomImage& image, std::vector<TeamRecord>& teams)
{
    const std::string& bytes = image.Bytes();
    for (int h = 0; h < TeamCount; ++h) {
        TeamRecord& team = teams[static_cast<std::size_t>(h)];
        const std::size_t place = Team_Entry_Offset(image, h);
        team.Abbreviation = image.View(place, AbbreviationLength + 1).substr(0, AbbreviationLength);
        const std::size_t from = place + AbbreviationLength + 1;
        const std::size_t end = bytes.find('\0', from);
        if (end == std::string::npos)
            throw ImageError("In the game image, the city and name of " + Team_Label(h) +
                             " run to the end of the file: the image is damaged or of another "
                             "edition.");
        const std::string_view text = image.View(from, end - from);
        const std::size_t blank = text.rfind(' ');
        if (blank == std::string_view::npos) {
            team.City = text;
            team.Name = text;
        } else {
            team.City = text.substr(0, blank);
            team.Name = text.substr(blank + 1);
        }
        team.ScheduleName = team.Name; // the image holds no schedule names
    }
}

// Each player's number and names, and the levels and face of the attribute stream.
void Read_Players(const RomImage& image, std::vector<TeamRecord>& teams)
{
    // The pointer table and the stream are checked once and then walked;
    // every text is checked against the image as it is cut out.
    const auto textOffset =
        Le_Pointer_Offsets(image, PlayerPointerTable, PlayerCount + 1, PlayerPointerBase);
    const std::string_view stream =
        image.View(AttributeStream, AttributeBytesPerTeam * static_cast<std::size_t>(TeamCount));
    Read_Player_Texts(image, teams, EditionSnes1, textOffset);
    Read_Attribute_Stream(stream, teams, EditionSnes1, Short_Record_Length,
                          Read_Short_Attribute_Record);
}

// "City Name" of the teams whose entries are now longer than the image's own,
// for the message that refuses a team-text block that does not fit.
std::string Grown_Teams(const RomImage& image, const std::vector<TeamRecord>& romTeams)
{
    auto team = [&](int h) -> const TeamRecord& { return romTeams[static_cast<std::size_t>(h)]; };
    return Grown_Teams_Note(
        TeamCount,
        [&](int h) {
            return team(h).City.size() + team(h).Name.size() + TeamEntryFixedBytes >
                   Own_Length(Team_Entry_Offset(image, h), Team_Entry_Offset(image, h + 1));
        },
        [&](int h) { return team(h).City + " " + team(h).Name; });
}

std::string Screen_Abbreviation(const TeamRecord& team)
{
    return Upper_Case(Padded_Text(team.Abbreviation, AbbreviationLength));
}

void Write_General_Information(const GeneralInformationRecord& info, ImagePatch& patch)
{
    patch.Write(CreditsLine, Padded_Text(info.Credits, CreditsWidth), "the credits line");
    const std::string year = Fixed_Year(info.Year);
    patch.Write(YearCopy, year, "the year");
    std::string date(RosterDateLength, ' ');
    date.replace(MonthAt, 2, Two_Digits(info.Month, "month"));
    date.replace(DayAt, 2, Two_Digits(info.Day, "day"));
    date.replace(YearAt, year.size(), year);
    patch.Write(RosterDateText, std::move(date), "the roster date");
}

// The team-text block from 0x703C with its pointer table. It must end by the
// end of bank 0, so that every pointer stays in 0x8000..0xFFFF, and by the end
// of the image's own block (its NFC entry), so that nothing after it is lost.
void Write_Team_Texts(const std::vector<TeamRecord>& romTeams, const RomImage& image,
                      ImagePatch& patch)
{
    // A bank-0 pointer below 0x8000 does not locate the image's own block.
    const uint16_t nfcPointer = image.Read_Word_Le(TeamTextTable + 2 * NfcEntry);
    const std::size_t ownEnd =
        static_cast<std::size_t>(nfcPointer) - TeamTextBase + NfcEntryText.size();
    const std::size_t roomEnd = std::min(ownEnd, BankSize);
    if (nfcPointer < TeamTextBase || roomEnd < TeamTextStart)
        throw ImageError("In the game image, the team texts end before they start: the image is "
                         "damaged or of another edition.");
    const std::size_t room = roomEnd - TeamTextStart;

    std::string block;
    std::array<std::size_t, TeamTextEntries> entryStart{};
    for (int h = 0; h < TeamCount; ++h) {
        const TeamRecord& team = romTeams[static_cast<std::size_t>(h)];
        const std::string abbreviation = Screen_Abbreviation(team);
        Check_Text_Without(team, "abbreviation", abbreviation, EntryEnd, EntryEndMeaning);
        Check_Text_Without(team, "city", team.City, EntryEnd, EntryEndMeaning);
        Check_Text_Without(team, "name", team.Name, EntryEnd, EntryEndMeaning);
        entryStart[static_cast<std::size_t>(h)] = block.size();
        block += abbreviation;
        block += EntryEnd;
        block += Lower_Case(team.City);
        block += ' ';
        block += Upper_Case(team.Name);
        block += EntryEnd;
    }
    entryStart[AfcEntry] = block.size();
    block += AfcEntryText;
    entryStart[NfcEntry] = block.size();
    block += NfcEntryText;

    if (block.size() > room)
        throw ImageError(Team_Texts_Refusal(
            "The team abbreviations, cities and names", "the game's conference texts", block.size(),
            room, Grown_Teams(image, romTeams),
            ownEnd > BankSize ? " The room ends where the image's first bank ends."
                              : OwnTextsRoom));

    std::string table;
    table.reserve(2 * TeamTextEntries);
    for (const std::size_t at : entryStart)
        Append_Word_Le(table, static_cast<uint16_t>(TeamTextStart + at + TeamTextBase));
    patch.Write(TeamTextStart, std::move(block), "the team abbreviations, cities and names");
    patch.Write(TeamTextTable, std::move(table), "the team-text pointer table");
}

void Write_Screen_Spots(const std::vector<TeamRecord>& romTeams, ImagePatch& patch)
{
    for (int h = 0; h < TeamCount; ++h)
        patch.Write(Screen_Spot(h), Screen_Abbreviation(romTeams[static_cast<std::size_t>(h)]),
                    "the screen abbreviation of " + Team_Label(h));
}

// Player texts from 0x17873A; they must end where the attribute stream begins.
void Write_Player_Texts(const std::vector<TeamRecord>& romTeams, ImagePatch& patch)
{
    LittleEndianPlayerTexts players = Write_Le_Player_Texts(romTeams, EditionSnes1, PlayerTextStart,
                                                            PlayerTextLimit, PlayerPointerBase);
    patch.Write(PlayerTextStart, std::move(players.Texts), "the player names");
    patch.Write(PlayerPointerTable, std::move(players.Pointers), "the player-name pointer table");
}

void Write_Attribute_Stream(const std::vector<TeamRecord>& romTeams, ImagePatch& patch)
{
    patch.Write(AttributeStream,
                Attribute_Stream(romTeams, EditionSnes1,
                                 [](const TeamRecord& team, const PlayerRecord& player, int n) {
                                     return Short_Attribute_Record(team, player, EditionSnes1, n);
                                 }),
                "the player ratings");
}

} // namespace

std::vector<TeamRecord> Read_Snes_Roster(const RomImage& image, GeneralInformationRecord* info,
                                         int16_t /*rosterChoice*/, const ImageNotice& /*notice*/)
{
    std::vector<TeamRecord> teams(TeamCount);
    GeneralInformationRecord read = info ? *info : GeneralInformationRecord{};
    if (info) {
        read.Credits = Trim_Blanks(image.Read(CreditsLine, CreditsWidth));
        const std::string_view date = image.View(RosterDateText, RosterDateLength);
        Set_Year(read, std::string(date.substr(YearAt, 4)));
        read.Day = Date_Field(date.substr(DayAt, 2));
        read.Month = Date_Field(date.substr(MonthAt, 2));
        if (read.Month <= 0)
            read.Month = MonthWhenNone;
    }
    Read_Team_Texts(image, teams);
    Read_Players(image, teams);
    if (info)
        *info = std::move(read);
    return teams;
}

ImagePatch Write_Snes_Roster(const std::vector<TeamRecord>& romTeams,
                             const GeneralInformationRecord& info, const RomImage& image)
{
    if (romTeams.size() != TeamCount)
        throw ImageError("The roster to write does not have the 28 teams of an SNES Gridvane "
                         "image.");
    ImagePatch patch;
    Write_General_Information(info, patch);
    Write_Team_Texts(romTeams, image, patch);
    Write_Screen_Spots(romTeams, patch);
    Write_Player_Texts(romTeams, patch);
    Write_Attribute_Stream(romTeams, patch);
    return patch;
}

const EditionInfo& Snes_Edition()
{
    static const EditionInfo edition = {
        .Code = EditionSnes1,
        .Signature = "A2FF1F9AA900005BE220A98048AB2200",
        .TeamCount = TeamCount,
        .PlayersPerTeam = PlayersPerTeam,
        .RosterChoices = 1,
        .Read = Read_Snes_Roster,
        .Write = Write_Snes_Roster,
    };
    return edition;
}

} // namespace grv
