/*
 * Converts the roster held in ProgramState to the data file's byte layout and back. Writer appends
 * little-endian words and length-prefixed texts to a growing string. Reader walks a borrowed byte
 * string with a cursor and reports a short read by returning false rather than throwing.
 * Write_Team and Read_Team visit the same fields in the same order, so a field added to one must
 * be added to the other at the same place. Saving builds every byte before any file is touched,
 * and opening copies records into the state only after all of them were read.
 */
#include "documents/data_file.h"

#include "documents/file_io.h"
#include "model/byte_order.h"
#include "model/tables.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <utility>
#include <vector>

namespace grv {
namespace {

constexpr char Magic[] = "GRV Data 01.00";
// sizeof counts the terminating NUL, which is neither written nor compared.
constexpr std::size_t MagicSize = sizeof Magic - 1;
constexpr std::size_t MaxTextLength = 0xFFFF;
// A team whose texts and names are all empty: 4 texts, 70 players of 30
// bytes, 9 edition slots. No team record can be shorter.
constexpr std::size_t MinTeamSize = 4 * 2 + SlotCount * 30 + EditionCount * 2;
// Year, month, day and the length of the credits.
constexpr std::size_t MinInformationSize = 4 + 2 + 2 + 2;
// Far beyond any roster; a larger file is refused rather than loaded.
constexpr std::size_t MaxFileSize = 256u << 20;

class Writer
{
  public:
    // The file built so far; callers also append raw bytes to it directly, for the magic and the
    // year.
    std::string Bytes;

    // The cast to uint16_t stores a negative value as its two's-complement word, so -1 is written
    // as FF FF.
    void Int16(int16_t value) { Append_Word_Le(Bytes, static_cast<uint16_t>(value)); }

    // The length prefix holds 0..65535; a longer text cannot be stored
    // without writing a wrong length, so it is refused. field names it, and
    // is only asked for then.
    template <typename FieldName> void Text(const std::string& text, FieldName field)
    {
        if (text.size() > MaxTextLength)
            throw FileError(field() + " is longer than 65,535 characters and cannot be stored.");
        Append_Word_Le(Bytes, static_cast<uint16_t>(text.size()));
        Bytes.append(text);
    }
};

// Teams are numbered from 1 for the user, so index 0 reads as team 1.
std::string Team_Field(std::size_t team, const char* field)
{
    return std::string("The ") + field + " of team " + std::to_string(team + 1);
}

// A slot splits into a position, slot / DepthCount, and a row counted from 1, slot % DepthCount +
// 1, so the slots of one position are consecutive.
std::string Player_Field(std::size_t team, int slot, const char* field)
{
    return std::string("The ") + field + " of the " +
           std::string(Position_Name(slot / DepthCount)) + " in row " +
           std::to_string(slot % DepthCount + 1) + " of team " + std::to_string(team + 1);
}

// The lambdas build a field's name only when its text is too long to store. Edition slots are
// written from index 1, so EditionSlot[0] never reaches the file.
void Write_Team(Writer& out, const TeamRecord& team, std::size_t index)
{
    out.Text(team.City, [&] { return Team_Field(index, "city"); });
    out.Text(team.Name, [&] { return Team_Field(index, "name"); });
    out.Text(team.Abbreviation, [&] { return Team_Field(index, "abbreviation"); });
    out.Text(team.ScheduleName, [&] { return Team_Field(index, "schedule name"); });
    for (int slot = 0; slot < SlotCount; ++slot) {
        const PlayerRecord& player = team.Players[static_cast<std::size_t>(slot)];
        out.Text(player.FirstName, [&] { return Player_Field(index, slot, "first name"); });
        out.Text(player.LastName, [&] { return Player_Field(index, slot, "last name"); });
        out.Int16(player.Number);
        out.Int16(player.Face);
        // Each Att level becomes one 16-bit word, as many as the array holds.
        for (const int16_t level : player.Att)
            out.Int16(level);
    }
    for (int edition = 1; edition <= EditionCount; ++edition)
        out.Int16(team.EditionSlot[static_cast<std::size_t>(edition)]);
}

// Reads fields in file order; any read past the end marks the whole read as failed.
class Reader
{
  public:
    // Only a reference is kept, so the bytes must outlive the Reader; the cursor starts at the
    // first byte.
    explicit Reader(const std::string& bytes) : Data(bytes) {}

