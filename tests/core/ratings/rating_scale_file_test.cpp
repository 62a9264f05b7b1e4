/*
 * Checks the rating scale file. Rating_Scale_Bytes writes the text version "0001" followed by ten
 * 26-byte position records, each holding eleven weights, DepthA and DepthB as little-endian 16-bit
 * values: 264 bytes in all. Save_Rating_Scale writes those bytes. Load_Rating_Scale and
 * Read_Rating_Scale_Bytes parse them; they return NotAScale and leave the target unchanged when
 * the bytes are not a scale. Failed reads and writes throw FileError.
 */
#include "ratings/rating_scale_file.h"

#include "core/documents/temp_folder.h"
#include "documents/file_io.h"
#include "fixtures/roster_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace grv {
namespace {

// Rebuilds a little-endian int16 from two bytes, low byte first, going through uint16 so negative
// values come back with the right sign.
int16_t Int16_At(const std::string& bytes, std::size_t at)
{
    return static_cast<int16_t>(static_cast<uint16_t>(
        static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// Gives values whose bytes are easy to spot: -1 is FF FF, 0x1234 is 34 12, and the punter depths
// are the int16 limits.
RatingScaleArray Odd_Scale()
{
    RatingScaleArray scale = Fixture_Rating_Scale();
    scale[0].Weight[0] = -1;      // FF FF
    scale[3].Weight[10] = 0x1234; // 34 12
    scale[9].DepthA = -32768;
    scale[9].DepthB = 32767;
    return scale;
}

TEST(RatingScaleFile, BytesFollowTheLayout)
{
    const RatingScaleArray scale = Odd_Scale();
    const std::string bytes = Rating_Scale_Bytes(scale);
    ASSERT_EQ(bytes.size(), 264u);
    EXPECT_EQ(bytes.substr(0, 4), "0001");
    EXPECT_EQ(bytes.substr(4, 2), std::string("\xFF\xFF", 2));
    // Record 3 starts at 4 + 3 × 26 = 82, and weight 10 sits 20 bytes into it.
    EXPECT_EQ(bytes.substr(4 + 3 * 26 + 20, 2), std::string("\x34\x12", 2));
    for (int p = 0; p < PositionCount; ++p) {
        const std::size_t record = 4 + static_cast<std::size_t>(p) * 26;
        for (int k = 0; k < AttributeCount; ++k)
            EXPECT_EQ(Int16_At(bytes, record + static_cast<std::size_t>(k) * 2),
                      scale[static_cast<std::size_t>(p)].Weight[static_cast<std::size_t>(k)]);
        EXPECT_EQ(Int16_At(bytes, record + 22), scale[static_cast<std::size_t>(p)].DepthA);
        EXPECT_EQ(Int16_At(bytes, record + 24), scale[static_cast<std::size_t>(p)].DepthB);
    }
    // 0xEE is 4 + 9 × 26, the start of the punter record. Twenty-two bytes in come -32768 as 00 80
    // and 32767 as FF 7F, and nothing follows.
    EXPECT_EQ(bytes.substr(0xEE + 22), std::string("\x00\x80\xFF\x7F", 4));
}

TEST(RatingScaleFile, SavedScaleLoadsBackTheSame)
{
    TempFolder folder;
    const std::string path = folder.Path("mine.trs");
    const RatingScaleArray scale = Odd_Scale();
    Save_Rating_Scale(scale, path);
    EXPECT_EQ(TempFolder::Read(path), Rating_Scale_Bytes(scale));
    RatingScaleArray loaded{};
    EXPECT_EQ(Load_Rating_Scale(loaded, path), ScaleLoadResult::Loaded);
    EXPECT_EQ(loaded, scale);
}

TEST(RatingScaleFile, ScaleSavedOverALongerFileEndsAfterItsRecords)
{
    TempFolder folder;
    // A save truncates, so this 1000-byte file must shrink to exactly RatingScaleFileSize.
    const std::string path = folder.Write("long.trs", std::string(1000, 'x'));
    const RatingScaleArray scale = Fixture_Rating_Scale();
    Save_Rating_Scale(scale, path);
    EXPECT_EQ(TempFolder::Read(path).size(), RatingScaleFileSize);
    RatingScaleArray loaded{};
    EXPECT_EQ(Load_Rating_Scale(loaded, path), ScaleLoadResult::Loaded);
    EXPECT_EQ(loaded, scale);
}

TEST(RatingScaleFile, BytesAfterTheRecordsAreIgnored)
{
    TempFolder folder;
    const RatingScaleArray scale = Odd_Scale();
    // Loading reads only the first 264 bytes, so trailing bytes do not make the file NotAScale.
    const std::string path =
        folder.Write("tail.trs", Rating_Scale_Bytes(scale) + std::string(5000, '\x7F'));
    RatingScaleArray loaded{};
    EXPECT_EQ(Load_Rating_Scale(loaded, path), ScaleLoadResult::Loaded);
    EXPECT_EQ(loaded, scale);
}

TEST(RatingScaleFile, WhatIsNoRatingScaleChangesNothing)
{
    const std::string good = Rating_Scale_Bytes(Odd_Scale());
    const struct
    {
        const char* What;
        std::string Bytes;
    } cases[] = {
        {"an empty file", ""},
        {"three bytes of the version", "000"},
        {"the version alone", "0001"},
        {"one byte short of the records", good.substr(0, 263)},
        {"version 0002", "0002" + good.substr(4)},
        {"version in other characters", " 001" + good.substr(4)},
        {"another kind of file", std::string("GRV Data 01.00") + std::string(300, '\0')},
    };
    TempFolder folder;
    // Each case goes through both the byte parser and the file loader. The version must be exactly
    // the characters "0001", and anything shorter than 264 bytes is rejected.
    for (const auto& c : cases) {
        RatingScaleArray scale = Fixture_Rating_Scale();
        EXPECT_EQ(Read_Rating_Scale_Bytes(scale, c.Bytes), ScaleLoadResult::NotAScale) << c.What;
        EXPECT_EQ(scale, Fixture_Rating_Scale()) << c.What;
        const std::string path = folder.Write("case.trs", c.Bytes);
        EXPECT_EQ(Load_Rating_Scale(scale, path), ScaleLoadResult::NotAScale) << c.What;
        EXPECT_EQ(scale, Fixture_Rating_Scale()) << c.What;
    }
}

TEST(RatingScaleFile, FileThatCannotBeReadThrowsAndChangesNothing)
{
    TempFolder folder;
    RatingScaleArray scale = Fixture_Rating_Scale();
    // A missing file and a folder path both throw, and the scale passed in keeps its values.
    EXPECT_THROW(Load_Rating_Scale(scale, folder.Path("missing.trs")), FileError);
    EXPECT_THROW(Load_Rating_Scale(scale, folder.Root), FileError);
    EXPECT_EQ(scale, Fixture_Rating_Scale());
}

TEST(RatingScaleFile, FailedSaveLeavesTheOldFile)
{
    TempFolder folder;
    const std::string old = Rating_Scale_Bytes(Fixture_Rating_Scale());
    const std::string path = folder.Write("locked.trs", old);
    // Making the file read-only makes the write fail, and the old bytes must then still be there.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_THROW(Save_Rating_Scale(Odd_Scale(), path), FileError);
    EXPECT_EQ(TempFolder::Read(path), old);
}

} // namespace
} // namespace grv
