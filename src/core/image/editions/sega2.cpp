/*
 * Maps the fixed offsets of a Sega Gridvane II image to TeamRecord data in both directions. Team
 * texts come through a pointer table in which entry k + 1 ends text k. The three roster blocks are
 * chained: each table starts at the even offset after the previous block's texts end, so the
 * attribute streams can only be found after all three blocks are walked. Writing first checks that
 * this chain puts the third block at the fixed offset the export uses. It then builds one
 * ImagePatch from separate writers for the credits and year, abbreviations, team texts, schedule
 * names, and the third roster with its streams. Reader and writer share Record_Layout, which
 * decides byte by byte how each roster position's levels are packed into nibbles.
 */
#include "image/editions/sega2.h"

#include "image/attribute_records.h"
#include "image/edition_routines.h"
#include "image/editions/sega_word_block.h"
#include "image/image_routines.h"
#include "model/tables.h"
#include "model/text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace grv {
namespace {

constexpr int TeamCount = 28;
// Player index i belongs to team i / 37 at position i % 37, and that position is the n that
// Record_Layout and Attribute_Record take.
constexpr int PlayersPerTeam = 37;
constexpr int PlayerCount = TeamCount * PlayersPerTeam; // 1036, in every roster
// The reader accepts roster choices 1 to RosterCount, and the writer repeats one attribute stream
// this many times.
constexpr int RosterCount = 3;

// Each of these three places receives the same 32-bit offset, the start of the first written
// stream.
constexpr std::array<std::size_t, 3> RatingPointers = {0x2506C, 0x25070, 0x25074};

constexpr std::size_t TeamTextTable = 0x2567C; // 97 entries of 4 bytes
// Entries 0..27 are the cities, 28..31 the short codes, 32..59 the names and 60 the word block;
// since text k ends at entry k + 1, the last city ends where the first short code begins.
constexpr int FirstNameEntry = 32;
constexpr int WordBlockEntry = 60;
constexpr int ShortCodeEntry = TeamCount; // entries 28..31
// Holds only when SegaShortCodes has exactly four entries, which keeps the names at entries
// 32..59.
static_assert(ShortCodeEntry + SegaShortCodes.size() == FirstNameEntry);
static_assert(FirstNameEntry + TeamCount == WordBlockEntry);

// 28 x 4 = 112 = 0x70 bytes, so 0x25800 + 0x70 = 0x25870, which the static_assert below ties to
// the league letters.
constexpr std::size_t AbbreviationTable = 0x25800; // 28 x 4 bytes
constexpr std::size_t AbbreviationLength = 4;
constexpr std::size_t LeagueLetters = 0x25870;
// Nine bytes, so the team texts start at 0x25870 + 9 = 0x25879.
constexpr std::string_view LeagueLetterText = "NFLAFCNFC";
constexpr std::size_t TeamTextStart = 0x25879;
static_assert(AbbreviationTable + TeamCount * AbbreviationLength == LeagueLetters);
static_assert(LeagueLetters + LeagueLetterText.size() == TeamTextStart);

// Roster block 1's table; the team texts must end before it.
constexpr std::size_t FirstRosterTable = 0x271AE;
// 1037 entries, 4148 bytes: the extra entry holds where the last player's text ends, which is also
// where the whole block's texts end.
constexpr std::size_t RosterTableBytes = 4 * (PlayerCount + 1);
// Where the export writes roster block 3, whatever the chain of blocks says.
constexpr std::size_t WrittenRosterTable = 0x2F00E;
// 0x2F00E + 0x1034 = 0x30042, so the texts follow the table with no gap.
constexpr std::size_t WrittenRosterTexts = 0x30042;
static_assert(WrittenRosterTable + RosterTableBytes == WrittenRosterTexts);
// Filler after texts that end at an odd offset, so the streams that follow start at an even one.
constexpr char PadByte = '\xFF';

constexpr std::size_t ScheduleNameTable = 0x5A1D8; // 28 x 13 bytes
constexpr std::size_t ScheduleNameLength = 13;
constexpr std::size_t YearPlace = 0x5E0E9;
constexpr std::size_t CreditsLine = 0x125E88;
// The credits are read from and written to a line of this many bytes.
constexpr int CreditsWidth = 23;

// Att indices of the levels the records hold.
constexpr int RS = 0, RP = 1, MS = 2, HP = 3, BB = 4, AG = 5;
constexpr int PS = 6, PC = 7, PA = 8, AR = 9, CO = 10; // QB
constexpr int BC = 6, RE = 7;                          // RB, WR, TE
constexpr int IN = 6, QU = 7;                          // DL, LB, DB
constexpr int KP = 6, KA = 7, KAB = 8;                 // K
constexpr int PKP = 6, PAB = 7;                        // P

// One byte of an attribute record: two levels, the face, a level filling the
// whole byte, or a level in the high nibble over a 0.
struct RecordByte
{
    // What selects how the byte maps to Att indices; First and Second matter only for the kinds
    // that use them.
    enum Kind : uint8_t { Pair, Face, Whole, High } What;
    int8_t First = 0; // the high nibble's level, or the one level
    int8_t Second = 0;
};

// First level goes in the high nibble: Pair_Of(RP, RS) with RP 7 and RS 3 makes the byte 0x73.
constexpr RecordByte Pair_Of(int high, int low)
{
    return {RecordByte::Pair, static_cast<int8_t>(high), static_cast<int8_t>(low)};
}
constexpr RecordByte FaceByte{RecordByte::Face};
constexpr RecordByte Whole_Of(int att)
{
    return {RecordByte::Whole, static_cast<int8_t>(att)};
}
// BB sits in the high nibble; the writer leaves the low nibble 0 and the reader ignores it. Every
// layout ends with it.
constexpr RecordByte BbOverZero{RecordByte::High, BB};

// Layout sizes in bytes: quarterback 7, carrier 5, lineman 4, defender 5, kicker 6, punter 5.
constexpr std::array QuarterbackRecord = {Pair_Of(RP, RS), Pair_Of(MS, HP), FaceByte,
                                          Pair_Of(PS, PC), Pair_Of(PA, AR), Whole_Of(CO),
                                          BbOverZero};
constexpr std::array CarrierRecord = {Pair_Of(RP, RS), Pair_Of(MS, HP), FaceByte, Pair_Of(BC, RE),
                                      BbOverZero};
constexpr std::array LinemanRecord = {Pair_Of(RP, RS), Pair_Of(MS, HP), FaceByte, BbOverZero};
constexpr std::array DefenderRecord = {Pair_Of(RP, RS), Pair_Of(MS, HP), FaceByte, Pair_Of(IN, QU),
                                       BbOverZero};
constexpr std::array KickerRecord = {Pair_Of(RP, RS), Pair_Of(MS, HP),  FaceByte,
                                     Whole_Of(KP),    Pair_Of(KA, KAB), BbOverZero};
constexpr std::array PunterRecord = {Pair_Of(RP, RS), Pair_Of(MS, HP), FaceByte, Pair_Of(PKP, PAB),
                                     BbOverZero};

// Roster positions: QB 0-1, RB/WR/TE 2-11, OL 12-16, DL/LB/DB 17-34, K 35, P 36.
constexpr int LastQuarterback = 1;
constexpr int LastCarrier = 11;
constexpr int LastLineman = 16;
constexpr int LastDefender = 34;
constexpr int KickerPosition = 35;

// n is a position within a team, not a player index; any n past KickerPosition, here 36, gets the
// punter layout.
constexpr std::span<const RecordByte> Record_Layout(int n)
{
    if (n <= LastQuarterback)
        return QuarterbackRecord;
    if (n <= LastCarrier)
        return CarrierRecord;
    if (n <= LastLineman)
        return LinemanRecord;
    if (n <= LastDefender)
        return DefenderRecord;
    if (n == KickerPosition)
        return KickerRecord;
    return PunterRecord;
}

// Per team 2 x 7 + 10 x 5 + 5 x 4 + 18 x 5 + 6 + 5 = 185 bytes, and 185 x 28 gives the 5180
// checked below.
constexpr std::size_t Stream_Bytes()
{
    std::size_t total = 0;
    for (int n = 0; n < PlayersPerTeam; ++n)
        total += Record_Layout(n).size();
    return total * TeamCount;
}
constexpr std::size_t StreamBytes = Stream_Bytes();
static_assert(StreamBytes == 5180);

// Rounds up to even: 0x30043 gives 0x30044, while 0x30042 stays as it is.
constexpr std::size_t Even_At_Or_After(std::size_t offset)
{
    return offset + (offset & 1);
}

std::string Hex(std::size_t offset)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%zX", offset);
    return buffer;
}

