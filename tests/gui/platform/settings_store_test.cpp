#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace grv {
namespace {

// The whole file, or nothing when there is none.
std::optional<QByteArray> File_Bytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool Put_File(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The lock a copy of the program leaves when it dies while writing: QLockFile's
// own contents, naming a process that has ended.
bool Put_Stale_Lock(const QString& lockPath)
{
    QLockFile live(lockPath);
    if (!live.tryLock(0))
        return false;
    QByteArray contents = *File_Bytes(lockPath);
    live.unlock();

    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    if (child < 0 || ::waitpid(child, nullptr, 0) != child)
        return false;
    contents = QByteArray::number(child) + contents.mid(contents.indexOf('\n'));
    return Put_File(lockPath, contents);
}

// A folder in which no entry may be made or removed. The superuser ignores
// the permission bits, so for them the folder is made immutable instead.
class ReadOnlyFolder
{
  public:
    explicit ReadOnlyFolder(const QString& path) : Path(path.toStdString())
    {
        ::chmod(Path.c_str(), 0555);
        if (!Can_Create_In()) {
            Made = true;
            return;
        }
        Made = Set_Immutable(true) && !Can_Create_In();
    }
    ~ReadOnlyFolder()
    {
        Set_Immutable(false);
        ::chmod(Path.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Made = false;

  private:
    bool Can_Create_In() const
    {
        QFile probe(QString::fromStdString(Path + "/probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.remove();
        return true;
    }
    bool Set_Immutable(bool on) const
    {
        const int fd = ::open(Path.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    std::string Path;
};

TEST(QtSettingsStore, TwoStoresOnOneFileSeeEachOthersWrites)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ini = folder.filePath(QStringLiteral("store.ini"));
    QtSettingsStore first(ini);
    QtSettingsStore second(ini);

    EXPECT_EQ(first.Read_Value("recent", "0"), "");
    second.Write_Value("recent", "0", "/home/ann/a.grv");
    EXPECT_EQ(first.Read_Value("recent", "0"), "/home/ann/a.grv");
    first.Write_Value("recent", "0", "/home/ann/b.grv");
    first.Write_Value("recent", "1", "/home/ann/a.grv");
    EXPECT_EQ(second.Read_Value("recent", "0"), "/home/ann/b.grv");
    EXPECT_EQ(second.Read_Value("recent", "1"), "/home/ann/a.grv");
    EXPECT_EQ(second.Read_Value("recent", "2"), "");
    EXPECT_EQ(second.Read_Value("other", "0"), "");
}

TEST(QtSettingsStore, AChangeMadeOutsideTheProgramShowsAtTheNextRead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ini = folder.filePath(QStringLiteral("store.ini"));
    QtSettingsStore store(ini);
    store.Write_Value("recent", "0", "/home/ann/a.grv");
    ASSERT_EQ(store.Read_Value("recent", "0"), "/home/ann/a.grv");

    // Another running copy, or the user, rewrites the file behind our back.
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[recent]\n0=/home/ann/elsewhere/b.grv\n1=/home/ann/a.grv\n");
    file.close();

    EXPECT_EQ(store.Read_Value("recent", "0"), "/home/ann/elsewhere/b.grv");
    EXPECT_EQ(store.Read_Value("recent", "1"), "/home/ann/a.grv");
}

TEST(QtSettingsStore, ValuesAreUtf8PathsUnderTheSectionGroup)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ini = folder.filePath(QStringLiteral("store.ini"));
    const std::string path = "/home/ann/R\xC3\xB8ster & co/\xE4\xB8\xAD=1;x.grv";
    QtSettingsStore(ini).Write_Value("recent", "3", path);
    EXPECT_EQ(QtSettingsStore(ini).Read_Value("recent", "3"), path);
    EXPECT_EQ(QtSettingsStore(ini).Read_Value("recent", "0"), "");

    QSettings raw(ini, QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("recent/3")).toString(), QString::fromUtf8(path.c_str()));

    QtSettingsStore(ini).Write_Value("recent", "3", "");
    EXPECT_EQ(QtSettingsStore(ini).Read_Value("recent", "3"), "");
}

TEST(QtSettingsStore, TheUsersStoreBelongsToTheProgram)
{
    // Point the per-user store at a folder of the test's own.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QtSettingsStore store;
    store.Write_Value("recent", "0", "/home/ann/a.grv");
    EXPECT_EQ(QtSettingsStore().Read_Value("recent", "0"), "/home/ann/a.grv");

    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("GRVkit99"),
                  QStringLiteral("GRVkit99"));
    EXPECT_TRUE(raw.fileName().startsWith(folder.path())) << raw.fileName().toStdString();
    EXPECT_TRUE(QFile::exists(raw.fileName()));
    EXPECT_EQ(raw.value(QStringLiteral("recent/0")).toString(), QStringLiteral("/home/ann/a.grv"));
}

// Ways the store's lock can be taken for good, so that QSettings, left to
// itself, would wait on it without end.
struct BlockedLock
{
    const char* Name;
    bool StoreExists;
    bool ReadOnly; // the store's folder may not be changed
    std::function<bool(const QString& lockPath)> Block;
};

class QtSettingsStoreBlocked : public ::testing::TestWithParam<BlockedLock>
{
};

TEST_P(QtSettingsStoreBlocked, ReadsAndWritesReturnAndLeaveTheStoreAsItWas)
{
    const BlockedLock& blocked = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ini = folder.filePath(QStringLiteral("store.ini"));
    const QString lockPath = ini + QStringLiteral(".lock");
    const QByteArray before = "[recent]\n0=/home/ann/a.grv\n1=/home/ann/b.grv\n";
    if (blocked.StoreExists) {
        ASSERT_TRUE(Put_File(ini, before));
    }
    ASSERT_TRUE(blocked.Block(lockPath));
    std::optional<ReadOnlyFolder> readOnly;
    if (blocked.ReadOnly) {
        readOnly.emplace(folder.path());
        if (!readOnly->Made)
            GTEST_SKIP() << "this user may change any folder, and none can be made immutable";
    }
    const std::string first = blocked.StoreExists ? "/home/ann/a.grv" : "";

    QtSettingsStore store(ini);
    EXPECT_EQ(store.Read_Value("recent", "0"), first);
    store.Write_Value("recent", "0", "/home/ann/new.grv");
    store.Write_Value("recent", "3", "/home/ann/new.grv");
    EXPECT_EQ(File_Bytes(ini), blocked.StoreExists ? std::optional(before) : std::nullopt);
    // Nothing of the lost writes shows, in this store or in a fresh one.
    EXPECT_EQ(store.Read_Value("recent", "0"), first);
    EXPECT_EQ(store.Read_Value("recent", "3"), "");
    EXPECT_EQ(QtSettingsStore(ini).Read_Value("recent", "0"), first);
    EXPECT_TRUE(QFileInfo::exists(lockPath));
}

bool Make_Folder(const QString& path)
{
    return QDir().mkdir(path);
}

INSTANTIATE_TEST_SUITE_P(
    Lock, QtSettingsStoreBlocked,
    ::testing::Values(BlockedLock{"FolderAtTheLockPath", true, false, Make_Folder},
                      BlockedLock{"FolderAtTheLockPathOfANewStore", false, false, Make_Folder},
                      BlockedLock{"StaleLockInAReadOnlyFolder", true, true, Put_Stale_Lock}),
    [](const ::testing::TestParamInfo<BlockedLock>& info) { return info.param.Name; });

TEST(QtSettingsStore, AStaleLockInAWritableFolderIsClearedAndTheWriteMade)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ini = folder.filePath(QStringLiteral("store.ini"));
    ASSERT_TRUE(Put_File(ini, "[recent]\n0=/home/ann/a.grv\n"));
    ASSERT_TRUE(Put_Stale_Lock(ini + QStringLiteral(".lock")));

    QtSettingsStore store(ini);
    store.Write_Value("recent", "0", "/home/ann/new.grv");
    EXPECT_EQ(store.Read_Value("recent", "0"), "/home/ann/new.grv");
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("recent/0")).toString(),
              QStringLiteral("/home/ann/new.grv"));
    EXPECT_FALSE(QFileInfo::exists(ini + QStringLiteral(".lock")));
}

TEST(QtSettingsStore, ALockHeldBrieflyByAnotherCopyIsWaitedForAndTheWriteMade)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ini = folder.filePath(QStringLiteral("store.ini"));
    ASSERT_TRUE(Put_File(ini, "[recent]\n0=/home/ann/a.grv\n"));

    // Another copy is writing the store; it lets go well within our wait.
    QLockFile other(ini + QStringLiteral(".lock"));
    ASSERT_TRUE(other.tryLock(0));
    std::atomic<bool> released = false;
    std::thread otherCopy([&] {
        std::this_thread::sleep_for(StoreLockWait / 10);
        released = true;
        other.unlock();
    });
    QtSettingsStore store(ini);
    store.Write_Value("recent", "0", "/home/ann/new.grv");
    const bool waited = released;
    otherCopy.join();

    EXPECT_TRUE(waited) << "the write went ahead while the other copy held the lock";
    EXPECT_EQ(store.Read_Value("recent", "0"), "/home/ann/new.grv");
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("recent/0")).toString(),
              QStringLiteral("/home/ann/new.grv"));
}

} // namespace
} // namespace grv
