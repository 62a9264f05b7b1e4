/*
 * Tests the file helpers against a real temporary folder: whole-file atomic writes, a write that
 * replaces a file only if it still holds what was read, bounded reads, and a check for regular
 * files. Each test makes its own TempFolder and sets up files, links, pipes, permission bits or a
 * file size limit with POSIX calls. It then checks the contents, the permission bits and the
 * folder listing. The listing check through Names_In shows that no temporary file survives a
 * write, whether it succeeds or fails. A test that changes the umask, the file size limit or the
 * SIGXFSZ handler restores it before its expectations run.
 */
#include "documents/file_io.h"

#include "core/documents/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grv {
namespace {

namespace fs = std::filesystem;

// Returns only the permission bits of path, because the 07777 mask drops the file-type bits so
// 0644 compares directly. A failed stat is reported as a test failure, and the zero-initialised
// info then yields 0.
mode_t Mode_Of(const std::string& path)
{
    struct stat info
    {
    };
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Names in the folder: a write must leave no temporary file behind.
std::vector<std::string> Names_In(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Root))
        names.push_back(entry.path().filename().string());
    // Sorted so that comparing with an expected vector does not depend on the order in which the
    // directory is listed.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WriteFileAtomically, CreatesAFileWithTheUsersDefaultPermissions)
{
    TempFolder folder;
    const std::string path = folder.Path("new.grv");
    // Setting the umask to 022 makes the expected 0644 independent of the runner's own umask; the
    // old mask is put back straight after the write.
    const mode_t mask = ::umask(022);
    // The length-3 constructor keeps the embedded NUL, so this checks that all 3 bytes are
    // written, not a C string cut at the NUL.
    Write_File_Atomically(path, std::string("a\0b", 3));
    ::umask(mask);
    EXPECT_EQ(TempFolder::Read(path), std::string("a\0b", 3));
    EXPECT_EQ(Mode_Of(path), 0644u);
    EXPECT_EQ(Names_In(folder), (std::vector<std::string>{"new.grv"}));
}

TEST(WriteFileAtomically, ReplacesTheWholeFileAndKeepsItsPermissions)
{
    TempFolder folder;
    const std::string path = folder.Write("old.grv", std::string(5000, 'o'));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // The old file holds 5000 bytes, so reading back exactly "short" proves the old tail was not
    // left behind.
    Write_File_Atomically(path, "short");
    EXPECT_EQ(TempFolder::Read(path), "short");
    EXPECT_EQ(Mode_Of(path), 0640u);
    // An empty write must give an empty file, not leave the previous "short".
    Write_File_Atomically(path, "");
    EXPECT_EQ(TempFolder::Read(path), "");
    EXPECT_EQ(Names_In(folder), (std::vector<std::string>{"old.grv"}));
}

TEST(ReplaceFileIfUnchanged, ReplacesOnlyAFileThatStillHoldsWhatWasRead)
{
    const std::string asRead = "0123456789";
    // The check the file must pass chunk by chunk: the bytes read at each offset.
    const auto replace = [&](const std::string& path) {
        // The checker gets chunks of the file as it is now, each with its offset. It compares each
        // chunk with the same bytes of asRead, so any differing byte makes it return false.
        Replace_File_If_Unchanged(path, "patched", asRead.size(),
                                  [&](std::size_t offset, std::string_view chunk) {
                                      return asRead.compare(offset, chunk.size(), chunk) == 0;
                                  });
    };
    // What another program does to the file between the read and the write;
    // nothing for the first case, and no file at all for the last.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"unchanged", asRead}, {"one byte changed", "0123456780"}, {"grown", "0123456789X"},
        {"cut", "012345678"},  {"emptied", std::string()},         {"deleted", std::nullopt},
    };
    // Each case starts from a fresh folder holding asRead, then applies what the other program
    // did.
    for (const auto& [what, meanwhile] : cases) {
        SCOPED_TRACE(what);
        TempFolder folder;
        const std::string path = folder.Write("game.nes", asRead);
        if (!meanwhile)
            fs::remove(path);
        else if (*meanwhile != asRead)
            folder.Write("game.nes", *meanwhile);

        // An optional compares equal to a string only when it holds one and the values match, so
        // only the "unchanged" case expects the replace to go through.
        if (meanwhile == asRead) {
            replace(path);
            EXPECT_EQ(TempFolder::Read(path), "patched");
        } else {
            // Every other case must throw FileChangedError, even growth by one byte or deletion.
            // The file must be left just as the other program left it, or left absent.
            EXPECT_THROW(replace(path), FileChangedError);
            EXPECT_EQ(fs::exists(path), meanwhile.has_value());
            if (meanwhile)
                EXPECT_EQ(TempFolder::Read(path), *meanwhile);
        }
        // No temporary file is left behind.
        const std::vector<std::string> names = Names_In(folder);
        // One name when the file exists, none when it was deleted; a leftover temporary file would
        // raise the count.
        EXPECT_EQ(names.size(), meanwhile ? 1u : 0u);
    }
}

