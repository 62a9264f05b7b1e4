#include "image/editions/sega3.h"

#include "image/attribute_records.h"
#include "image/edition_routines.h"
#include "image/editions/extra_teams.h"
#include "image/editions/sega_word_block.h"
#include "image/image_routines.h"
#include "image/web_address.h"
#include "model/byte_order.h"
#include "model/tables.h"
#include "model/text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace grv {
namespace {

constexpr int TeamCount = ExtraTeamsRosterCount;        // 32
constexpr int PlayersPerTeam = 37;                      // roster positions 0..36
constexpr int PlayerCount = TeamCount * PlayersPerTeam; // 1184
constexpr std::size_t AttributeBytesPerTeam = 185;
constexpr std::size_t PointerLength = 4; // every pointer: a 32-bit big-endian file offset

constexpr std::size_t RatingPointer = 0x22064; // where the game finds the attribute stream

constexpr std::size_t TeamTextTable = 0x226D0;
constexpr int TeamTextEntries = 101;
constexpr int ShortCodeEntry = 30; // the four short codes follow the 30 cities
constexpr int FirstNameEntry = 34;
constexpr int WordBlockEntry = 64;
constexpr uint32_t TeamTextPointerMask = 0x00FFFFFF; // written as 0x00 and 24 bits

constexpr std::size_t AbbreviationFields = 0x22864;
constexpr std::size_t AbbreviationLength = 4;
constexpr std::size_t LeagueLetters = 0x228DC;
constexpr std::string_view LeagueLettersText = "NFLAFCNFC";
constexpr std::size_t TeamTextStart = 0x228E5;

constexpr std::size_t PlayerTextTable = 0x25210; // PlayerCount + 1 entries
constexpr std::size_t PlayerTextStart = 0x26494;
constexpr char PadByte = '\xFF'; // between an odd end of the player texts and the stream

constexpr std::size_t ScheduleNameFields = 0x12806E;
constexpr std::size_t ScheduleNameLength = 13;
constexpr std::size_t YearPlace = 0x12C1D3;
constexpr std::size_t YearLength = 4;
constexpr std::size_t CreditsLine = 0x1587C6;
constexpr int CreditsWidth = 23;
constexpr std::size_t CreditsReadLength = 22; // the import takes 22 of the 23 bytes written
constexpr std::size_t SignatureLine = 0x1587E6;
constexpr std::string_view SignatureLead = " GRVKIT 99] BY ";

static_assert(TeamTextTable + PointerLength * TeamTextEntries == AbbreviationFields);
static_assert(AbbreviationFields + AbbreviationLength * LeagueTeamCount == LeagueLetters);
static_assert(LeagueLetters + LeagueLettersText.size() == TeamTextStart);
static_assert(PlayerTextTable + PointerLength * (PlayerCount + 1) == PlayerTextStart);
static_assert(WordBlockEntry + LongSegaWordOffsets.size() + 1 == TeamTextEntries);
static_assert(ShortCodeEntry == LeagueTeamCount &&
              ShortCodeEntry + SegaShortCodes.size() == FirstNameEntry);
static_assert(FirstNameEntry + LeagueTeamCount == WordBlockEntry);

static_assert(Team_Record_Bytes(PlayersPerTeam, Long_Record_Length) == AttributeBytesPerTeam);
constexpr std::size_t AttributeStreamLength = AttributeBytesPerTeam * TeamCount; // 5920

std::string Hex(std::size_t offset)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%zX", offset);
    return buffer;
}

// The image keeps "\" where the roster has "." in every team text.
std::string Dots_To_Backslashes(std::string_view text)
{
    std::string out(text);
    std::replace(out.begin(), out.end(), '.', '\\');
    return out;
}

std::string Backslashes_To_Dots(std::string_view text)
{
    std::string out(text);
    std::replace(out.begin(), out.end(), '\\', '.');
    return out;
}

std::string Team_Label(int h)
{
    return "team " + std::to_string(h + 1);
}