// Counts from 1 for messages: i = 40 gives player 4 of team 2.
std::string Player_Place(int i)
{
    return "player " + std::to_string(i % PlayersPerTeam + 1) + " of team " +
           std::to_string(i / PlayersPerTeam + 1);
}

[[noreturn]] void Damaged(const std::string& what)
{
    throw ImageError("In the game image, " + what +
                     ": the image is damaged or of another edition.");
}

// The 32-bit big-endian offset stored in the given entry.
std::size_t Team_Text_Entry(const RomImage& image, int entry)
{
    return image.Read_Long_Be(TeamTextTable + 4 * static_cast<std::size_t>(entry));
}

// Text k of the team-text table: from entry k up to entry k + 1.
std::string Team_Text(const RomImage& image, int entry, const std::string& what)
{
    const std::size_t start = Team_Text_Entry(image, entry);
    const std::size_t end = Team_Text_Entry(image, entry + 1);
    // An end equal to the start gives an empty text; only a reversed pair is refused.
    if (end < start)
        Damaged(what + " ends before it starts");
    return image.Read(start, end - start);
}

std::string With_Dots(std::string text)
{
    // The image keeps a backslash where the roster has a dot; With_Backslashes turns them back
    // when writing.
    std::replace(text.begin(), text.end(), '\\', '.');
    return text;
}