TEST(WriteFileAtomically, FollowsSymbolicLinksToTheFileTheyName)
{
    TempFolder folder;
    fs::create_directory(folder.Path("real"));
    const std::string target = folder.Write("real/data.grv", "old");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    // The relative target "real/data.grv" resolves from the folder that holds the link. chain.grv
    // then goes through relative.grv to the real file.
    fs::create_symlink("real/data.grv", folder.Path("relative.grv"));
    fs::create_symlink(folder.Path("relative.grv"), folder.Path("chain.grv"));

    Write_File_Atomically(folder.Path("chain.grv"), "new");
    // Both links must still be links afterwards, so the write replaced the file they name, not the
    // links themselves, and it kept that file's 0600 mode.
    EXPECT_TRUE(fs::is_symlink(folder.Path("chain.grv")));
    EXPECT_TRUE(fs::is_symlink(folder.Path("relative.grv")));
    EXPECT_EQ(TempFolder::Read(target), "new");
    EXPECT_EQ(Mode_Of(target), 0600u);

    // A link to a file that does not exist yet creates that file.
    fs::create_symlink("real/later.grv", folder.Path("dangling.grv"));
    // The dangling link names real/later.grv, which the write must create while the link stays in
    // place.
    Write_File_Atomically(folder.Path("dangling.grv"), "made");
    EXPECT_EQ(TempFolder::Read(folder.Path("real/later.grv")), "made");
    EXPECT_TRUE(fs::is_symlink(folder.Path("dangling.grv")));
}

TEST(WriteFileAtomically, LinkLoopIsRefused)
{
    TempFolder folder;
    // a and b point at each other, so following links never ends; a FileError is expected, not a
    // hang.
    fs::create_symlink("b", folder.Path("a"));
    fs::create_symlink("a", folder.Path("b"));
    EXPECT_THROW(Write_File_Atomically(folder.Path("a"), "x"), FileError);
}

TEST(WriteFileAtomically, RefusalsLeaveTheOldFileIntact)
{
    TempFolder folder;
    const std::string readOnly = folder.Write("read-only.grv", "keep me");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    try {
        Write_File_Atomically(readOnly, "lost");
        ADD_FAILURE() << "a read-only file was written";
    } catch (const FileError& error) {
        // The error message must name the path it refused.
        EXPECT_NE(std::string(error.what()).find(readOnly), std::string::npos) << error.what();
    }
    EXPECT_EQ(TempFolder::Read(readOnly), "keep me");
    EXPECT_EQ(Mode_Of(readOnly), 0444u);

    fs::create_directory(folder.Path("folder"));
    // A directory, a named pipe, a path under a missing folder and an empty path are each refused,
    // and the directory and pipe stay as they were.
    EXPECT_THROW(Write_File_Atomically(folder.Path("folder"), "x"), FileError);
    EXPECT_TRUE(fs::is_directory(folder.Path("folder")));

    const std::string pipe = folder.Path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_THROW(Write_File_Atomically(pipe, "x"), FileError);
    EXPECT_TRUE(fs::is_fifo(pipe));

    EXPECT_THROW(Write_File_Atomically(folder.Path("missing/x.grv"), "x"), FileError);
    EXPECT_THROW(Write_File_Atomically("", "x"), FileError);
    // No temporary file is left by any of these refusals.
    EXPECT_EQ(Names_In(folder), (std::vector<std::string>{"folder", "pipe", "read-only.grv"}));
}