std::string Player_Place(int i)
{
    return "player " + std::to_string(i % PlayersPerTeam + 1) + " of team " +
           std::to_string(i / PlayersPerTeam + 1);
}

// The bytes from start up to end, refused with what the text is (asked for
// only when the pointers do not fit the file).
template <typename What>
std::string_view Text_Between(const RomImage& image, std::size_t start, std::size_t end, What what)
{
    const std::size_t size = image.Size();
    if (start > size || end > size)
        throw ImageError("In the game image, the pointer to " + what() + " leads to offset " +
                         Hex(start > size ? start : end) + ", past the end of the file (" +
                         std::to_string(size) +
                         " bytes): the image is damaged or of another edition.");
    if (end < start)
        throw ImageError("In the game image, " + what() +
                         " ends before it starts: the image is damaged or of another edition.");
    return image.View(start, end - start);
}

std::size_t Team_Text_Offset(const RomImage& image, int entry)
{
    return image.Read_Long_Be(TeamTextTable + PointerLength * static_cast<std::size_t>(entry));
}

std::string_view Team_Text(const RomImage& image, int entry, const std::string& what)
{
    return Text_Between(image, Team_Text_Offset(image, entry), Team_Text_Offset(image, entry + 1),
                        [&] { return what; });
}

// ---- reading ----

void Read_General_Information(const RomImage& image, GeneralInformationRecord& info)
{
    info.Credits = Trim_Blanks(image.View(CreditsLine, CreditsReadLength));
    Set_Year(info, image.Read(YearPlace, YearLength));
}

// Abbreviations, cities and names of the 30 league teams; the extra teams'
// places hold the league letters, the short codes and the word block.
void Read_Team_Texts(const RomImage& image, std::vector<TeamRecord>& teams)
{
    for (int h = 0; h < LeagueTeamCount; ++h) {
        TeamRecord& team = teams[static_cast<std::size_t>(h)];
        team.Abbreviation = Backslashes_To_Dots(
            image.View(AbbreviationFields + AbbreviationLength * static_cast<std::size_t>(h),
                       AbbreviationLength));
        team.City = Backslashes_To_Dots(Team_Text(image, h, "the city of " + Team_Label(h)));
        team.Name = Backslashes_To_Dots(
            Team_Text(image, FirstNameEntry + h, "the name of " + Team_Label(h)));
    }
}

void Read_Schedule_Names(const RomImage& image, std::vector<TeamRecord>& teams)
{
    const std::string_view fields =
        image.View(ScheduleNameFields, ScheduleNameLength * LeagueTeamCount);
    for (int h = 0; h < LeagueTeamCount; ++h)
        teams[static_cast<std::size_t>(h)].ScheduleName = Backslashes_To_Dots(Trim_Blanks(
            fields.substr(ScheduleNameLength * static_cast<std::size_t>(h), ScheduleNameLength)));
}

// The player texts and, after them at the next even offset, the attribute stream.
void Read_Players(const RomImage& image, std::vector<TeamRecord>& teams)
{
    const std::string_view table =
        image.View(PlayerTextTable, PointerLength * (static_cast<std::size_t>(PlayerCount) + 1));
    auto textOffset = [&](int entry) -> std::size_t {
        return Get_Long_Be(table, PointerLength * static_cast<std::size_t>(entry));
    };

    std::size_t start = textOffset(0);
    for (int i = 0; i < PlayerCount; ++i) {
        const std::size_t end = textOffset(i + 1);
        Split_Player_Text(
            Text_Between(image, start, end, [i] { return "the name of " + Player_Place(i); }),
            teams[static_cast<std::size_t>(i / PlayersPerTeam)]
                .Players[static_cast<std::size_t>(Roster_Slot(EditionSega3, i))]);
        start = end;
    }

    const std::size_t textEnd = textOffset(PlayerCount);
    const std::size_t streamStart = textEnd + (textEnd & 1);
    if (streamStart > image.Size() || image.Size() - streamStart < AttributeStreamLength)
        throw ImageError("In the game image, the player ratings after the player names (" +
                         std::to_string(AttributeStreamLength) + " bytes from offset " +
                         Hex(streamStart) + ") run past the end of the file (" +
                         std::to_string(image.Size()) +
                         " bytes): the image is damaged or of another edition.");
    Read_Attribute_Stream(image.View(streamStart, AttributeStreamLength), teams, EditionSega3,
                          Long_Record_Length, Read_Long_Attribute_Record);
}

