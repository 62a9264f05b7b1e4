/*
 * Checks RomImage, a byte buffer whose reads and writes throw ImageError for any range outside it,
 * and ImagePatch, a list of named writes and protected regions. Apply puts a patch into an image
 * only when every write fits and no write overlaps another write or a protected region.
 * Apply_Undoable returns a patch of the bytes it replaced, so applying that patch restores the
 * image. Load and Save go through whole files; Save_If_Unchanged overwrites a file only while it
 * still holds the bytes the image was loaded with or last given by Refill, and Check_Writable
 * refuses paths an export could not replace. TempFolder gives each file test a fresh folder that
 * it removes afterwards.
 */
#include "image/rom_image.h"

#include "documents/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace grv {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system temp directory, made when constructed and removed with
// everything in it when destroyed.
class TempFolder
{
  public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "grv-rom-XXXXXX").string();
        // mkdtemp fills in the XXXXXX of pattern's own buffer and returns it, so the folder is
        // made and named in one step.
        Path = mkdtemp(pattern.data());
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // Gives the owner every permission back first, since a test may leave the folder at 0555
        // and remove_all could not then delete its entries; the error codes keep the destructor
        // from throwing.
        fs::permissions(Path, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(Path, ignored);
    }
    std::string File(const std::string& name, const std::string& bytes) const
    {
        const std::string path = Path + "/" + name;
        // The temporary stream is flushed and closed at the end of the statement, so the file
        // holds the bytes before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Path;
};

TEST(RomImage, ReadsAndWritesInsideTheImage)
{
    RomImage image(std::string("\x01\x02\x03\x04", 4));
    EXPECT_EQ(image.Size(), 4u);
    EXPECT_EQ(image.Byte(3), 4);
    EXPECT_EQ(image.Read(1, 2), "\x02\x03");
    // Offset 4 equals the size: a zero-length read at the very end is allowed and gives an empty
    // string.
    EXPECT_EQ(image.Read(4, 0), "");
    // Little-endian: the low byte 0x02 comes from offset 1 and the high byte 0x03 from offset 2.
    EXPECT_EQ(image.Read_Word_Le(1), 0x0302);
    image.Write(2, "\xAA\xBB");
    image.Write_Byte(0, 0x7F);
    image.Write_Word_Le(1, 0x1234);
    // Traced: 01 02 03 04, then AA BB at 2 gives 01 02 AA BB, then 7F at 0 gives 7F 02 AA BB, then
    // 0x1234 stored low byte first at 1 gives 7F 34 12 BB.
    EXPECT_EQ(image.Bytes(), std::string("\x7F\x34\x12\xBB", 4));
}

TEST(RomImage, BigEndianWordsReadAndPatchHighByteFirst)
{
    RomImage image(std::string("\x01\x02\x03\x04\x05", 5));
    EXPECT_EQ(image.Read_Word_Be(1), 0x0203);
    EXPECT_EQ(image.Read_Long_Be(1), 0x02030405u);
    // A word at 4 would need offset 5 of a five-byte image, and a long word at 2 would need
    // offsets 2 to 5.
    EXPECT_THROW(image.Read_Word_Be(4), ImageError);
    EXPECT_THROW(image.Read_Long_Be(2), ImageError);

    RomImage patched(std::string(6, '.'));
    ImagePatch patch;
    patch.Write_Word_Be(0, 0xA1B2, "a word");
    patch.Write_Long_Be(2, 0xC3D4E5F6, "a long word");
    patched.Apply(patch);
    // High bytes first: A1 B2 land at 0 and 1, and C3 D4 E5 F6 at 2 to 5, filling all six bytes.
    EXPECT_EQ(patched.Bytes(), "\xA1\xB2\xC3\xD4\xE5\xF6");
}

