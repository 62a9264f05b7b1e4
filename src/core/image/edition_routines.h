// The region routines that several editions' readers and writers share over
// an image and a roster: texts between two pointers, the pointer form with
// its range check, the player texts and the attribute stream walked player by
// player, and the note of the teams whose texts grew. Each edition keeps its
// own places, pointer forms and record layouts and hands them in.
#pragma once

#include "image/rom_image.h"
#include "model/records.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace grv {

// The bytes from start up to end; what() names the text for the refusal and
// is asked for only when end lies before start.
std::string_view Text_Between(const RomImage& image, std::size_t start, std::size_t end,
                              const std::function<std::string()>& what);

// The inverse of Pointer_To_Offset for an offset the 16-bit pointer form can
// reach; refused with ImageError otherwise.
uint16_t Offset_To_Pointer(std::size_t offset, int32_t base);

// The offsets of entries 0..entries - 1 of a table of 16-bit little-endian
// pointers (offset = pointer - base); the table is checked against the image
// here, once.
std::function<std::size_t(int)> Le_Pointer_Offsets(const RomImage& image, std::size_t table,
                                                   int entries, int32_t base);

// The player a roster position i of the edition's image roster stands for.
PlayerRecord& Roster_Player(std::vector<TeamRecord>& teams, int16_t edition, int i);

// Every player's number and names from the text between textOffset(i) and
// textOffset(i + 1), refused when a text ends before it starts.
void Read_Player_Texts(const RomImage& image, std::vector<TeamRecord>& teams, int16_t edition,
                       const std::function<std::size_t(int)>& textOffset);

// Walks the attribute stream player by player: the record of roster position
// n takes length(n) bytes and is handed to read.
void Read_Attribute_Stream(std::string_view stream, std::vector<TeamRecord>& teams, int16_t edition,
                           const std::function<std::size_t(int)>& length,
                           const std::function<void(std::string_view, int, PlayerRecord&)>& read);

// The players' texts back to back, player by player. A number above 99 is
// refused with the player's name, and so are texts that pass room bytes
// ("... has room for N bytes of numbers and names" and roomNote). After each
// player, ended(i, texts) hands over the texts so far.
std::string Write_Player_Texts(const std::vector<TeamRecord>& romTeams, int16_t edition,
                               std::size_t room, std::string_view roomNote,
                               const std::function<void(int, const std::string&)>& ended);

// The player texts of an image whose pointer table holds 16-bit
// little-endian pointers (offset + base): the texts from start, refused when
// they pass limit, and the table's bytes, the entry after the last text
// included.
struct LittleEndianPlayerTexts
{
    std::string Texts;
    std::string Pointers;
};
LittleEndianPlayerTexts Write_Le_Player_Texts(const std::vector<TeamRecord>& romTeams,
                                              int16_t edition, std::size_t start, std::size_t limit,
                                              int32_t base);

// Every player's attribute record, player by player.
std::string Attribute_Stream(
    const std::vector<TeamRecord>& romTeams, int16_t edition,
    const std::function<std::string(const TeamRecord&, const PlayerRecord&, int)>& record);

// What a text between two offsets takes: 0 when it would end before it starts.
std::size_t Own_Length(std::size_t from, std::size_t to);

// " Longer than before: A, B, C and others." of the first teams h < count
// for which grown(h) holds, named label(h); empty when there is none. It
// ends the message that refuses team texts that do not fit.
std::string Grown_Teams_Note(int count, const std::function<bool(int)>& grown,
                             const std::function<std::string(int)>& label);

// A team-text block: the texts back to back from start, and the offset each
// entry of the table leads to: one entry a text, then entries into the last
// text (the word block) at wordOffsets.
struct TeamTextBlock
{
    std::string Bytes;
    std::vector<std::size_t> Entries;
};
// The texts of the images whose team-text table holds the first count cities,
// the fixed texts between, the names, then the word block; a city or name is
// written as form makes it.
TeamTextBlock Cities_And_Names_Block(std::size_t start, const std::vector<TeamRecord>& romTeams,
                                     int count,
                                     const std::function<std::string(std::string_view)>& form,
                                     std::span<const std::string_view> between,
                                     std::string_view wordBlock,
                                     std::span<const uint16_t> wordOffsets);

// The note of an image whose team-text table holds the cities from entry 0
// and the names from firstNameEntry, each text from entryOffset(k) to
// entryOffset(k + 1): a team has grown when its city and name without their
// end blanks take more than its two texts did.
std::string Grown_Cities_And_Names(const std::vector<TeamRecord>& romTeams, int count,
                                   int firstNameEntry,
                                   const std::function<std::size_t(int)>& entryOffset);

// The refusal of team texts that take size bytes where the image has room
// for room: "<what> do not fit in the game image: with <beside> they take ..."
// with the note of the grown teams, then roomEnd, which says where the room
// ends (OwnTextsRoom where it is what the image's own texts take up).
std::string Team_Texts_Refusal(std::string_view what, std::string_view beside, std::size_t size,
                               std::size_t room, const std::string& grown,
                               std::string_view roomEnd);
// Refuses a team's text that holds the byte with which the image ends or
// splits its texts: the game and a later import would cut the text there.
// field names the text ("city"), meaning says what the byte does ("ends
// the team's entry").
void Check_Text_Without(const TeamRecord& team, std::string_view field, std::string_view text,
                        char byte, std::string_view meaning);

inline constexpr std::string_view OwnTextsRoom =
    " The room is what the image's own texts take up, which an earlier export of shorter texts "
    "may have made smaller.";

} // namespace grv