    // At never passes Data.size(), because every advance is checked first, so this subtraction
    // cannot wrap.
    std::size_t Remaining() const { return Data.size() - At; }

    bool Int16(int16_t& value)
    {
        uint16_t u = 0;
        if (!Uint16(u))
            return false;
        // Undoes Writer::Int16's cast, turning the stored word back into a signed value.
        value = static_cast<int16_t>(u);
        return true;
    }

    bool Text(std::string& text)
    {
        uint16_t n = 0;
        // The length prefix is checked against what remains before any copy, so a prefix that
        // claims more bytes than the file holds fails instead of reading past the end.
        if (!Uint16(n) || Remaining() < n)
            return false;
        text.assign(Data, At, n);
        At += n;
        return true;
    }

    bool Skip(std::size_t n)
    {
        if (Remaining() < n)
            return false;
        At += n;
        return true;
    }

    // A field of exactly n bytes without a length prefix, as the year is stored.
    bool Fixed(std::string& text, std::size_t n)
    {
        if (Remaining() < n)
            return false;
        text.assign(Data, At, n);
        At += n;
        return true;
    }

  private:
    bool Uint16(uint16_t& value)
    {
        if (Remaining() < 2)
            return false;
        value = Get_Word_Le(Data, At);
        At += 2;
        return true;
    }