TEST(RomImage, AnythingOutsideTheImageIsAnImageError)
{
    RomImage image(std::string(8, 'x'));
    const std::string before = image.Bytes();
    EXPECT_THROW(image.Byte(8), ImageError);
    EXPECT_THROW(image.Read(7, 2), ImageError);
    // Unlike Read(4, 0) above, an offset past the end is refused even for zero bytes.
    EXPECT_THROW(image.Read(9, 0), ImageError);
    // These lengths and offsets make offset plus length wrap past the top of size_t; the read must
    // still be refused rather than taken as a small end.
    EXPECT_THROW(image.Read(1, static_cast<std::size_t>(-1)), ImageError);
    EXPECT_THROW(image.Read(static_cast<std::size_t>(-1), 2), ImageError);
    EXPECT_THROW(image.Read_Word_Le(7), ImageError);
    EXPECT_THROW(image.Write(6, "abc"), ImageError);
    EXPECT_THROW(image.Write_Byte(8, 0), ImageError);
    EXPECT_THROW(image.Write_Word_Le(7, 0), ImageError);
    EXPECT_EQ(image.Bytes(), before); // a refused write changes nothing

    try {
        image.Read(6, 4);
        FAIL();
    } catch (const ImageError& error) {
        // Of offset 6, length 4, end 10 and size 8, only the size is 8, so the message is expected
        // to give the image's size in hex.
        EXPECT_NE(std::string(error.what()).find("0x8"), std::string::npos) << error.what();
    }
}

TEST(RomImage, APatchIsAppliedWholeOrNotAtAll)
{
    RomImage image(std::string(6, '.'));
    ImagePatch patch;
    patch.Write(0, "abc", "the first text");
    patch.Write(3, "", "an empty text"); // takes no byte, so it meets nothing
    patch.Write_Word_Le(4, 0x3412, "a word");
    image.Apply(patch);
    // The empty text at 3 leaves the dot there, and the word goes in low byte first.
    EXPECT_EQ(image.Bytes(), "abc.\x12\x34");

    ImagePatch outside;
    outside.Write(0, "zz", "the first text");
    outside.Write(5, "zz", "the last text");
    // The first write fits, yet the second reaches offset 6 of a six-byte image, so neither lands;
    // Apply_Undoable refuses the same patch before changing anything.
    EXPECT_THROW(image.Apply(outside), ImageError);
    EXPECT_THROW(image.Apply_Undoable(outside), ImageError);
    EXPECT_EQ(image.Bytes(), "abc.\x12\x34");
    // An empty patch applies without error and changes nothing.
    image.Apply(ImagePatch{});
    EXPECT_EQ(image.Bytes(), "abc.\x12\x34");
}

TEST(RomImage, AnUndoablePatchGivesBackWhatItReplaced)
{
    RomImage image(std::string("abcdefgh"));
    ImagePatch patch;
    // The writes are given out of offset order; the undo patch must still restore each one's old
    // bytes.
    patch.Write(6, "XY", "the end");
    patch.Write(1, "123", "the middle");
    // Applying undo is expected to put back gh at 6 and bcd at 1.
    const ImagePatch undo = image.Apply_Undoable(patch);
    EXPECT_EQ(image.Bytes(), "a123efXY");
    image.Apply(undo);
    EXPECT_EQ(image.Bytes(), "abcdefgh");
}

