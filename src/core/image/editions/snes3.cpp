#include "image/editions/snes3.h"

#include "image/editions/extra_teams.h"

#include "image/attribute_records.h"
#include "image/edition_routines.h"
#include "image/image_routines.h"
#include "image/web_address.h"
#include "model/tables.h"
#include "model/text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace grv {
namespace {

constexpr int TeamCount = ExtraTeamsRosterCount;
constexpr int PlayersPerTeam = 37;
constexpr int PlayerCount = TeamCount * PlayersPerTeam; // 1184

// Team entries in bank 0: a bank-0 address is the offset + 0x8000, so the
// entries must end by 0x8000.
constexpr std::size_t TeamPointerTable = 0x7000; // 36 entries
constexpr int TeamEntryCount = 36;
constexpr std::size_t TeamEntryStart = 0x7048;
constexpr std::size_t BankZeroEnd = 0x8000;
constexpr int32_t TeamPointerBase = 0x8000;
constexpr std::size_t AbbreviationLength = 4;
constexpr char EntryEnd = '\0';

struct FixedEntry
{
    std::string_view Abbreviation;
    std::string_view Text;
};
// Entries 30..35, written as they stand whatever the roster holds.
constexpr std::array<FixedEntry, TeamEntryCount - LeagueTeamCount> FixedEntries = {{
    {"FA1 ", "free agent"},
    {"FA2 ", "free agent"},
    {"CSTM", "custom players"},
    {"CSTM", "custom players"},
    {"AFC ", "AFC"},
    {"NFC ", "NFC"},
}};
constexpr std::size_t LastEntryLength =
    AbbreviationLength + 1 + std::string_view("NFC").size() + 1; // 9

// Schedule entries in bank 1, whose addresses are the offsets themselves.
constexpr std::size_t SchedulePointerTable = 0xD1B2; // 30 entries
constexpr std::size_t ScheduleStart = 0xD1F0;
constexpr std::size_t ScheduleRoom = 325; // 0xD1F0..0xD334
constexpr int32_t SchedulePointerBase = 0;
constexpr std::size_t ScheduleNameLength = 13;
constexpr char ScheduleEnd = '\xFF';

constexpr std::size_t CreditsLine = 0x173931;
constexpr int CreditsWidth = 17;
constexpr std::size_t WebAddressLine = 0x173943;
constexpr std::size_t YearPlace = 0x1BD6A5;

// Player texts in bank 0x3D: address = offset - 0x1E0000.
constexpr std::size_t PlayerPointerTable = 0x1E8040; // 1185 entries
constexpr std::size_t PlayerTextStart = 0x1E8982;
constexpr int32_t PlayerPointerBase = -0x1E0000;
constexpr std::size_t AttributeStream = 0x1EC800; // the player texts must end by here
constexpr std::size_t AttributeBytesPerTeam = 185;

constexpr std::string_view Damaged = ": the image is damaged or of another edition.";

static_assert(Team_Record_Bytes(PlayersPerTeam, Long_Record_Length) == AttributeBytesPerTeam);

std::string Team_Label(int t)
{
    return "team " + std::to_string(t + 1);
}

std::size_t Team_Entry_Offset(const RomImage& image, int entry)
{
    return static_cast<std::size_t>(
        Pointer_To_Offset(image.Read_Word_Le(TeamPointerTable + 2 * entry), TeamPointerBase));
}

// Where the first end byte at or after from lies; what names the text for
// the message and is only asked for when the text has no end.
template <typename What>
std::size_t End_Of_Text(const RomImage& image, std::size_t from, char end, What what)
{
    image.Byte(from); // a start past the end of the image is refused there
    const std::size_t at = image.Bytes().find(end, from);
    if (at == std::string::npos)
        throw ImageError("In the game image, " + what() + " has no end" + std::string(Damaged));
    return at;
}

// --- Reading ---------------------------------------------------------------

void Read_General_Information(const RomImage& image, GeneralInformationRecord& info)
{
    info.Credits = Trim_Blanks(image.View(CreditsLine, CreditsWidth));
    Set_Year(info, image.Read(YearPlace, 4));
}

// The abbreviation up to its end byte; the text after it splits where the
// lower-case city ends: at the first digit or capital before the text's end.
void Read_Team_Entries(const RomImage& image, std::vector<TeamRecord>& teams)
{
    const std::string_view bytes = image.Bytes();
    for (int t = 0; t < TeamCount; ++t) {
        auto what = [t] { return "the entry of " + Team_Label(t); };
        const std::size_t start = Team_Entry_Offset(image, t);
        const std::size_t abbreviationEnd = End_Of_Text(image, start, EntryEnd, what);
        const std::size_t textEnd = End_Of_Text(image, abbreviationEnd + 1, EntryEnd, what);
        const std::string_view text =
            bytes.substr(abbreviationEnd + 1, textEnd - abbreviationEnd - 1);
        const auto split = std::find_if(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
        });
        const auto cityLength = static_cast<std::size_t>(split - text.begin());
        TeamRecord& team = teams[static_cast<std::size_t>(t)];
        team.Abbreviation = bytes.substr(start, abbreviationEnd - start);
        team.City = Trim_Blanks(text.substr(0, cityLength));
        team.Name = text.substr(cityLength);
    }
}