std::string With_Backslashes(std::string text)
{
    std::replace(text.begin(), text.end(), '.', '\\');
    return text;
}

void Read_Team_Texts(const RomImage& image, std::vector<TeamRecord>& teams)
{
    for (int h = 0; h < TeamCount; ++h) {
        TeamRecord& team = teams[static_cast<std::size_t>(h)];
        // Four bytes exactly as stored, untrimmed; only the schedule names below are trimmed.
        team.Abbreviation =
            With_Dots(image.Read(AbbreviationTable + AbbreviationLength * h, AbbreviationLength));
        team.City = Team_Text(image, h, "the city of team " + std::to_string(h + 1));
        team.Name =
            Team_Text(image, FirstNameEntry + h, "the name of team " + std::to_string(h + 1));
        team.ScheduleName = With_Dots(Trim_Blanks(
            image.View(ScheduleNameTable + ScheduleNameLength * h, ScheduleNameLength)));
    }
}

// Walks the roster block whose pointer table lies at table, storing its
// player texts into teams when asked, and gives where its texts end.
std::size_t Read_Roster_Block(const RomImage& image, std::size_t table, int roster,
                              std::vector<TeamRecord>* teams)
{
    const std::string_view pointers = image.View(table, RosterTableBytes);
    auto entry = [&](int i) {
        return static_cast<std::size_t>(Get_Long_Be(pointers, 4 * static_cast<std::size_t>(i)));
    };
    // Each text starts where the previous one ended, so only entry 0 serves as a start and entries
    // 1..1036 are ends.
    std::size_t start = entry(0);
    for (int i = 0; i < PlayerCount; ++i) {
        const std::size_t end = entry(i + 1);
        if (end < start)
            Damaged("the name of " + Player_Place(i) + " in roster " + std::to_string(roster) +
                    " ends before it starts");
        const std::string_view text = image.View(start, end - start);
        // With teams null, the block is only walked to find its end, which the caller needs to
        // locate the next block.
        if (teams)
            Split_Player_Text(text,
                              (*teams)[static_cast<std::size_t>(i / PlayersPerTeam)]
                                  .Players[static_cast<std::size_t>(Roster_Slot(EditionSega2, i))]);
        start = end;
    }
    // This is entry 1036, the end of the last text; the caller rounds it up to even to reach the
    // next table.
    return start;
}

void Read_Attribute_Record(std::string_view record, int n, PlayerRecord& player)
{
    auto& att = player.Att;
    const std::span<const RecordByte> layout = Record_Layout(n);
    for (std::size_t k = 0; k < layout.size(); ++k) {
        const auto byte = static_cast<uint8_t>(record[k]);
        const RecordByte& field = layout[k];
        switch (field.What) {
        case RecordByte::Pair:
            att[static_cast<std::size_t>(field.First)] = static_cast<int16_t>(byte >> 4);
            att[static_cast<std::size_t>(field.Second)] = static_cast<int16_t>(byte & 0x0F);
            break;
        case RecordByte::Face:
            player.Face = byte;
            break;
        case RecordByte::Whole: // the game keeps only the low nibble's level
            att[static_cast<std::size_t>(field.First)] = static_cast<int16_t>(byte & 0x0F);
            break;
        case RecordByte::High:
            // The low nibble is ignored: the byte 0x9F reads as BB 9.
            att[static_cast<std::size_t>(field.First)] = static_cast<int16_t>(byte >> 4);
            break;
        }
    }
    // AG therefore always reads equal to BB, and the writer never stores AG.
    att[AG] = att[BB]; // the record has no place for AG
}