// Writes that share a byte, or reach a region kept for reading, are refused
// naming both, and nothing is written.
TEST(RomImage, APatchThatWouldWriteOverItselfOrAProtectedRegionIsRefused)
{
    // One patch: its writes in the order they are added, its protected regions, and the refusal
    // text expected in the error.
    struct Case
    {
        const char* Label;
        std::vector<ImagePatch::Change> Writes;
        std::vector<ImagePatch::Region> Protected;
        const char* Refusal; // empty: accepted
    };
    // Two ranges meet only if they share a byte, so 0 to 2 and 2 to 4 merely touch. The refusal
    // names the later write first and the earlier one second. In the third-write case only the
    // B-over-A clash is expected in the message, though C at 5 also lies inside A.
    const std::vector<Case> cases = {
        {"side by side", {{0, "ab", "A"}, {2, "cd", "B"}}, {{4, 2, "P"}}, ""},
        {"one byte shared", {{0, "abc", "A"}, {2, "de", "B"}}, {}, "B would be written over A"},
        {"the earlier inside the later",
         {{3, "x", "A"}, {1, "yyyy", "B"}},
         {},
         "B would be written over A"},
        {"met by a third after a long first",
         {{0, "aaaaaa", "A"}, {2, "b", "B"}, {5, "c", "C"}},
         {},
         "B would be written over A"},
        {"the same place twice", {{1, "ab", "A"}, {1, "ab", "B"}}, {}, "B would be written over A"},
        {"into a protected region",
         {{0, "ab", "A"}, {3, "cd", "B"}},
         {{4, 1, "P"}},
         "B would be written over P"},
        {"an empty write in a protected region", {{4, "", "A"}}, {{4, 1, "P"}}, ""},
    };
    // Each case starts from an eight-byte image of dots.
    for (const Case& c : cases) {
        RomImage image(std::string(8, '.'));
        ImagePatch patch;
        for (const ImagePatch::Change& w : c.Writes)
            patch.Write(w.Offset, w.Bytes, w.What);
        for (const ImagePatch::Region& r : c.Protected)
            patch.Protect(r.Offset, r.Length, r.What);
        // An empty Refusal marks a case Apply must accept; such cases do not check the bytes
        // afterwards.
        if (std::string(c.Refusal).empty()) {
            EXPECT_NO_THROW(image.Apply(patch)) << c.Label;
            continue;
        }
        try {
            image.Apply(patch);
            ADD_FAILURE() << c.Label << ": not refused";
        } catch (const ImageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Refusal), std::string::npos)
                << c.Label << ": " << error.what();
        }
        // A refused patch must leave all eight dots, even where its earlier writes would fit.
        EXPECT_EQ(image.Bytes(), std::string(8, '.')) << c.Label;
    }
}

TEST(RomImage, LoadAndSaveGoThroughTheWholeFile)
{
    TempFolder folder;
    const std::string bytes("\x00\x01NES\xFF", 6);
    const std::string path = folder.File("game.nes", bytes);
    RomImage image = RomImage::Load(path);
    EXPECT_EQ(image.Bytes(), bytes);
    image.Write_Byte(5, 0x42);
    // Save writes over the same path the image was loaded from.
    image.Save(path);
    EXPECT_EQ(Read_File_Bytes(path), std::string("\x00\x01NES\x42", 6));
    EXPECT_THROW(RomImage::Load(folder.Path + "/missing.nes"), ImageError);
    // A folder cannot be loaded as an image, any more than a missing file can.
    EXPECT_THROW(RomImage::Load(folder.Path), ImageError);
}

// base with bytes laid over it at offset.
std::string Changed(const std::string& base, std::size_t offset, const std::string& bytes)
{
    std::string file = base;
    // Replacing a count equal to bytes.size() keeps the length: Changed("abcd", 1, "XY") gives
    // "aXYd".
    file.replace(offset, bytes.size(), bytes);
    return file;
}

// base with one bit of the byte at offset turned.
std::string Flipped(const std::string& base, std::size_t offset)
{
    // XOR with 1 turns the lowest bit, so the result differs from base at offset and nowhere else.
    return Changed(base, offset, std::string(1, static_cast<char>(base[offset] ^ 1)));
}

using FileCases = std::vector<std::pair<const char*, std::string>>;

