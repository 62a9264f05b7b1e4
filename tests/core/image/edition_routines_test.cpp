/*
 * Checks routines the edition readers and writers share: the note naming teams whose texts grew,
 * turning a file offset into a 16-bit pointer, reading the text between two offsets, laying out
 * player texts within a byte budget, and building the team cities-and-names block with its entry
 * offsets. Refusals arrive as ImageError, and Refusal_Of turns them into their message so each
 * test can match the exact wording.
 */
#include "image/edition_routines.h"

#include "model/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace grv {
namespace {

// Returns the ImageError message, or records a failure and returns an empty string when action
// finishes normally; other exceptions pass through.
std::string Refusal_Of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ImageError& error) {
        return error.what();
    }
    ADD_FAILURE() << "not refused";
    return {};
}

TEST(EditionRoutines, TheGrownTeamsNoteListsThreeTeamsAndThenOthers)
{
    const std::vector<std::string> labels = {"A a", "B b", "C c", "D d", "E e"};
    // Team h counts as grown when it is in the list, and its label comes from labels[h].
    auto note = [&](const std::vector<int>& grown) {
        return Grown_Teams_Note(
            5, [&](int h) { return std::find(grown.begin(), grown.end(), h) != grown.end(); },
            [&](int h) { return labels[static_cast<std::size_t>(h)]; });
    };
    EXPECT_EQ(note({}), "");
    EXPECT_EQ(note({3}), " Longer than before: D d.");
    EXPECT_EQ(note({0, 2, 4}), " Longer than before: A a, C c, E e.");
    // Past three grown teams the note names the first three in index order and ends with "and
    // others".
    EXPECT_EQ(note({0, 1, 2, 3}), " Longer than before: A a, B b, C c and others.");
}

TEST(EditionRoutines, AnOffsetTheSixteenBitPointerCannotReachIsRefused)
{
    // The pointer is offset plus bias: 0x6DA + 0x7FF0 = 0x86CA, and 0x1FFFF - 0x10000 = 0xFFFF is
    // the highest result still accepted.
    EXPECT_EQ(Offset_To_Pointer(0x6DA, 0x7FF0), 0x86CA);
    EXPECT_EQ(Offset_To_Pointer(0x1FFFF, -0x10000), 0xFFFF);
    EXPECT_EQ(Offset_To_Pointer(0x10000, -0x10000), 0);
    // Both 0xFFFF + 1 and 0x20000 - 0x10000 give 0x10000, one past 16 bits, so both are refused.
    for (const std::size_t offset : {std::size_t{0xFFFF}, std::size_t{0x20000}})
        EXPECT_NE(Refusal_Of([&] {
                      Offset_To_Pointer(offset, offset == 0xFFFF ? 1 : -0x10000);
                  }).find("has no room for its texts"),
                  std::string::npos);
}

TEST(EditionRoutines, ATextEndingBeforeItStartsIsRefusedByName)
{
    const RomImage image(std::string("abcdef"));
    int asked = 0;
    auto what = [&] {
        ++asked;
        return std::string("the name of team 3");
    };
    // The end is exclusive, so 1 to 4 gives bytes 1 to 3 and equal offsets give an empty text; the
    // description is built only for a refusal, so asked stays 0.
    EXPECT_EQ(Text_Between(image, 1, 4, what), "bcd");
    EXPECT_EQ(Text_Between(image, 2, 2, what), "");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Refusal_Of([&] { Text_Between(image, 4, 3, what); }),
              "In the game image, the name of team 3 ends before it starts: the image is damaged "
              "or of another edition.");
}

TEST(EditionRoutines, ThePlayerTextsAreRefusedFromThePlayerWhoPassesTheRoom)
{
    std::vector<TeamRecord> teams(28);
    // Only player 2 of team 0 is named cy; every other player is al B.
    for (int i = 0; i < 28 * 30; ++i) {
        teams[static_cast<std::size_t>(i / 30)].Abbreviation = "T" + std::to_string(i / 30);
        PlayerRecord& p = Roster_Player(teams, EditionNes, i);
        p.FirstName = i == 2 ? "cy" : "al";
        p.LastName = "B";
    }
    std::vector<std::size_t> ends;
    const std::string texts =
        Write_Player_Texts(teams, EditionNes, 28 * 30 * 4, ".",
                           [&](int, const std::string& sofar) { ends.push_back(sofar.size()); });
    // Each text takes 4 bytes, as the first end shows, so the 840 texts fill the 28 * 30 * 4 byte
    // budget exactly.
    EXPECT_EQ(texts.size(), 28u * 30 * 4);
    ASSERT_EQ(ends.size(), 28u * 30);
    EXPECT_EQ(ends.front(), 4u);
    // Player 3 of team 1 is the first whose text passes 10 bytes.
    EXPECT_EQ(Refusal_Of([&] {
                  // With room for 10 bytes the ends run 4, 8, 12, so the third text passes first,
                  // and the given " here." closes the message.
                  Write_Player_Texts(teams, EditionNes, 10, " here.",
                                     [](int, const std::string&) {});
              }),
              "The player names do not fit in the game image from cy B (T0) on: the image has "
              "room for 10 bytes of numbers and names here.");
}

TEST(EditionRoutines, TheCitiesAndNamesBlockLeadsEveryEntryToItsText)
{
    std::vector<TeamRecord> teams(3);
    teams[0].City = " ab ";
    teams[0].Name = "c";
    teams[1].City = "";
    teams[1].Name = "de";
    teams[2].City = "unused";
    constexpr std::array<std::string_view, 2> between = {"x", ""};
    constexpr std::array<uint16_t, 3> offsets = {1, 3, 3};
    // The team count is 2, so the city "unused" of teams[2] is never laid; entries count from base
    // offset 100.
    const TeamTextBlock block = Cities_And_Names_Block(
        100, teams, 2, [](std::string_view text) { return "[" + std::string(text) + "]"; }, between,
        "WXYZ", offsets);
    // Each city and name goes through the formatter; cities come first, then "x", then the names,
    // the empty second text and the tail "WXYZ".
    EXPECT_EQ(block.Bytes, "[ ab ][]x[c][de]WXYZ");
    // The tail starts at 116, and the last three entries are 116 plus each of offsets 1, 3 and 3.
    EXPECT_EQ(block.Entries,
              (std::vector<std::size_t>{100, 106, 108, 109, 109, 112, 116, 117, 119, 119}));
}

} // namespace
} // namespace grv
