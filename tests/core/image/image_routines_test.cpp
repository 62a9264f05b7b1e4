/*
 * Tests the byte-level helpers that the image readers and writers share. Covered are hex text
 * conversion, little-endian pointers turned into file offsets, nibbles, and BCD jersey numbers.
 * Also covered is the player text encoding: a number byte, then the first name in lower case and
 * the last name in upper case. The per-edition tables that Roster_Slot uses to map a record index
 * to a player slot are checked, as are the fixed-width centred texts of the credits line and the
 * schedule.
 */
#include "image/image_routines.h"
#include "image/rom_image.h"
#include "model/tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grv {
namespace {

// Bytes_To_Hex rewrites its argument in place, so the wrapper converts a copy and returns it.
std::string Hex_Of(std::string bytes)
{
    Bytes_To_Hex(bytes);
    return bytes;
}

TEST(HexRoutines, BytesToHexUsesTwoUpperCaseDigitsPerByte)
{
    EXPECT_EQ(Hex_Of(std::string("\x05\xA2", 2)), "05A2");
    EXPECT_EQ(Hex_Of(std::string("\x00\xFF\x10", 3)), "00FF10");
    EXPECT_EQ(Hex_Of(""), "");
}

TEST(HexRoutines, HexToWordReadsShortTextsUnsignedAndLongOnesSigned)
{
    struct Case
    {
        const char* Text;
        int32_t Value;
    };
    // Parsing stops at the first character that is not a hex digit, so "12G4" reads as 0x12 = 18.
    // Lower-case digits are accepted, and an empty text reads 0.
    const Case cases[] = {
        {"FFFF", 65535},          {"8000", 32768}, {"12", 18},
        {"10000", 65536},         {"", 0},         {"ff", 255},
        {"7FFF", 32767},          {"0", 0},        {"FFFFFFFF", 65535},
        {"7FFFFFFF", 2147483647}, {"12G4", 18},    {"ABCDE", 0xABCDE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex_To_Word(c.Text), c.Value) << c.Text;
}

TEST(HexRoutines, SwapHexBytesTurnsALittleEndianWordAround)
{
    std::string text = "ABCD";
    // The two-digit halves trade places, which turns a little-endian word read as text into its
    // big-endian value.
    Swap_Hex_Bytes(text);
    EXPECT_EQ(text, "CDAB");
}

TEST(PointerRoutines, LittleEndianPointersWrapBelowTheirBase)
{
    // The offset is the pointer minus the base, plus 0x10000 when the pointer lies below the base.
    // For example 0x0000 − 0x7FF0 + 0x10000 = 0x8010, and 0x86CA − 0x7FF0 = 0x6DA. A negative base
    // moves the offset up: 0xBCF0 + 0x14010 = 0x1FD00.
    EXPECT_EQ(Pointer_To_Offset(std::string("\x34\x12", 2), 0x8000), 0x9234);
    EXPECT_EQ(Pointer_To_Offset(std::string("\xCA\x86", 2), 0x7FF0), 0x6DA);
    EXPECT_EQ(Pointer_To_Offset(std::string("\xF0\xBC", 2), -0x14010), 0x1FD00);
    EXPECT_EQ(Pointer_To_Offset(uint16_t{0xFFFF}, -0x1E0000), 0x1EFFFF);
    EXPECT_EQ(Pointer_To_Offset(uint16_t{0x1234}, 0), 0x1234);
    EXPECT_EQ(Pointer_To_Offset(uint16_t{0}, 0x7FF0), 0x8010);
}

TEST(NibbleRoutines, NibblesOfTheFirstCharacter)
{
    // Only the first character counts: 0xA7 gives high 10 and low 7. An empty text gives 0.
    EXPECT_EQ(Get_High_Nibble("\xA7x"), 10);
    EXPECT_EQ(Get_Low_Nibble("\xA7x"), 7);
    EXPECT_EQ(Get_High_Nibble(""), 0);
    // The pair packs high × 16 + low, so 12 and 3 give 0xC3. Any nibble outside 0..15 throws
    // instead of spilling into the other half.
    EXPECT_EQ(Nibble_Pair(12, 3), 0xC3);
    EXPECT_EQ(Nibble_Pair(15, 15), 0xFF);
    EXPECT_THROW(Nibble_Pair(16, 0), ImageError);
    EXPECT_THROW(Nibble_Pair(0, -1), ImageError);
}

TEST(JerseyNumbers, WrittenAsBcd)
{
    // The tens go into the high nibble and the units into the low one, so 42 becomes 0x42.
    // Negative numbers write 0x00, and 100 has no two-digit form, so it throws.
    EXPECT_EQ(Number_To_Bcd(0), 0x00);
    EXPECT_EQ(Number_To_Bcd(7), 0x07);
    EXPECT_EQ(Number_To_Bcd(12), 0x12);
    EXPECT_EQ(Number_To_Bcd(42), 0x42);
    EXPECT_EQ(Number_To_Bcd(99), 0x99);
    EXPECT_EQ(Number_To_Bcd(-3), 0x00);
    EXPECT_THROW(Number_To_Bcd(100), ImageError);
}

TEST(JerseyNumbers, ReadUpToTheFirstLetterDigit)
{
    struct Case
    {
        uint8_t Byte;
        int16_t Number;
    };
    // The high nibble gives the tens and the low nibble the units, but a nibble above 9 ends the
    // number. Thus 0x1A reads 1, 0x4A reads 4, and 0xA5 and 0xFF read 0.
    const Case cases[] = {{0x12, 12}, {0x07, 7},  {0x1A, 1}, {0xA5, 0}, {0x0B, 0},
                          {0x4A, 4},  {0x99, 99}, {0x00, 0}, {0x1E, 1}, {0xFF, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Bcd_To_Number(c.Byte), c.Number) << int(c.Byte);
    for (int n = 0; n <= 99; ++n)
        EXPECT_EQ(Bcd_To_Number(Number_To_Bcd(n)), n);
}

TEST(PlayerText, NumberLowerFirstUpperLast)
{
    PlayerRecord player;
    player.FirstName = "John";
    player.LastName = "Doe 143";
    player.Number = 16;
    // The first byte is the BCD number, so 16 becomes 0x16. It is followed by 4 + 7 name bytes, 12
    // in all.
    const std::string text = Make_Player_Text(player);
    EXPECT_EQ(text, "\x16johnDOE 143");
    EXPECT_EQ(text.size(), 12u);

    PlayerRecord back;
    // Split keeps the case as stored; the number comes back from the first byte.
    Split_Player_Text(text, back);
    EXPECT_EQ(back.FirstName, "john");
    EXPECT_EQ(back.LastName, "DOE 143");
    EXPECT_EQ(back.Number, 16);
}

TEST(PlayerText, SplitFallsAtTheFirstByteInAToZ)
{
    struct Case
    {
        std::string Text;
        const char* First;
        const char* Last;
    };
    // After the number byte, the text splits before its first byte in 'A'..'Z'. With no such byte,
    // everything goes to the first name. The old names are replaced in every case, and the number
    // is always 7 from the leading 0x07.
    const Case cases[] = {
        {"\x07lee3RD", "lee3", "RD"},
        {"\x07jo'BRIEN", "jo'", "BRIEN"},
        {"\x07mark\xC9TIENNE", "mark\xC9", "TIENNE"}, // É is no split point
        {"\x07xyz", "xyz", ""},
        {"\x07", "", ""},
        {"\x07"
         "ABC",
         "", "ABC"},
        {"\x07\xE9tienneDUPR\xC9", "\xE9tienne", "DUPR\xC9"},
        {"\x07"
         "a@[Z",
         "a@[", "Z"}, // the bytes on either side of A..Z do not split
    };
    for (const Case& c : cases) {
        PlayerRecord p;
        p.FirstName = "old";
        p.LastName = "OLD";
        Split_Player_Text(c.Text, p);
        EXPECT_EQ(p.FirstName, c.First) << c.Text;
        EXPECT_EQ(p.LastName, c.Last) << c.Text;
        EXPECT_EQ(p.Number, 7);
    }
}

TEST(PlayerText, CaseFollowsTheCodePage)
{
    PlayerRecord player;
    player.FirstName = "\xC9MILE"; // ÉMILE
    player.LastName = "dupr\xE9";  // dupré
    // Case conversion also maps 0xC9 and 0xE9 into each other. A default player has number 0,
    // which gives the leading 0x00 and a length of 11.
    EXPECT_EQ(Make_Player_Text(player), std::string("\x00\xE9mileDUPR\xC9", 11));
}

TEST(RosterSlot, WorkedValues)
{
    // Slots come from a fixed table for each roster size. NES record 3 is slot 8, and record 28 is
    // slot 56. Record 59 is record 29 of the second team, so it gives slot 63.
    EXPECT_EQ(Roster_Slot(EditionNes, 28), 56);
    EXPECT_EQ(Roster_Slot(EditionNes, 59), 63);
    EXPECT_EQ(Roster_Slot(EditionSega1, 31), 54);
    EXPECT_EQ(Roster_Slot(EditionSega3, 35), 56);
    EXPECT_EQ(Roster_Slot(EditionPsx, 0), 0);
    EXPECT_EQ(Roster_Slot(EditionNes, 3), 8);
    // Negative indices and codes without a table give slot 0.
    EXPECT_EQ(Roster_Slot(EditionNes, -1), 0);
    EXPECT_EQ(Roster_Slot(EditionNes, -29), 0);
    EXPECT_EQ(Roster_Slot(EditionAutoDetect, 5), 0);
    EXPECT_EQ(Roster_Slot(0, 5), 0);
}

TEST(RosterSlot, TablesOfEachRosterSize)
{
    // The 32-player table is the 30-player one with slots 53 and 54 added after 63, so it is not
    // in ascending order.
    const std::vector<int16_t> of30 = {0,  1,  7,  8,  9,  10, 14, 15, 16, 17, 21, 22, 28, 29, 30,
                                       31, 32, 35, 36, 37, 42, 43, 44, 45, 49, 50, 51, 52, 56, 63};
    std::vector<int16_t> of32 = of30;
    of32.push_back(53);
    of32.push_back(54);
    const std::vector<int16_t> of37 = {0,  1,  7,  8,  9,  10, 14, 15, 16, 17, 21, 22, 28,
                                       29, 30, 31, 32, 35, 36, 37, 38, 39, 40, 42, 43, 44,
                                       45, 46, 49, 50, 51, 52, 53, 54, 55, 56, 63};
    struct Case
    {
        int16_t Edition;
        const std::vector<int16_t>* Slots;
    };
    const Case cases[] = {{EditionNes, &of30},   {EditionSega1, &of32}, {EditionSnes1, &of32},
                          {EditionSega2, &of37}, {EditionSega3, &of37}, {EditionSnes2, &of37},
                          {EditionSnes3, &of37}};
    for (const Case& c : cases) {
        const auto n = static_cast<long>(c.Slots->size());
        // Players_Per_Team has to equal the table length, because record i uses entry i mod n.
        ASSERT_EQ(Players_Per_Team(c.Edition), n);
        for (long i = 0; i < 3 * n; ++i) // the second and third team repeat the first
            EXPECT_EQ(Roster_Slot(c.Edition, i), (*c.Slots)[static_cast<std::size_t>(i % n)])
                << c.Edition << " " << i;
    }
}

TEST(CentredTexts, CreditsLine)
{
    // The text is upper-cased, cut to the width (23 unless given) and padded. The left padding is
    // half the spare room rounded down: "A" leaves 22, giving 11 and 11, and " ab " leaves 19,
    // giving 9 and 10.
    EXPECT_EQ(Centred_Credits_Line("ANONYMOUS"), "       ANONYMOUS       ");
    EXPECT_EQ(Centred_Credits_Line("anonymous"), "       ANONYMOUS       ");
    EXPECT_EQ(Centred_Credits_Line(""), std::string(23, ' '));
    const std::string t22(22, 'X');
    EXPECT_EQ(Centred_Credits_Line(t22), t22 + " ");
    EXPECT_EQ(Centred_Credits_Line("abcdefghijklmnopqrstuvwxyz1234"), "ABCDEFGHIJKLMNOPQRSTUVW");
    EXPECT_EQ(Centred_Credits_Line("A"), std::string(11, ' ') + "A" + std::string(11, ' '));
    EXPECT_EQ(Centred_Credits_Line(" ab "), std::string(9, ' ') + " AB " + std::string(10, ' '));
    // The SNES Gridvane III field: 17 characters around position 9.
    EXPECT_EQ(Centred_Credits_Line("ANONYMOUS", 17), "    ANONYMOUS    ");
    EXPECT_EQ(Centred_Credits_Line(std::string(16, 'Y'), 17), std::string(16, 'Y') + " ");
    EXPECT_EQ(Centred_Credits_Line(std::string(20, 'Y'), 17), std::string(17, 'Y'));
}

TEST(CentredTexts, ScheduleName)
{
    // The width is 13 and dots become backslashes. Unlike the credits line, an odd spare goes to
    // the left: "ab" leaves 11, giving 6 left and 5 right, and "S.F." leaves 9, giving 5 and 4.
    EXPECT_EQ(Centred_Schedule_Name("S.F."), "     S\\F\\    ");
    EXPECT_EQ(Centred_Schedule_Name(""), std::string(13, ' '));
    EXPECT_EQ(Centred_Schedule_Name("a"), "      A      ");
    EXPECT_EQ(Centred_Schedule_Name("ab"), "      AB     ");
    EXPECT_EQ(Centred_Schedule_Name("abc"), "     ABC     ");
    EXPECT_EQ(Centred_Schedule_Name("sixteen letters!"), "SIXTEEN LETTE");
    EXPECT_EQ(Centred_Schedule_Name(std::string(12, 'q')), " " + std::string(12, 'Q'));
    // Every length from 0 to 16 comes out at exactly 13: shorter texts are padded and longer ones
    // cut.
    for (std::size_t l = 0; l <= 16; ++l)
        EXPECT_EQ(Centred_Schedule_Name(std::string(l, 'n')).size(), 13u);
}

TEST(CentredTexts, PaddedText)
{
    // Text is padded with spaces on the right or cut to the width, without centring or case
    // change.
    EXPECT_EQ(Padded_Text("NY", 4), "NY  ");
    EXPECT_EQ(Padded_Text("ABCDEF", 4), "ABCD");
    EXPECT_EQ(Padded_Text("", 4), "    ");
}

} // namespace
} // namespace grv
