/*
 * Walks a roster player by player in image order, with one index i running across all teams. i /
 * Players_Per_Team picks the team and Roster_Slot picks the slot. Readers take pointer offsets or
 * a stream view and fill players. Writers concatenate texts and records in the same order and note
 * where each text starts, so that the pointer tables can be rebuilt. The refusal helpers compose
 * the ImageError messages for texts that do not fit.
 */
#include "image/edition_routines.h"

#include "image/attribute_records.h"
#include "image/image_routines.h"
#include "model/text.h"

#include <algorithm>
#include <cstdio>

namespace grv {

// An end equal to start gives an empty text. what() builds its string only on refusal.
std::string_view Text_Between(const RomImage& image, std::size_t start, std::size_t end,
                              const std::function<std::string()>& what)
{
    if (end < start)
        throw ImageError("In the game image, " + what() +
                         " ends before it starts: the image is damaged or of another edition.");
    return image.View(start, end - start);
}

uint16_t Offset_To_Pointer(std::size_t offset, int32_t base)
{
    // The sum is done in long long so that a negative base cannot wrap it before the check. For
    // example, offset 0x10 with base 0x8000 gives 0x8010.
    const long long pointer = static_cast<long long>(offset) + base;
    if (pointer < 0 || pointer > 0xFFFF)
        throw ImageError("The game image has no room for its texts at the place its pointers "
                         "give: the image is damaged or of another edition.");
    return static_cast<uint16_t>(pointer);
}

std::function<std::size_t(int)> Le_Pointer_Offsets(const RomImage& image, std::size_t table,
                                                   int entries, int32_t base)
{
    // The returned function keeps this view, so image must outlive it. Entry k is the word at byte
    // 2k.
    const std::string_view pointers = image.View(table, 2 * static_cast<std::size_t>(entries));
    return [pointers, base](int entry) {
        return static_cast<std::size_t>(
            Pointer_To_Offset(Get_Word_Le(pointers, 2 * static_cast<std::size_t>(entry)), base));
    };
}

PlayerRecord& Roster_Player(std::vector<TeamRecord>& teams, int16_t edition, int i)
{
    // With 30 players a team, i 65 falls in team 2. The slot in Players comes from
    // Roster_Slot(edition, i), not from i % perTeam.
    return teams[static_cast<std::size_t>(i / Players_Per_Team(edition))]
        .Players[static_cast<std::size_t>(Roster_Slot(edition, i))];
}

void Read_Player_Texts(const RomImage& image, std::vector<TeamRecord>& teams, int16_t edition,
                       const std::function<std::size_t(int)>& textOffset)
{
    const int perTeam = Players_Per_Team(edition);
    const auto players = static_cast<int>(teams.size()) * perTeam;
    // Texts lie back to back. textOffset is asked players + 1 times, and each end becomes the next
    // start.
    std::size_t start = textOffset(0);
    for (int i = 0; i < players; ++i) {
        const std::size_t end = textOffset(i + 1);
        Split_Player_Text(Text_Between(image, start, end,
                                       [&] {
                                           // Player and team numbers in the message count from 1.
                                           return "the name of player " +
                                                  std::to_string(i % perTeam + 1) + " of team " +
                                                  std::to_string(i / perTeam + 1);
                                       }),
                          Roster_Player(teams, edition, i));
        start = end;
    }
}

void Read_Attribute_Stream(std::string_view stream, std::vector<TeamRecord>& teams, int16_t edition,
                           const std::function<std::size_t(int)>& length,
                           const std::function<void(std::string_view, int, PlayerRecord&)>& read)
{
    const int perTeam = Players_Per_Team(edition);
    const auto players = static_cast<int>(teams.size()) * perTeam;
    std::size_t at = 0;
    for (int i = 0; i < players; ++i) {
        // n is the position inside the team, so each team repeats the same run of lengths, and at
        // is their running sum.
        const int n = i % perTeam;
        const std::size_t bytes = length(n);
        read(stream.substr(at, bytes), n, Roster_Player(teams, edition, i));
        at += bytes;
    }
}

std::string Write_Player_Texts(const std::vector<TeamRecord>& romTeams, int16_t edition,
                               std::size_t room, std::string_view roomNote,
                               const std::function<void(int, const std::string&)>& ended)
{
    const int perTeam = Players_Per_Team(edition);
    const auto players = static_cast<int>(romTeams.size()) * perTeam;
    std::string texts;
    texts.reserve(room);
    for (int i = 0; i < players; ++i) {
        const TeamRecord& team = romTeams[static_cast<std::size_t>(i / perTeam)];
        const PlayerRecord& player =
            team.Players[static_cast<std::size_t>(Roster_Slot(edition, i))];
        // The result is dropped, because the call only refuses a number above 99.
        Checked_Number(team, player); // refused with the player's name
        texts += Make_Player_Text(player);
        // The check comes after the append, so the refusal names the first player whose text
        // passes room.
        if (texts.size() > room)
            throw ImageError("The player names do not fit in the game image from " +
                             Player_Label(team, player) + " on: the image has room for " +
                             std::to_string(room) + " bytes of numbers and names" +
                             std::string(roomNote));
        // Called once after each player, so the caller sees every end offset in order.
        ended(i, texts);
    }
    return texts;
}

LittleEndianPlayerTexts Write_Le_Player_Texts(const std::vector<TeamRecord>& romTeams,
                                              int16_t edition, std::size_t start, std::size_t limit,
                                              int32_t base)
{
    LittleEndianPlayerTexts written;
    const auto players = romTeams.size() * static_cast<std::size_t>(Players_Per_Team(edition));
    written.Pointers.reserve(2 * (players + 1));
    // The table gets the pointer to start and then one pointer after each player. For 28 teams of
    // 30 that is 841 words, or 1682 bytes. Every pointer passes through Offset_To_Pointer, which
    // can refuse it.
    Append_Word_Le(written.Pointers, Offset_To_Pointer(start, base));
    written.Texts = Write_Player_Texts(
        romTeams, edition, limit - start, ".", [&](int, const std::string& texts) {
            Append_Word_Le(written.Pointers, Offset_To_Pointer(start + texts.size(), base));
        });
    return written;
}

std::string Attribute_Stream(
    const std::vector<TeamRecord>& romTeams, int16_t edition,
    const std::function<std::string(const TeamRecord&, const PlayerRecord&, int)>& record)
{
    const int perTeam = Players_Per_Team(edition);
    const auto players = static_cast<int>(romTeams.size()) * perTeam;
    std::string stream;
    // Uses the same order and the same n as Read_Attribute_Stream, so the stream reads back when
    // record and length agree for each position.
    for (int i = 0; i < players; ++i) {
        const TeamRecord& team = romTeams[static_cast<std::size_t>(i / perTeam)];
        stream += record(team, team.Players[static_cast<std::size_t>(Roster_Slot(edition, i))],
                         i % perTeam);
    }
    return stream;
}

std::size_t Own_Length(std::size_t from, std::size_t to)
{
    return to >= from ? to - from : 0;
}

std::string Grown_Teams_Note(int count, const std::function<bool(int)>& grown,
                             const std::function<std::string(int)>& label)
{
    std::string list;
    int listed = 0;
    for (int h = 0; h < count; ++h) {
        if (!grown(h))
            continue;
        // The fourth grown team adds " and others" in place of its name and stops the loop. Grown
        // teams A, B, C, D, E give "A, B, C and others", while exactly three give "A, B, C".
        if (listed++ == 3) {
            list += " and others";
            break;
        }
        list += (listed > 1 ? ", " : "") + label(h);
    }
    return list.empty() ? std::string() : " Longer than before: " + list + ".";
}

TeamTextBlock Cities_And_Names_Block(std::size_t start, const std::vector<TeamRecord>& romTeams,
                                     int count,
                                     const std::function<std::string(std::string_view)>& form,
                                     std::span<const std::string_view> between,
                                     std::string_view wordBlock,
                                     std::span<const uint16_t> wordOffsets)
{
    TeamTextBlock block;
    auto add = [&](std::string_view text) {
        // Each entry takes the offset before its text is appended, so entries follow text order:
        // cities, between, names, word block.
        block.Entries.push_back(start + block.Bytes.size());
        block.Bytes += text;
    };
    for (int h = 0; h < count; ++h)
        add(form(romTeams[static_cast<std::size_t>(h)].City));
    for (const std::string_view text : between)
        add(text);
    for (int h = 0; h < count; ++h)
        add(form(romTeams[static_cast<std::size_t>(h)].Name));
    // Word offsets count from the word block's start. For example, start 0x100 with 0x80 bytes
    // before it puts offset 4 at 0x184.
    const std::size_t words = start + block.Bytes.size();
    add(wordBlock);
    for (const uint16_t offset : wordOffsets)
        block.Entries.push_back(words + offset);
    return block;
}

std::string Grown_Cities_And_Names(const std::vector<TeamRecord>& romTeams, int count,
                                   int firstNameEntry,
                                   const std::function<std::size_t(int)>& entryOffset)
{
    auto ownLength = [&](int entry) {
        return Own_Length(entryOffset(entry), entryOffset(entry + 1));
    };
    auto team = [&](int h) -> const TeamRecord& { return romTeams[static_cast<std::size_t>(h)]; };
    return Grown_Teams_Note(
        count,
        [&](int h) {
            // If the old city took 6 bytes and the old name 5, trimmed texts of 7 and 5 bytes make
            // 12 > 11, and the team is listed.
            return Trim_Blanks(team(h).City).size() + Trim_Blanks(team(h).Name).size() >
                   ownLength(h) + ownLength(firstNameEntry + h);
        },
        [&](int h) { return Trim_Blanks(team(h).City) + " " + Trim_Blanks(team(h).Name); });
}

std::string Team_Texts_Refusal(std::string_view what, std::string_view beside, std::size_t size,
                               std::size_t room, const std::string& grown, std::string_view roomEnd)
{
    // grown is either empty or begins with its own space, and roomEnd follows it directly.
    return std::string(what) + " do not fit in the game image: with " + std::string(beside) +
           " they take " + std::to_string(size) + " bytes, and the image has room for " +
           std::to_string(room) + "." + grown + std::string(roomEnd);
}

void Check_Text_Without(const TeamRecord& team, std::string_view field, std::string_view text,
                        char byte, std::string_view meaning)
{
    if (text.find(byte) == std::string_view::npos)
        return;
    // The byte itself would make the team's name unreadable in the message.
    std::string label = Trim_Blanks(team.City) + " " + Trim_Blanks(team.Name);
    std::replace(label.begin(), label.end(), byte, '?');
    char hex[8];
    // "0x", two upper-case digits and the terminating NUL take 5 of the 8 bytes.
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(byte));
    throw ImageError("The " + std::string(field) + " of " + label + " holds the byte " + hex +
                     ", which " + std::string(meaning) +
                     " in the game image: the game and a later import would cut it there.");
}

} // namespace grv