void Read_Attribute_Stream(std::string_view stream, std::vector<TeamRecord>& teams)
{
    // The stream is cut into records of Record_Layout(n).size() bytes, the same layout
    // Read_Attribute_Record decodes, so pieces and layouts stay aligned.
    Read_Attribute_Stream(
        stream, teams, EditionSega2, [](int n) { return Record_Layout(n).size(); },
        Read_Attribute_Record);
}

// A level that fills a byte or a nibble on its own, refused with the
// player's name when it does not fit.
uint8_t Checked_Level(const TeamRecord& team, const PlayerRecord& player, int n, int att)
{
    // Used for Whole and High bytes; Pair bytes are checked through Checked_Nibble_Pair instead.
    const int level = player.Att[static_cast<std::size_t>(att)];
    if (level < 0 || level > 15)
        throw ImageError("The " + Attribute_Name(EditionSega2, n, att) + " level " +
                         std::to_string(level) + " of " + Player_Label(team, player) +
                         " does not fit in the game image, which holds levels 0 to 15.");
    return static_cast<uint8_t>(level);
}

std::string Attribute_Record(const TeamRecord& team, const PlayerRecord& player, int n)
{
    std::string record;
    for (const RecordByte& field : Record_Layout(n)) {
        switch (field.What) {
        case RecordByte::Pair:
            record += static_cast<char>(
                Checked_Nibble_Pair(team, player, EditionSega2, n, field.First, field.Second));
            break;
        case RecordByte::Face:
            // Only the low 8 bits of Face are kept.
            record += static_cast<char>(player.Face & 0xFF);
            break;
        case RecordByte::Whole:
            record += static_cast<char>(Checked_Level(team, player, n, field.First));
            break;
        case RecordByte::High:
            // BB 9 is written as 0x90, matching the reader's byte >> 4.
            record += static_cast<char>(Checked_Level(team, player, n, field.First) << 4);
            break;
        }
    }
    return record;
}

// The export writes roster block 3 at its fixed place; an image whose chain
// of blocks leads elsewhere would be read back from the wrong bytes.
void Check_Written_Roster_Place(const RomImage& image)
{
    // Replays the reader's walk: blocks 1 and 2 are skipped by their last pointer, and each next
    // table starts at the even offset after it.
    std::size_t table = FirstRosterTable;
    for (int roster = 1; roster < RosterCount; ++roster) {
        const std::size_t end =
            image.Read_Long_Be(table + 4 * static_cast<std::size_t>(PlayerCount));
        // A block whose texts would end inside its own pointer table cannot be walked.
        if (end < table + RosterTableBytes)
            Damaged("the texts of roster " + std::to_string(roster) + " end before they start");
        // An end of 0x2F00D, for example, gives 0x2F00E, the place the export expects.
        table = Even_At_Or_After(end);
    }
    if (table != WrittenRosterTable)
        throw ImageError("In the game image, the third roster begins at " + Hex(table) +
                         " instead of " + Hex(WrittenRosterTable) +
                         ", where the export writes it: the image's rosters are laid out "
                         "differently, and writing it would damage them.");
}

void Write_General_Information(ImagePatch& patch, const GeneralInformationRecord& info)
{
    patch.Write(CreditsLine, Centred_Credits_Line(info.Credits, CreditsWidth), "the credits line");
    patch.Write(YearPlace, Fixed_Year(info.Year), "the year");
}

void Write_Abbreviations(ImagePatch& patch, const std::vector<TeamRecord>& romTeams)
{
    std::string table;
    for (const TeamRecord& team : romTeams)
        table += Padded_Text(With_Backslashes(team.Abbreviation), AbbreviationLength);
    patch.Write(AbbreviationTable, std::move(table), "the abbreviation table");
    patch.Write(LeagueLetters, std::string(LeagueLetterText), "the league letters");
}

