#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <array>
#include <atomic>
#include <chrono>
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

// A change of one value.
void Set_Value(SettingsStore& store, const std::string& section, const std::string& key,
               const std::string& value)
{
    store.Change_Values(section, {key},
                        [&](std::vector<std::string>& values) { values.at(0) = value; });
}

TEST(QtSettingsStore, TwoStoresOnOneFileSeeEachOthersWrites)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ini = folder.filePath(QStringLiteral("store.ini"));
    QtSettingsStore first(ini);
    QtSettingsStore second(ini);

    EXPECT_EQ(first.Read_Value("recent", "0"), "");
    Set_Value(second, "recent", "0", "/home/ann/a.grv");
    EXPECT_EQ(first.Read_Value("recent", "0"), "/home/ann/a.grv");
    Set_Value(first, "recent", "0", "/home/ann/b.grv");
    Set_Value(first, "recent", "1", "/home/ann/a.grv");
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
    Set_Value(store, "recent", "0", "/home/ann/a.grv");
    ASSERT_EQ(store.Read_Value("recent", "0"), "/home/ann/a.grv");

    // Another running copy, or the user, rewrites the file behind our back.
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[recent]\n0=/home/ann/elsewhere/b.grv\n1=/home/ann/a.grv\n");
    file.close();

    EXPECT_EQ(store.Read_Value("recent", "0"), "/home/ann/elsewhere/b.grv");
    EXPECT_EQ(store.Read_Value("recent", "1"), "/home/ann/a.grv");
}

// QSettings takes a file it has read as unchanged while its size and its
// time, to the millisecond, stay; changes come faster than that here, and
// two lists of the same length make files of the same size.
TEST(QtSettingsStore, AChangeWithinTheMillisecondOfTheLastShowsAtTheNextRead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ini = folder.filePath(QStringLiteral("store.ini"));
    QtSettingsStore store(ini);
    for (const char* path :
         {"/home/ann/d.grv", "/home/ann/c.grv", "/home/ann/b.grv", "/home/ann/a.grv"})
        Add_Recent_File(store, path);
    for (int round = 0; round < 200; ++round) {
        const std::string second = Recent_File(store, 1);
        Add_Recent_File(store, second);
        ASSERT_EQ(Recent_File(store, 0), second) << "round " << round;
    }
}

TEST(QtSettingsStore, ValuesAreUtf8PathsUnderTheSectionGroup)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ini = folder.filePath(QStringLiteral("store.ini"));
    const std::string path = "/home/ann/R\xC3\xB8ster & co/\xE4\xB8\xAD=1;x.grv";
    QtSettingsStore writer(ini);
    Set_Value(writer, "recent", "3", path);
    EXPECT_EQ(QtSettingsStore(ini).Read_Value("recent", "3"), path);
    EXPECT_EQ(QtSettingsStore(ini).Read_Value("recent", "0"), "");

    QSettings raw(ini, QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("recent/3")).toString(), QString::fromUtf8(path.c_str()));

    Set_Value(writer, "recent", "3", "");
    EXPECT_EQ(QtSettingsStore(ini).Read_Value("recent", "3"), "");
}

TEST(QtSettingsStore, AChangeReadsTheValuesInTheKeysOrderAndWritesThemAll)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ini = folder.filePath(QStringLiteral("store.ini"));
    ASSERT_TRUE(Put_File(ini, "[recent]\n0=/home/ann/a.grv\n2=/home/ann/c.grv\n9=kept\n"
                              "[other]\n0=/home/ann/other.grv\n"));

    QtSettingsStore store(ini);
    std::vector<std::string> seen;
    store.Change_Values("recent", {"2", "1", "0"}, [&](std::vector<std::string>& values) {
        seen = values;
        values = {"/home/ann/z.grv", "/home/ann/y.grv", ""};
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"/home/ann/c.grv", "", "/home/ann/a.grv"}));

    QtSettingsStore fresh(ini);
    EXPECT_EQ(fresh.Read_Value("recent", "2"), "/home/ann/z.grv");
    EXPECT_EQ(fresh.Read_Value("recent", "1"), "/home/ann/y.grv");
    EXPECT_EQ(fresh.Read_Value("recent", "0"), "");
    EXPECT_EQ(fresh.Read_Value("recent", "9"), "kept");
    EXPECT_EQ(fresh.Read_Value("other", "0"), "/home/ann/other.grv");
    QSettings raw(ini, QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("recent/2")).toString(), QStringLiteral("/home/ann/z.grv"));
    EXPECT_EQ(raw.value(QStringLiteral("recent/1")).toString(), QStringLiteral("/home/ann/y.grv"));
}