// ---- writing ----

std::string Signature_Line()
{
    return std::string(SignatureLead) + Dots_To_Backslashes(WebAddress) + " ";
}

void Write_General_Information(ImagePatch& patch, const GeneralInformationRecord& info)
{
    patch.Write(CreditsLine, Centred_Credits_Line(info.Credits, CreditsWidth), "the credits line");
    patch.Write(SignatureLine, Signature_Line(), "the signature line");
    patch.Write(YearPlace, Fixed_Year(info.Year), "the year");
}

// The league teams' abbreviations in their case, then the league letters.
void Write_Abbreviations(ImagePatch& patch, const std::vector<TeamRecord>& romTeams)
{
    std::string fields;
    for (int h = 0; h < LeagueTeamCount; ++h)
        fields +=
            Padded_Text(Dots_To_Backslashes(romTeams[static_cast<std::size_t>(h)].Abbreviation),
                        AbbreviationLength);
    fields += LeagueLettersText;
    patch.Write(AbbreviationFields, std::move(fields), "the abbreviations");
}

std::string Team_Text_Form(std::string_view text)
{
    return Upper_Case(Dots_To_Backslashes(Trim_Blanks(text)));
}

// The league teams whose city and name are now longer than the image's own,
// for the message that refuses team texts that do not fit.
std::string Grown_Teams(const RomImage& image, const std::vector<TeamRecord>& romTeams)
{
    return Grown_Cities_And_Names(romTeams, LeagueTeamCount, FirstNameEntry,
                                  [&](int entry) { return Team_Text_Offset(image, entry); });
}

// Cities, the short codes, names and the word block back to back from their
// fixed start, then the pointer table. They must end by where the image's
// own block ended and before the player-text table.
void Write_Team_Texts(ImagePatch& patch, const std::vector<TeamRecord>& romTeams,
                      const RomImage& image)
{
    const std::size_t ownEnd = Team_Text_Offset(image, WordBlockEntry) + LongSegaWordBlock.size();
    if (ownEnd <= TeamTextStart)
        throw ImageError("In the game image, the team texts do not lie where this edition keeps "
                         "them: the image is damaged or of another edition.");
    const std::size_t limit = std::min(ownEnd, PlayerTextTable);
    const std::size_t room = limit - TeamTextStart;

    TeamTextBlock block = Cities_And_Names_Block(
        TeamTextStart, romTeams, LeagueTeamCount,
        [](std::string_view text) { return Team_Text_Form(text); }, SegaShortCodes,
        LongSegaWordBlock, LongSegaWordOffsets);

    if (block.Bytes.size() > room)
        throw ImageError(Team_Texts_Refusal(
            "The team cities and names", "the game's own words", block.Bytes.size(), room,
            Grown_Teams(image, romTeams),
            limit == PlayerTextTable ? " The room ends where the table of the player names begins."
                                     : OwnTextsRoom));

    std::string table;
    table.reserve(PointerLength * TeamTextEntries);
    for (const std::size_t entry : block.Entries)
        Append_Long_Be(table, static_cast<uint32_t>(entry) & TeamTextPointerMask);
    patch.Write(TeamTextStart, std::move(block.Bytes), "the team cities and names");
    patch.Write(TeamTextTable, std::move(table), "the team-text pointer table");
}