    const std::string& Data;
    std::size_t At = 0;
};

// Fills team in Write_Team's order and stops at the first short field, which leaves team partly
// filled; callers therefore read into scratch records. EditionSlot[0] is not read, just as it is
// not written.
bool Read_Team(Reader& in, TeamRecord& team)
{
    if (!in.Text(team.City) || !in.Text(team.Name) || !in.Text(team.Abbreviation) ||
        !in.Text(team.ScheduleName))
        return false;
    for (PlayerRecord& player : team.Players) {
        if (!in.Text(player.FirstName) || !in.Text(player.LastName) || !in.Int16(player.Number) ||
            !in.Int16(player.Face))
            return false;
        for (int16_t& level : player.Att)
            if (!in.Int16(level))
                return false;
    }
    for (int edition = 1; edition <= EditionCount; ++edition)
        if (!in.Int16(team.EditionSlot[static_cast<std::size_t>(edition)]))
            return false;
    return true;
}

} // namespace

std::string Data_File_Bytes(const ProgramState& state)
{
    // A count larger than Teams would index past the vector in the loop below.
    if (state.TeamCount < 0 || static_cast<std::size_t>(state.TeamCount) > state.Teams.size())
        throw FileError("The roster holds fewer teams than its team count.");
    const auto count = static_cast<std::size_t>(state.TeamCount);

    Writer out;
    // Only a capacity guess to avoid regrowing; texts make teams longer than this, and the bytes
    // produced do not depend on it.
    out.Bytes.reserve(16 + count * (MinTeamSize + SlotCount * 16) + 64);
    out.Bytes.append(Magic, MagicSize);
    out.Int16(state.TeamCount);
    for (std::size_t t = 0; t < count; ++t)
        Write_Team(out, state.Teams[t], t);

    const GeneralInformationRecord& info = state.GeneralInformation;
    // Appended raw, without a length prefix; the reader takes exactly 4 bytes at this point.
    out.Bytes.append(Fixed_Year(info.Year));
    out.Int16(info.Month);
    out.Int16(info.Day);
    out.Text(info.Credits, [] { return std::string("The credits line"); });
    return std::move(out.Bytes);
}

void Save_Data_File(const ProgramState& state, const std::string& path)
{
    std::string bytes;
    try {
        // Serializing first means a text that is too long throws before any file is opened, so an
        // existing file stays untouched. Only these errors get the path added, because errors from
        // Write_File_Atomically already name the file.
        bytes = Data_File_Bytes(state);
    } catch (const FileError& error) {
        throw FileError("The file " + path + " cannot be written. " + error.what());
    }
    Write_File_Atomically(path, bytes);
}

namespace {

DataFileResult Refused(std::string cause)
{
    return {false, std::move(cause)};
}

bool Starts_With_Magic(const std::string& bytes)
{
    // The length is checked first so that memcmp never reads past a short buffer.
    return bytes.size() >= MagicSize && std::memcmp(bytes.data(), Magic, MagicSize) == 0;
}

// Why a file could not be read, in words that need not repeat its path.
std::string Unreadable_Cause(const std::string& path, const FileError& error)
{
    if (path.empty())
        return "No file name was given.";
    // Filesystem errors land in failed instead of being thrown. The checks that need a successful
    // status are skipped when the status query failed.
    std::error_code failed;
    const std::filesystem::file_status status = std::filesystem::status(path, failed);
    if (status.type() == std::filesystem::file_type::not_found)
        return "The file does not exist.";
    if (status.type() == std::filesystem::file_type::directory)
        return "The path names a folder, not a file.";
    if (!failed && status.type() != std::filesystem::file_type::regular)
        return "The path does not name a plain file.";
    if (!failed && ::access(path.c_str(), R_OK) != 0)
        return "There is no permission to read the file.";
    // failed is reused here and now reports only the size query.
    const auto size = std::filesystem::file_size(path, failed);
    if (!failed && size > MaxFileSize)
        return "The file is far too large to be a GRVkit 99 data file.";
    // When no probe explains the failure, the reader's own message is used.
    return error.what();
}

} // namespace

DataFileResult Read_Data_File_Bytes(ProgramState& state, const std::string& bytes)
{
    if (!Starts_With_Magic(bytes))
        return Refused(
            std::string("The file is not a GRVkit 99 data file: it does not begin with \"") +
            Magic + "\".");
    Reader in(bytes);
    int16_t count = 0;
    if (!in.Skip(MagicSize) || !in.Int16(count))
        return Refused("The file ends before its team count.");
    // The count is a signed word, so a stored word of 0x8000 or more arrives here as a negative
    // count.
    if (count < 0)
        return Refused("The file gives an impossible team count of " + std::to_string(count) + ".");
    // Refuse a count the file cannot hold before making room for it.
    const auto teamCount = static_cast<std::size_t>(count);
    // Every team needs at least MinTeamSize bytes and the general information at least
    // MinInformationSize bytes, so a count the file cannot hold is refused before the vector is
    // allocated, and dividing keeps the check free of overflow. With a count of 0, 10 bytes left
    // passes this check, while 9 fail with the general-information message.
    if (in.Remaining() < MinInformationSize ||
        teamCount > (in.Remaining() - MinInformationSize) / MinTeamSize) {
        if (teamCount == 0)
            return Refused("The file ends before its general information.");
        return Refused("The file ends before the " + std::to_string(count) +
                       " teams its team count promises.");
    }

    // A fresh roster, which replaces the old one only when everything was read.
    std::vector<TeamRecord> teams(teamCount == 0 ? 1 : teamCount);
    // Teams keeps one default record even for a count of 0, and only the first teamCount records
    // are read.
    for (std::size_t t = 0; t < teamCount; ++t)
        if (!Read_Team(in, teams[t]))
            return Refused("The file ends inside team " + std::to_string(t + 1) + " of " +
                           std::to_string(count) + ".");
    // Read into a local record so that short general information leaves the state as it was.
    GeneralInformationRecord info;
    if (!in.Fixed(info.Year, 4) || !in.Int16(info.Month) || !in.Int16(info.Day) ||
        !in.Text(info.Credits))
        return Refused("The file ends inside the general information that follows its teams.");

    // The state changes only here, after every field was read; any bytes after the credits are
    // never looked at.
    state.Teams = std::move(teams);
    state.TeamCount = count;
    state.GeneralInformation = std::move(info);
    return {true, {}};
}

DataFileResult Open_Data_File(ProgramState& state, const std::string& path)
{
    std::string bytes;
    try {
        // The size cap makes the reader refuse larger files, and Unreadable_Cause then explains
        // that refusal by the file's size.
        bytes = Read_File_Bytes(path, MaxFileSize);
    } catch (const FileError& error) {
        return Refused(Unreadable_Cause(path, error));
    }
    return Read_Data_File_Bytes(state, bytes);
}

bool Has_Data_File_Magic(const std::string& path)
{
    try {
        // At most MagicSize bytes are read, so a large or truncated file is judged by its start
        // alone; any read failure counts as not a data file.
        return Starts_With_Magic(Read_File_Start(path, MagicSize));
    } catch (const FileError&) {
        return false;
    }
}

} // namespace grv