// The image that make builds, saved over a file holding each case's bytes:
// only a file holding asLoaded is replaced; any other is refused as changed
// since it was read, and kept.
void Expect_Saved_Only_Over(const std::string& asLoaded, const std::function<RomImage()>& make,
                            const FileCases& cases)
{
    // Each case gets a new folder and a freshly built image, so no case sees another case's file
    // or state.
    for (const auto& [what, meanwhile] : cases) {
        SCOPED_TRACE(what);
        TempFolder folder;
        const std::string path = folder.File("game.bin", meanwhile);
        const RomImage image = make();
        if (meanwhile == asLoaded) {
            EXPECT_NO_THROW(image.Save_If_Unchanged(path));
            // EXPECT_TRUE on == keeps a failure from printing both files of some hundreds of
            // kilobytes.
            EXPECT_TRUE(Read_File_Bytes(path) == image.Bytes()) << "not saved";
        } else {
            try {
                image.Save_If_Unchanged(path);
                ADD_FAILURE() << "a changed file was overwritten";
            } catch (const ImageError& error) {
                // The refusal must name both the path and the reason.
                EXPECT_NE(std::string(error.what()).find(path), std::string::npos);
                EXPECT_NE(std::string(error.what()).find("changed since it was read"),
                          std::string::npos)
                    << error.what();
            }
            EXPECT_TRUE(Read_File_Bytes(path) == meanwhile) << "the file was not kept";
        }
    }
}

// An export writes the image back only while the file holds what it was
// loaded from, wherever a change lies: beside, inside or across the image's
// own changes, across chunk boundaries, and where changes overlap.
TEST(RomImage, SaveIfUnchangedComparesTheFileWithTheBytesAsLoaded)
{
    // 204800 bytes of i * 7 % 251, so neighbouring bytes always differ by 7 modulo 251.
    std::string loaded(200 * 1024, '\0');
    for (std::size_t i = 0; i < loaded.size(); ++i)
        loaded[i] = static_cast<char>(i * 7 % 251);
    const auto patched = [&] {
        RomImage image(loaded);
        ImagePatch patch;
        patch.Write(100, "abc", "a short text");
        // 12 bytes from 65530 end at 65542, across the 65536 boundary.
        patch.Write(65530, std::string(12, 'X'), "a text across a chunk's end");
        // 71680 bytes from 70000 end at 141680, so this write also crosses 131072.
        patch.Write(70000, std::string(70 * 1024, 'L'), "a stream longer than a chunk");
        image.Apply_Undoable(patch);
        image.Write(101, "ZZ"); // over the short text, after it
        ImagePatch undone;
        undone.Write(150000, "q", "a change taken back");
        // The q is written and then undone, so the image holds the loaded byte at 150000 again.
        image.Apply(image.Apply_Undoable(undone));
        // The last byte, offset 204799, is written as well.
        image.Write_Byte(loaded.size() - 1, 0);
        return image;
    };
    // Every case but the first differs from loaded and must be refused, even where it matches a
    // state the image passed through: abc at 100 is what the first write put there before ZZ
    // covered 101 and 102, b at 101 is that write's middle byte, and q at 150000 is the undone
    // change.
    Expect_Saved_Only_Over(
        loaded, patched,
        {
            {"unchanged", loaded},
            {"a byte beside every change", Flipped(loaded, 30000)},
            {"the file already holds a change", Changed(loaded, 100, "abc")},
            {"the byte between two changes of one place", Changed(loaded, 101, "b")},
            {"a byte across a chunk's end", Flipped(loaded, 65537)},
            {"a byte of the long change in its second chunk", Flipped(loaded, 140000)},
            {"a change taken back", Changed(loaded, 150000, "q")},
            {"the last byte", Flipped(loaded, loaded.size() - 1)},
            {"grown", loaded + "x"},
            {"cut", loaded.substr(0, loaded.size() - 1)},
        });
}