// Taken as stored, blanks included, after the entry's first byte.
void Read_Schedule_Names(const RomImage& image, std::vector<TeamRecord>& teams)
{
    for (int t = 0; t < LeagueTeamCount; ++t) {
        const auto entry = static_cast<std::size_t>(Pointer_To_Offset(
            image.Read_Word_Le(SchedulePointerTable + 2 * t), SchedulePointerBase));
        const std::size_t end = End_Of_Text(
            image, entry + 1, ScheduleEnd, [t] { return "the schedule name of " + Team_Label(t); });
        teams[static_cast<std::size_t>(t)].ScheduleName = image.View(entry + 1, end - entry - 1);
    }
}

// The pointer table and the attribute stream are checked once and then
// walked; every text is checked against the image as it is cut out.
void Read_Players(const RomImage& image, std::vector<TeamRecord>& teams)
{
    // The pointer table and the stream are checked once and then walked;
    // every text is checked against the image as it is cut out.
    const auto textOffset =
        Le_Pointer_Offsets(image, PlayerPointerTable, PlayerCount + 1, PlayerPointerBase);
    const std::string_view stream =
        image.View(AttributeStream, AttributeBytesPerTeam * static_cast<std::size_t>(TeamCount));
    Read_Player_Texts(image, teams, EditionSnes3, textOffset);
    Read_Attribute_Stream(stream, teams, EditionSnes3, Long_Record_Length,
                          Read_Long_Attribute_Record);
}

// --- Writing ---------------------------------------------------------------

std::string League_Entry(const TeamRecord& team)
{
    return Padded_Text(Upper_Case(team.Abbreviation), AbbreviationLength) + EntryEnd +
           Lower_Case(Trim_Blanks(team.City)) + ' ' + Upper_Case(Trim_Blanks(team.Name)) + EntryEnd;
}

// An end byte inside a text would cut the entry there.
void Check_League_Entry(const TeamRecord& team)
{
    constexpr std::string_view meaning = "ends each text of a team's entry";
    Check_Text_Without(team, "abbreviation", Padded_Text(team.Abbreviation, AbbreviationLength),
                       EntryEnd, meaning);
    Check_Text_Without(team, "city", Trim_Blanks(team.City), EntryEnd, meaning);
    Check_Text_Without(team, "name", Trim_Blanks(team.Name), EntryEnd, meaning);
}

// The league teams whose entries are now longer than the image's own, for
// the message that refuses an export whose entries do not fit.
std::string Grown_Teams(const RomImage& image, const std::vector<TeamRecord>& romTeams)
{
    auto team = [&](int t) -> const TeamRecord& { return romTeams[static_cast<std::size_t>(t)]; };
    return Grown_Teams_Note(
        LeagueTeamCount,
        [&](int t) {
            return League_Entry(team(t)).size() >
                   Own_Length(Team_Entry_Offset(image, t), Team_Entry_Offset(image, t + 1));
        },
        [&](int t) { return Trim_Blanks(team(t).City) + " " + Trim_Blanks(team(t).Name); });
}

// The 36 entries back to back from 0x7048 and their pointer table. They may
// take the room of the image's own entries, which end 9 bytes after its last
// entry, and never pass the end of bank 0.
void Write_Team_Entries(const std::vector<TeamRecord>& romTeams, const RomImage& image,
                        ImagePatch& patch)
{
    // A bank-0 address below 0x8000 does not locate the image's own last entry.
    const uint16_t lastPointer = image.Read_Word_Le(TeamPointerTable + 2 * (TeamEntryCount - 1));
    const std::size_t ownEnd =
        static_cast<std::size_t>(lastPointer) - TeamPointerBase + LastEntryLength;
    const std::size_t roomEnd = std::min(BankZeroEnd, ownEnd);
    if (lastPointer < TeamPointerBase || roomEnd <= TeamEntryStart)
        throw ImageError("In the game image, the team entries end before they start" +
                         std::string(Damaged));
    const std::size_t room = roomEnd - TeamEntryStart;

    std::string block;
    std::string pointers;
    auto add = [&](const std::string& entry) {
        Append_Word_Le(pointers, static_cast<uint16_t>(TeamEntryStart + block.size() +
                                                       static_cast<std::size_t>(TeamPointerBase)));
        block += entry;
    };
    for (int t = 0; t < LeagueTeamCount; ++t) {
        Check_League_Entry(romTeams[static_cast<std::size_t>(t)]);
        add(League_Entry(romTeams[static_cast<std::size_t>(t)]));
    }
    for (const FixedEntry& fixed : FixedEntries) {
        std::string entry(fixed.Abbreviation);
        entry += EntryEnd;
        entry += fixed.Text;
        entry += EntryEnd;
        add(entry);
    }
    if (block.size() > room)
        throw ImageError(Team_Texts_Refusal(
            "The team abbreviations, cities and names", "the game's own entries", block.size(),
            room, Grown_Teams(image, romTeams),
            " The room is what the image's own entries take up, which an earlier export of "
            "shorter texts may have made smaller."));
    patch.Write(TeamEntryStart, std::move(block), "the team entries");
    patch.Write(TeamPointerTable, std::move(pointers), "the team-entry pointer table");
}