// The teams whose city and name are now longer than the image's own, for the
// message that refuses an export whose team texts do not fit.
std::string Grown_Teams(const RomImage& image, const std::vector<TeamRecord>& romTeams)
{
    return Grown_Cities_And_Names(romTeams, TeamCount, FirstNameEntry,
                                  [&](int entry) { return Team_Text_Entry(image, entry); });
}

void Append_Team_Pointer(std::string& table, std::size_t offset)
{
    // Top byte 0, then the offset's low 24 bits, most significant first.
    table += '\0';
    table += static_cast<char>(offset >> 16 & 0xFF);
    table += static_cast<char>(offset >> 8 & 0xFF);
    table += static_cast<char>(offset & 0xFF);
}

// Cities, the four short codes, names and the word block back to back from
// 0x25879; they must end where the image's own block ended and before the
// first roster.
void Write_Team_Texts(ImagePatch& patch, const std::vector<TeamRecord>& romTeams,
                      const RomImage& image)
{
    // The image's own team texts end where its word block ends, and that block's size is known.
    const std::size_t ownEnd = Team_Text_Entry(image, WordBlockEntry) + LongSegaWordBlock.size();
    // The new block may pass neither that end nor the first roster table, whichever comes first.
    const std::size_t limit = std::min(FirstRosterTable, ownEnd);
    if (limit < TeamTextStart)
        Damaged("the team texts end before they start");

    TeamTextBlock block = Cities_And_Names_Block(
        TeamTextStart, romTeams, TeamCount,
        [](std::string_view text) { return Upper_Case(Trim_Blanks(text)); }, SegaShortCodes,
        LongSegaWordBlock, LongSegaWordOffsets);

    // Not negative, because limit >= TeamTextStart was checked above.
    const std::size_t room = limit - TeamTextStart;
    if (block.Bytes.size() > room)
        throw ImageError(Team_Texts_Refusal("The team cities and names", "the game's own words",
                                            block.Bytes.size(), room, Grown_Teams(image, romTeams),
                                            limit == FirstRosterTable
                                                ? " They must end where the first roster begins."
                                                : OwnTextsRoom));
    patch.Write(TeamTextStart, std::move(block.Bytes), "the team cities and names");

    std::string table;
    // Each block entry becomes one 4-byte pointer, in entry order from the start of the table.
    for (const std::size_t entry : block.Entries)
        Append_Team_Pointer(table, entry);
    patch.Write(TeamTextTable, std::move(table), "the team-text pointer table");
}

void Write_Schedule_Names(ImagePatch& patch, const std::vector<TeamRecord>& romTeams)
{
    std::string table;
    for (const TeamRecord& team : romTeams)
        table += Centred_Schedule_Name(
            Trim_Blanks(std::string_view(team.ScheduleName).substr(0, ScheduleNameLength)));
    patch.Write(ScheduleNameTable, std::move(table), "the schedule names");
}

// Roster block 3 at its fixed place, then the pad byte and the three
// identical attribute streams, then the pointers that lead to them. The texts
// may grow only as far as the image's own did (both ends rounded up to even).
void Write_Roster_And_Streams(ImagePatch& patch, const std::vector<TeamRecord>& romTeams,
                              const RomImage& image)
{
    // The end of the image's own roster 3 texts, read from the last entry of its table at the
    // place Check_Written_Roster_Place confirmed.
    const std::size_t ownEnd =
        image.Read_Long_Be(WrittenRosterTable + 4 * static_cast<std::size_t>(PlayerCount));
    if (ownEnd < WrittenRosterTexts)
        Damaged("the texts of roster 3 end before they start");
    // If the own end is 0x31001, the limit is 0x31002; the new texts then end by there, and after
    // padding the streams start no later than the image's own did.
    const std::size_t limit = Even_At_Or_After(ownEnd);

    std::string pointers;
    pointers.reserve(RosterTableBytes);
    std::string stream;
    stream.reserve(StreamBytes);
    // Entry 0 is the fixed start of the texts; the callback appends each running end after it.
    Append_Long_Be(pointers, static_cast<uint32_t>(WrittenRosterTexts));
    // Each player's record follows his text, so that the first refusal is the
    // first player's.
    std::string texts = Write_Player_Texts(
        romTeams, EditionSega2, limit - WrittenRosterTexts, " in its third roster.",
        [&](int i, const std::string& sofar) {
            Append_Long_Be(pointers, static_cast<uint32_t>(WrittenRosterTexts + sofar.size()));
            const TeamRecord& team = romTeams[static_cast<std::size_t>(i / PlayersPerTeam)];
            // Records join the stream in player order with n = i % 37, the order and layout the
            // reader's Read_Attribute_Stream expects.
            stream += Attribute_Record(
                team, team.Players[static_cast<std::size_t>(Roster_Slot(EditionSega2, i))],
                i % PlayersPerTeam);
        });

    const std::size_t end = WrittenRosterTexts + texts.size();
    // texts now ends at an even offset, which is where streams begins.
    if (end % 2 != 0)
        texts += PadByte;
    const std::size_t streams = Even_At_Or_After(end);
    std::string allStreams;
    allStreams.reserve(RosterCount * StreamBytes);
    // All three rosters get the same ratings.
    for (int k = 0; k < RosterCount; ++k)
        allStreams += stream;

    patch.Write(WrittenRosterTexts, std::move(texts), "the player names of roster 3");
    patch.Write(streams, std::move(allStreams), "the player ratings");
    patch.Write(WrittenRosterTable, std::move(pointers),
                "the player-name pointer table of roster 3");
    // All three rating pointers receive the offset of the first copy.
    for (const std::size_t place : RatingPointers)
        patch.Write_Long_Be(place, static_cast<uint32_t>(streams), "the rating pointers");
}

} // namespace