TEST(QtSettingsStore, TheUsersStoreBelongsToTheProgram)
{
    // Point the per-user store at a folder of the test's own.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QtSettingsStore store;
    Set_Value(store, "recent", "0", "/home/ann/a.grv");
    EXPECT_EQ(QtSettingsStore().Read_Value("recent", "0"), "/home/ann/a.grv");

    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("GRVkit99"),
                  QStringLiteral("GRVkit99"));
    EXPECT_TRUE(raw.fileName().startsWith(folder.path())) << raw.fileName().toStdString();
    EXPECT_TRUE(QFile::exists(raw.fileName()));
    EXPECT_EQ(raw.value(QStringLiteral("recent/0")).toString(), QStringLiteral("/home/ann/a.grv"));
}

using List = std::array<std::string, RecentFileCount>;

// The list as a fresh store reads it.
List Recent_List(const QString& ini)
{
    QtSettingsStore store(ini);
    List list;
    for (int i = 0; i < RecentFileCount; ++i)
        list[static_cast<std::size_t>(i)] = Recent_File(store, i);
    return list;
}

// The list as the file holds it, read without QSettings, so that a change
// left pending in this process's QSettings cannot pass for one written.
List Recent_List_In_File(const QString& ini)
{
    List list;
    bool inRecent = false;
    for (const QByteArray& line : File_Bytes(ini).value_or(QByteArray()).split('\n')) {
        if (line.startsWith('['))
            inRecent = line == "[recent]";
        const qsizetype equals = line.indexOf('=');
        if (!inRecent || equals < 0)
            continue;
        const int index = line.left(equals).toInt();
        if (index >= 0 && index < RecentFileCount)
            list[static_cast<std::size_t>(index)] = line.mid(equals + 1).toStdString();
    }
    return list;
}

QByteArray Store_Text(const List& list)
{
    QByteArray text = "[recent]\n";
    for (int i = 0; i < RecentFileCount; ++i)
        text += QByteArray::number(i) + "=" + list[static_cast<std::size_t>(i)].c_str() + "\n";
    return text;
}

std::string Describe(const List& list)
{
    std::string text;
    for (const std::string& entry : list)
        text += "[" + entry + "] ";
    return text;
}

// One change of the list, and the list the whole change makes of Before.
struct ListChange
{
    const char* Name;
    void (*Run)(SettingsStore& store);
    List After;
};

void PrintTo(const ListChange& change, std::ostream* os)
{
    *os << change.Name;
}

const List Before = {"/home/ann/d.grv", "/home/ann/c.grv", "/home/ann/b.grv", "/home/ann/a.grv"};

const ListChange Changes[] = {
    {"Add",
     [](SettingsStore& store) { Add_Recent_File(store, "/home/ann/e.grv"); },
     {"/home/ann/e.grv", "/home/ann/d.grv", "/home/ann/c.grv", "/home/ann/b.grv"}},
    {"Remove",
     [](SettingsStore& store) { Remove_Recent_File(store, 0); },
     {"/home/ann/c.grv", "/home/ann/b.grv", "/home/ann/a.grv", ""}},
};

// Ways the store's lock can be taken for good, so that QSettings, left to
// itself, would wait on it without end.
struct BlockedLock
{
    const char* Name;
    bool StoreExists;
    bool ReadOnly; // the store's folder may not be changed
    std::function<bool(const QString& lockPath)> Block;
};

void PrintTo(const BlockedLock& blocked, std::ostream* os)
{
    *os << blocked.Name;
}

class QtSettingsStoreBlocked : public ::testing::TestWithParam<BlockedLock>
{
  protected:
    void SetUp() override
    {
        const BlockedLock& blocked = GetParam();
        ASSERT_TRUE(Folder.isValid());
        if (blocked.StoreExists) {
            ASSERT_TRUE(Put_File(Ini, BeforeBytes));
        }
        ASSERT_TRUE(blocked.Block(LockPath));
        if (blocked.ReadOnly) {
            ReadOnly.emplace(Folder.path());
            if (!ReadOnly->Made)
                GTEST_SKIP() << "this user may change any folder, and none can be made immutable";
        }
        if (blocked.StoreExists)
            BeforeList = {"/home/ann/a.grv", "/home/ann/b.grv", "", ""};
    }

    void Expect_Store_As_It_Was()
    {
        EXPECT_EQ(File_Bytes(Ini),
                  GetParam().StoreExists ? std::optional(BeforeBytes) : std::nullopt);
        EXPECT_TRUE(QFileInfo::exists(LockPath));
    }