// Centred in 13 blanks; unlike Sega Gridvane II the name keeps its blanks.
void Write_Schedule_Names(ImagePatch& patch, const std::vector<TeamRecord>& romTeams)
{
    std::string fields;
    fields.reserve(ScheduleNameLength * LeagueTeamCount);
    for (int h = 0; h < LeagueTeamCount; ++h)
        fields += Centred_Schedule_Name(romTeams[static_cast<std::size_t>(h)].ScheduleName);
    patch.Write(ScheduleNameFields, std::move(fields), "the schedule names");
}

// The player texts from their fixed start, a pad byte when they end at an odd
// offset, the attribute stream, then the pointer table and the rating
// pointer. The texts rounded up to even may not pass where the image's own
// ended, rounded the same way, so the stream stays within its old room.
void Write_Players(ImagePatch& patch, const std::vector<TeamRecord>& romTeams,
                   const RomImage& image)
{
    const std::size_t ownEnd = image.Read_Long_Be(PlayerTextTable + PointerLength * PlayerCount);
    const std::size_t ownEvenEnd = ownEnd + (ownEnd & 1);
    if (ownEnd < PlayerTextStart || ownEnd > image.Size())
        throw ImageError("In the game image, the player names do not lie where this edition "
                         "keeps them: the image is damaged or of another edition.");

    std::string table;
    table.reserve(PointerLength * (PlayerCount + 1));
    Append_Long_Be(table, static_cast<uint32_t>(PlayerTextStart));
    std::string texts = Write_Player_Texts(
        romTeams, EditionSega3, ownEvenEnd - PlayerTextStart,
        ", which is what its own names took up.", [&](int, const std::string& sofar) {
            Append_Long_Be(table, static_cast<uint32_t>(PlayerTextStart + sofar.size()));
        });

    std::size_t ratingsStart = PlayerTextStart + texts.size();
    if (ratingsStart & 1) {
        texts += PadByte;
        ++ratingsStart;
    }
    std::string stream = Attribute_Stream(
        romTeams, EditionSega3, [](const TeamRecord& team, const PlayerRecord& player, int n) {
            return Long_Attribute_Record(team, player, EditionSega3, n);
        });

    patch.Write(PlayerTextStart, std::move(texts), "the player names");
    patch.Write(ratingsStart, std::move(stream), "the player ratings");
    patch.Write(PlayerTextTable, std::move(table), "the player-name pointer table");
    patch.Write_Long_Be(RatingPointer, static_cast<uint32_t>(ratingsStart), "the rating pointer");
}

} // namespace

std::vector<TeamRecord> Read_Sega3_Roster(const RomImage& image, GeneralInformationRecord* info,
                                          int16_t /*rosterChoice*/, const ImageNotice& /*notice*/)
{
    std::vector<TeamRecord> teams(TeamCount);
    GeneralInformationRecord general = info ? *info : GeneralInformationRecord{};
    if (info)
        Read_General_Information(image, general);
    Read_Team_Texts(image, teams);
    Read_Schedule_Names(image, teams);
    Set_Extra_Team_Texts(teams);
    Read_Players(image, teams);
    if (info)
        *info = std::move(general); // only once the whole roster was read
    return teams;
}

ImagePatch Write_Sega3_Roster(const std::vector<TeamRecord>& romTeams,
                              const GeneralInformationRecord& info, const RomImage& image)
{
    if (romTeams.size() != TeamCount)
        throw ImageError("The roster to write does not have the 32 teams of a Sega Gridvane III "
                         "image.");
    ImagePatch patch;
    Write_General_Information(patch, info);
    Write_Abbreviations(patch, romTeams);
    Write_Team_Texts(patch, romTeams, image);
    Write_Schedule_Names(patch, romTeams);
    Write_Players(patch, romTeams, image);
    return patch;
}

const EditionInfo& Sega3_Edition()
{
    static const EditionInfo edition{
        .Code = EditionSega3,
        .Signature = "000005BC000005C6000005D0000005DA",
        .TeamCount = TeamCount,
        .PlayersPerTeam = PlayersPerTeam,
        .RosterChoices = 1,
        .Read = &Read_Sega3_Roster,
        .Write = &Write_Sega3_Roster,
    };
    return edition;
}

} // namespace grv