// An image given fresh contents is checked against those alone: what the
// writes before them replaced is forgotten, and the writes after them are
// checked as any others.
TEST(RomImage, SaveIfUnchangedAfterARefillComparesWithTheFreshContents)
{
    const std::size_t size = 200 * 1024;
    std::string first(size, '\0');
    std::string fresh(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        first[i] = static_cast<char>(i * 7 % 251);
        fresh[i] = static_cast<char>(i * 7 % 251 + 1); // differs from first at every byte
    }
    const auto early = [&] {
        RomImage image(first);
        image.Write(500, "early");
        ImagePatch patch;
        patch.Write(65530, std::string(12, 'E'), "an early text across a chunk's end");
        image.Apply_Undoable(patch);
        image.Write_Byte(size - 1, 0);
        return image;
    };
    // early is called again here, so this image is the one refilled holds just before Refill.
    const std::string beforeRefill = early().Bytes();
    const auto refilled = [&] {
        RomImage image = early();
        // From here on, fresh is both the image's contents and what Save_If_Unchanged compares the
        // file with.
        image.Refill(fresh);
        ImagePatch later;
        later.Write(100, "abc", "a later text");
        // 8 bytes from 131068 end at 131076, across 131072.
        later.Write(131068, std::string(8, 'L'), "a later text across a chunk's end");
        image.Apply_Undoable(later);
        image.Write(101, "ZZ");
        return image;
    };
    // The fresh contents with what the early writes replaced put back in
    // [from, to).
    const auto putBack = [&](std::size_t from, std::size_t to) {
        std::string file = fresh;
        for (const auto& [offset, length] :
             {std::pair<std::size_t, std::size_t>{500, 5}, {65530, 12}, {size - 1, 1}})
            for (std::size_t i = std::max(offset, from); i < std::min(offset + length, to); ++i)
                file[i] = first[i];
        return file;
    };
    // Only the fresh contents are accepted: the first contents, the image just before the refill
    // and any mix of first bytes where the early writes went are all refused as changed.
    Expect_Saved_Only_Over(
        fresh, refilled,
        {
            {"the fresh contents", fresh},
            {"the contents first made", first},
            {"the image as it stood before the refill", beforeRefill},
            {"every byte the early writes replaced, put back", putBack(0, size)},
            {"a byte an early write replaced, put back", putBack(502, 503)},
            {"a byte the early text replaced across a chunk's end, put back",
             putBack(65536, 65537)},
            {"the last byte as first made", putBack(size - 1, size)},
            {"a byte beside every later write", Flipped(fresh, 30000)},
            {"the file already holds a later write", Changed(fresh, 100, "abc")},
            {"a byte of a later write across a chunk's end", Flipped(fresh, 131072)},
        });
}

TEST(RomImage, CheckWritableRefusesWhatAnExportCouldNotReplace)
{
    TempFolder folder;
    const std::string path = folder.File("game.nes", "bytes");
    EXPECT_NO_THROW(Check_Writable(path));

    // An empty path, a missing file and a folder are each refused.
    EXPECT_THROW(Check_Writable(""), ImageError);
    EXPECT_THROW(Check_Writable(folder.Path + "/missing.nes"), ImageError);
    EXPECT_THROW(Check_Writable(folder.Path), ImageError);

    const std::string readOnly = folder.File("locked.nes", "bytes");
    ::chmod(readOnly.c_str(), 0444);
    try {
        Check_Writable(readOnly);
        FAIL() << "a read-only image was accepted";
    } catch (const ImageError& error) {
        EXPECT_NE(std::string(error.what()).find("read-only"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find(readOnly), std::string::npos);
    }
    // Saving refuses it too, and leaves it as it was.
    EXPECT_THROW(RomImage(std::string("other")).Save(readOnly), ImageError);
    ::chmod(readOnly.c_str(), 0644);
    EXPECT_EQ(Read_File_Bytes(readOnly), "bytes");

    // A link is judged by the file it names.
    const std::string link = folder.Path + "/link.nes";
    // symlink returns 0 on success; ASSERT stops the test if the link could not be made.
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    EXPECT_NO_THROW(Check_Writable(link));
}

TEST(RomImage, CheckWritableRefusesAFolderThatCannotTakeTheReplacement)
{
    // The superuser is not held back by folder permissions, so the refusal could not be seen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write into any folder";
    TempFolder folder;
    const std::string path = folder.File("game.nes", "bytes");
    ::chmod(folder.Path.c_str(), 0555);
    EXPECT_THROW(Check_Writable(path), ImageError);
    ::chmod(folder.Path.c_str(), 0755);
}

} // namespace
} // namespace grv