    QTemporaryDir Folder;
    const QString Ini = Folder.filePath(QStringLiteral("store.ini"));
    const QString LockPath = Ini + QStringLiteral(".lock");
    const QByteArray BeforeBytes = "[recent]\n0=/home/ann/a.grv\n1=/home/ann/b.grv\n";
    List BeforeList;
    std::optional<ReadOnlyFolder> ReadOnly;
};

TEST_P(QtSettingsStoreBlocked, ReadsAndWritesReturnAndLeaveTheStoreAsItWas)
{
    const std::string first = GetParam().StoreExists ? "/home/ann/a.grv" : "";
    QtSettingsStore store(Ini);
    EXPECT_EQ(store.Read_Value("recent", "0"), first);
    store.Change_Values("recent", {"0", "3"}, [](std::vector<std::string>& values) {
        values = {"/home/ann/new.grv", "/home/ann/new.grv"};
    });
    Expect_Store_As_It_Was();
    // Nothing of the lost writes shows, in this store or in a fresh one.
    EXPECT_EQ(store.Read_Value("recent", "0"), first);
    EXPECT_EQ(store.Read_Value("recent", "3"), "");
    EXPECT_EQ(QtSettingsStore(Ini).Read_Value("recent", "0"), first);
}

TEST_P(QtSettingsStoreBlocked, AnAddAndARemovalEachWaitOnceAndLeaveTheListAsItWas)
{
    QtSettingsStore store(Ini);
    for (const ListChange& change : Changes) {
        const auto start = std::chrono::steady_clock::now();
        change.Run(store);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // One wait for the lock, not one for every entry: four entries
        // written one by one wait at least four times the bound, and a busy
        // machine still leaves one wait well below that.
        EXPECT_LT(elapsed, 4 * StoreLockWait) << change.Name;
        EXPECT_EQ(Recent_List(Ini), BeforeList) << change.Name;
    }
    Expect_Store_As_It_Was();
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
    Set_Value(store, "recent", "0", "/home/ann/new.grv");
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
    Set_Value(store, "recent", "0", "/home/ann/new.grv");
    const bool waited = released;
    otherCopy.join();

    EXPECT_TRUE(waited) << "the write went ahead while the other copy held the lock";
    EXPECT_EQ(store.Read_Value("recent", "0"), "/home/ann/new.grv");
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("recent/0")).toString(),
              QStringLiteral("/home/ann/new.grv"));
}

// Another running copy of the program, in a process of its own, holding the
// store's lock for a while.
class OtherCopy
{
  public:
    // Returns once the other process holds the lock.
    bool Take(const QString& lockPath, int holdMs)
    {
        Process.start(QStringLiteral(GRV_LOCK_HOLDER), {lockPath, QString::number(holdMs)});
        while (!Process.canReadLine())
            if (!Process.waitForReadyRead(10000))
                return false;
        return Process.readLine().trimmed() == "locked";
    }
    // Waits for the process to let go and end.
    bool Finish()
    {
        return Process.waitForFinished(10000) && Process.exitStatus() == QProcess::NormalExit &&
               Process.exitCode() == 0;
    }

  private:
    QProcess Process;
};

class RecentListLockedElsewhere
    : public ::testing::TestWithParam<std::tuple<ListChange, int /* hold, ms */>>
{
};

// Whenever the other copy lets go, before the wait's bound or after it, the
// list ends as it was or as the whole change makes it, never half shifted.
TEST_P(RecentListLockedElsewhere, TheListChangesWholeOrNotAtAll)
{
    const auto& [change, holdMs] = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ini = folder.filePath(QStringLiteral("store.ini"));
    const QByteArray beforeBytes = Store_Text(Before);
    ASSERT_TRUE(Put_File(ini, beforeBytes));

    OtherCopy other;
    ASSERT_TRUE(other.Take(ini + QStringLiteral(".lock"), holdMs));
    QtSettingsStore store(ini);
    change.Run(store);
    ASSERT_TRUE(other.Finish());

    const List seen = Recent_List(ini);
    const List inFile = Recent_List_In_File(ini);
    const bool asItWas = seen == Before && File_Bytes(ini) == beforeBytes;
    const bool whole = seen == change.After && inFile == change.After;
    EXPECT_TRUE(asItWas || whole) << "read: " << Describe(seen) << "\nfile: " << Describe(inFile);
}

INSTANTIATE_TEST_SUITE_P(Moments, RecentListLockedElsewhere,
                         ::testing::Combine(::testing::ValuesIn(Changes),
                                            ::testing::Values(0, 50, 125, 200, 240, 300, 600)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + "_ReleasedAfter" +
                                    std::to_string(std::get<1>(info.param)) + "ms";
                         });

} // namespace
} // namespace grv