// Each entry is 13 minus the name's length, the name (cut to 13, upper
// case, blanks kept) and an end byte. All thirty must fit the block: a cut
// block would leave the later pointers aiming past it into other data.
void Write_Schedule_Names(const std::vector<TeamRecord>& romTeams, ImagePatch& patch)
{
    std::string block;
    std::string pointers;
    for (int t = 0; t < LeagueTeamCount; ++t) {
        Append_Word_Le(pointers, static_cast<uint16_t>(ScheduleStart + block.size()));
        const std::string name =
            Upper_Case(std::string_view(romTeams[static_cast<std::size_t>(t)].ScheduleName)
                           .substr(0, ScheduleNameLength));
        block += static_cast<char>(ScheduleNameLength - name.size());
        block += name;
        block += ScheduleEnd;
    }
    if (block.size() > ScheduleRoom)
        throw ImageError("The schedule names do not fit in the game image: with two bytes each "
                         "beside their letters they take " +
                         std::to_string(block.size()) + " bytes, and the image has room for " +
                         std::to_string(ScheduleRoom) + ".");
    patch.Write(ScheduleStart, std::move(block), "the schedule names");
    patch.Write(SchedulePointerTable, std::move(pointers), "the schedule pointer table");
}

// Player texts from 0x1E8982; they must end by the attribute stream. Gives
// their pointer table, which is written last.
std::string Write_Player_Texts(const std::vector<TeamRecord>& romTeams, ImagePatch& patch)
{
    LittleEndianPlayerTexts players = Write_Le_Player_Texts(romTeams, EditionSnes3, PlayerTextStart,
                                                            AttributeStream, PlayerPointerBase);
    patch.Write(PlayerTextStart, std::move(players.Texts), "the player names");
    return std::move(players.Pointers);
}

void Write_Attribute_Stream(const std::vector<TeamRecord>& romTeams, ImagePatch& patch)
{
    patch.Write(AttributeStream,
                Attribute_Stream(romTeams, EditionSnes3,
                                 [](const TeamRecord& team, const PlayerRecord& player, int n) {
                                     return Long_Attribute_Record(team, player, EditionSnes3, n);
                                 }),
                "the player ratings");
}

} // namespace

std::vector<TeamRecord> Read_Snes3_Roster(const RomImage& image, GeneralInformationRecord* info,
                                          int16_t /*rosterChoice*/, const ImageNotice& /*notice*/)
{
    std::vector<TeamRecord> teams(TeamCount);
    if (info)
        Read_General_Information(image, *info);
    Read_Team_Entries(image, teams);
    Set_Extra_Team_Texts(teams);
    Read_Schedule_Names(image, teams);
    Read_Players(image, teams);
    return teams;
}

ImagePatch Write_Snes3_Roster(const std::vector<TeamRecord>& romTeams,
                              const GeneralInformationRecord& info, const RomImage& image)
{
    if (romTeams.size() != TeamCount)
        throw ImageError("The roster to write does not have the 32 teams of an SNES Gridvane III "
                         "image.");
    ImagePatch patch;
    patch.Write(CreditsLine, Centred_Credits_Line(info.Credits, CreditsWidth), "the credits line");
    patch.Write(YearPlace, Fixed_Year(info.Year), "the year");
    patch.Write(WebAddressLine, " " + std::string(WebAddress) + "  ", "the web-address line");
    Write_Team_Entries(romTeams, image, patch);
    Write_Schedule_Names(romTeams, patch);
    std::string playerPointers = Write_Player_Texts(romTeams, patch);
    Write_Attribute_Stream(romTeams, patch);
    patch.Write(PlayerPointerTable, std::move(playerPointers), "the player-name pointer table");
    return patch;
}

const EditionInfo& Snes3_Edition()
{
    static const EditionInfo edition{
        .Code = EditionSnes3,
        .Signature = "A2FF079AA900005BE220A98048AB2200",
        .TeamCount = TeamCount,
        .PlayersPerTeam = PlayersPerTeam,
        .RosterChoices = 1,
        .Read = &Read_Snes3_Roster,
        .Write = &Write_Snes3_Roster,
    };
    return edition;
}

} // namespace grv