TEST(WriteFileAtomically, FailureToReplaceLeavesTheOldFileIntact)
{
    TempFolder folder;
    fs::create_directory(folder.Path("locked"));
    const std::string path = folder.Write("locked/data.grv", "old contents");
    // Removing write permission from the folder means no new entry can be made in it. A user
    // exempt from permission checks could still write, so the test is skipped for them.
    ASSERT_EQ(::chmod(folder.Path("locked").c_str(), 0555), 0);
    if (::access(folder.Path("locked").c_str(), W_OK) == 0)
        GTEST_SKIP() << "this user may write into any folder";
    EXPECT_THROW(Write_File_Atomically(path, "new contents"), FileError);
    EXPECT_EQ(TempFolder::Read(path), "old contents");
}

TEST(WriteFileAtomically, FailureWhileWritingLeavesTheOldFileIntact)
{
    TempFolder folder;
    const std::string path = folder.Write("data.grv", "old contents");
    // A file size limit makes the write fail part-way, for every user.
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 16;
    auto* const oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        Write_File_Atomically(path, std::string(4096, 'n'));
    } catch (const FileError&) {
        threw = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(threw);
    EXPECT_EQ(TempFolder::Read(path), "old contents");
    EXPECT_EQ(Names_In(folder), (std::vector<std::string>{"data.grv"}));
}

TEST(WriteFileAtomically, NameNearTheLengthLimitCanBeWritten)
{
    TempFolder folder;
    // The name is 254 bytes long, near the usual 255-byte limit on a single name, which leaves
    // little room for any name made by adding to it.
    const std::string path = folder.Path(std::string(250, 'n') + ".grv");
    Write_File_Atomically(path, "x");
    EXPECT_EQ(TempFolder::Read(path), "x");
}

TEST(ReadFileBytes, ReadsWholeFilesAndRefusesOthers)
{
    TempFolder folder;
    const std::string bytes(70000, '\x81');
    const std::string path = folder.Write("data.bin", bytes);
    EXPECT_EQ(Read_File_Bytes(path), bytes);
    // The second argument is a size limit: a file exactly at the limit is read, and a file one
    // byte over it is refused.
    EXPECT_EQ(Read_File_Bytes(path, bytes.size()), bytes);
    EXPECT_THROW(Read_File_Bytes(path, bytes.size() - 1), FileError);
    EXPECT_EQ(Read_File_Bytes(folder.Write("empty", "")), "");
    EXPECT_THROW(Read_File_Bytes(folder.Path("missing")), FileError);
    // The folder itself is not a file, so reading it must throw.
    EXPECT_THROW(Read_File_Bytes(folder.Root), FileError);
    // A named pipe without a writer must not keep the program waiting.
    const std::string pipe = folder.Path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Both readers must throw at once on a pipe that has no writer.
    EXPECT_THROW(Read_File_Bytes(pipe), FileError);
    EXPECT_THROW(Read_File_Start(pipe, 4), FileError);
}

TEST(ReadFileStart, ReadsNoMoreThanAsked)
{
    TempFolder folder;
    const std::string path = folder.Write("scale.trs", std::string(100000, 'a') + "b");
    // Only the first 264 of the 100001 bytes are read. A count of 0 gives an empty string, and a
    // count above the file size returns the whole file.
    EXPECT_EQ(Read_File_Start(path, 264), std::string(264, 'a'));
    EXPECT_EQ(Read_File_Start(path, 0), "");
    EXPECT_EQ(Read_File_Start(path, 1u << 20).size(), 100001u);
    EXPECT_THROW(Read_File_Start(folder.Path("missing"), 4), FileError);
}

TEST(FileExists, OnlyRegularFilesExist)
{
    TempFolder folder;
    const std::string file = folder.Write("data.grv", "x");
    fs::create_directory(folder.Path("folder"));
    fs::create_symlink("data.grv", folder.Path("link.grv"));
    fs::create_symlink("gone.grv", folder.Path("dangling.grv"));
    ASSERT_EQ(::mkfifo(folder.Path("pipe").c_str(), 0600), 0);
    // A link to a regular file counts as existing; a dangling link, a directory, a pipe, a missing
    // name and an empty path do not.
    EXPECT_TRUE(File_Exists(file));
    EXPECT_TRUE(File_Exists(folder.Path("link.grv")));
    EXPECT_FALSE(File_Exists(folder.Path("dangling.grv")));
    EXPECT_FALSE(File_Exists(folder.Path("folder")));
    EXPECT_FALSE(File_Exists(folder.Path("pipe")));
    EXPECT_FALSE(File_Exists(folder.Path("missing.grv")));
    EXPECT_FALSE(File_Exists(""));
}

} // namespace
} // namespace grv