std::vector<TeamRecord> Read_Sega2_Roster(const RomImage& image, GeneralInformationRecord* info,
                                          int16_t rosterChoice, const ImageNotice& /*notice*/)
{
    // 0 means roster 1; any other value outside 1..3 is refused before anything is read.
    if (rosterChoice == 0)
        rosterChoice = 1;
    if (rosterChoice < 1 || rosterChoice > RosterCount)
        throw ImageError("A Sega Gridvane II image holds rosters 1 to 3, not roster " +
                         std::to_string(rosterChoice) + ".");

    std::vector<TeamRecord> teams(TeamCount);
    if (info) {
        // The credits are the 23-byte line with its blanks trimmed; the year comes from the 4
        // bytes at YearPlace.
        info->Credits = Trim_Blanks(image.View(CreditsLine, CreditsWidth));
        Set_Year(*info, image.Read(YearPlace, 4));
    }
    Read_Team_Texts(image, teams);

    // Every block is walked, since each one begins where the one before it ends.
    std::size_t table = FirstRosterTable;
    for (int roster = 1; roster <= RosterCount; ++roster)
        table = Even_At_Or_After(
            Read_Roster_Block(image, table, roster, roster == rosterChoice ? &teams : nullptr));

    // The streams follow the third block, one per roster.
    const std::string_view streams = image.View(table, RosterCount * StreamBytes);
    // rosterChoice 2, for example, takes bytes 5180..10359 of the 15540-byte view.
    Read_Attribute_Stream(
        streams.substr(StreamBytes * static_cast<std::size_t>(rosterChoice - 1), StreamBytes),
        teams);
    return teams;
}

ImagePatch Write_Sega2_Roster(const std::vector<TeamRecord>& romTeams,
                              const GeneralInformationRecord& info, const RomImage& image)
{
    if (romTeams.size() != TeamCount)
        throw ImageError("The roster to write does not have the 28 teams of a Sega Gridvane II "
                         "image.");
    // Runs before any patch is built, so a third roster in the wrong place refuses the export with
    // nothing written.
    Check_Written_Roster_Place(image);

    ImagePatch patch;
    // The first two rosters are kept, and the reader walks them to find the third.
    patch.Protect(FirstRosterTable, WrittenRosterTable - FirstRosterTable, "the first two rosters");
    Write_General_Information(patch, info);
    Write_Abbreviations(patch, romTeams);
    Write_Team_Texts(patch, romTeams, image);
    Write_Schedule_Names(patch, romTeams);
    Write_Roster_And_Streams(patch, romTeams, image);
    return patch;
}

const EditionInfo& Sega2_Edition()
{
    // Built once, on the first call, and shared after that; Read and Write point at the two entry
    // functions above.
    static const EditionInfo edition{
        .Code = EditionSega2,
        .Signature = "000005B0000005BA000005C4000005CE",
        .TeamCount = TeamCount,
        .PlayersPerTeam = PlayersPerTeam,
        .RosterChoices = RosterCount,
        .Read = &Read_Sega2_Roster,
        .Write = &Write_Sega2_Roster,
    };
    return edition;
}

} // namespace grv
