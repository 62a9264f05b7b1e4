// Changes of the recent-file list on a real file system that cannot take
// them, made in a process of their own (the store_failure helper): each must
// return within the bound, leave the store's file as it was, and leave
// nothing behind that a later change could wait on or write.
#include "documents/recent_files.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <optional>

namespace grv {
namespace {

using List = std::array<std::string, RecentFileCount>;

// A path long enough that the store never fits under the helper's file-size
// limit.
std::string Long_Path(char name)
{
    return "/home/ann/rosters/" + std::string(100, name) + "/" + name + ".grv";
}

struct Step
{
    std::string Argument; // as the helper takes it
    void (*Change)(SettingsStore& store, const std::string& operand);
    std::string Operand;
};

void Add(SettingsStore& store, const std::string& path)
{
    Add_Recent_File(store, path);
}

void Remove(SettingsStore& store, const std::string& index)
{
    Remove_Recent_File(store, std::stoi(index));
}

Step Adding(const std::string& path)
{
    return {"add:" + path, Add, path};
}

Step Removing(int index)
{
    return {"remove:" + std::to_string(index), Remove, std::to_string(index)};
}

// The list the whole change makes of list.
List Changed(const List& list, const Step& step)
{
    MemorySettingsStore store;
    for (int i = 0; i < RecentFileCount; ++i)
        store.Write_Value("recent", std::to_string(i), list[static_cast<std::size_t>(i)]);
    step.Change(store, step.Operand);
    List after;
    for (int i = 0; i < RecentFileCount; ++i)
        after[static_cast<std::size_t>(i)] = Recent_File(store, i);
    return after;
}

std::string Describe(const List& list)
{
    std::string text;
    for (const std::string& entry : list)
        text += "[" + entry + "] ";
    return text;
}

class StoreOnAFailingFileSystem : public ::testing::TestWithParam<const char*>
{
  protected:
    // The list and the other line a file holds, read by QSettings through a
    // file of a new name (QSettings caches a file it has read by its name).
    std::pair<List, QString> Read_Store(const QByteArray& bytes)
    {
        const QString path = Folder.filePath(QStringLiteral("read-%1.ini").arg(++Reads));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        file.close();
        QSettings settings(path, QSettings::IniFormat);
        List list;
        for (int i = 0; i < RecentFileCount; ++i)
            list[static_cast<std::size_t>(i)] =
                settings.value(QStringLiteral("recent/%1").arg(i)).toString().toStdString();
        return {list, settings.value(QStringLiteral("note")).toString()};
    }

    // The helper's next line, or nothing when it gives none in time.
    std::optional<QByteArray> Next_Line(QProcess& helper)
    {
        QElapsedTimer waited;
        waited.start();
        while (!helper.canReadLine()) {
            if (waited.elapsed() > 10000 || helper.state() == QProcess::NotRunning)
                return std::nullopt;
            helper.waitForReadyRead(100);
        }
        QByteArray line = helper.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        return line;
    }

    QTemporaryDir Folder;
    int Reads = 0;
};

TEST_P(StoreOnAFailingFileSystem, EveryChangeReturnsAndLeavesTheStoreAsItWasUntilThereIsRoom)
{
    ASSERT_TRUE(Folder.isValid());
    const List before = {Long_Path('d'), Long_Path('c'), Long_Path('b'), Long_Path('a')};
    QByteArray first = "[General]\nnote=kept\n\n[recent]\n";
    for (int i = 0; i < RecentFileCount; ++i)
        first += QByteArray::number(i) + "=" + before[static_cast<std::size_t>(i)].c_str() + "\n";
    const QString firstFile = Folder.filePath(QStringLiteral("first.txt"));
    QFile put(firstFile);
    ASSERT_TRUE(put.open(QIODevice::WriteOnly) && put.write(first) == first.size());
    put.close();
    const QString storeFolder = Folder.filePath(QStringLiteral("store"));
    ASSERT_TRUE(QDir().mkdir(storeFolder));

    const std::vector<Step> failing = {Adding(Long_Path('e')), Adding(Long_Path('b')), Removing(0),
                                       Removing(3), Adding(Long_Path('f'))};
    const std::vector<Step> withRoom = {Adding(Long_Path('g')), Removing(1),
                                        Adding(Long_Path('a'))};
    QStringList arguments = {GetParam(), storeFolder, firstFile};
    for (const Step& step : failing)
        arguments << QString::fromStdString(step.Argument);
    arguments << QStringLiteral("lift");
    for (const Step& step : withRoom)
        arguments << QString::fromStdString(step.Argument);

    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(QStringLiteral(GRV_STORE_FAILURE), arguments);
    const auto ready = Next_Line(helper);
    ASSERT_TRUE(ready.has_value()) << "the helper did not start";
    if (ready->startsWith("unsupported")) {
        helper.waitForFinished(10000);
        GTEST_SKIP() << ready->toStdString();
    }
    ASSERT_EQ(*ready, "ready");

    QByteArray bytes = first;
    List list = before;
    for (const std::vector<Step>* steps : {&failing, &withRoom}) {
        const bool room = steps == &withRoom;
        for (const Step& step : *steps) {
            SCOPED_TRACE(step.Argument + (room ? " with room" : " without room"));
            const auto taken = Next_Line(helper);
            ASSERT_TRUE(taken.has_value()) << "the change did not return";
            ASSERT_TRUE(taken->startsWith("step ")) << taken->toStdString();
            // The change waits for nobody; the bound of one wait, with a
            // busy machine's slack, as for a lock held elsewhere.
            EXPECT_LT(taken->mid(5).toLongLong(), (4 * StoreLockWait).count());
            const auto file = Next_Line(helper);
            ASSERT_TRUE(file.has_value() && file->startsWith("file "));
            ASSERT_NE(*file, "file none") << "the store is gone";
            const QByteArray now = QByteArray::fromBase64(file->mid(5));
            const auto [read, note] = Read_Store(now);
            if (!room) {
                // No room for a new copy of the store: as it was, byte for byte.
                EXPECT_EQ(now.toStdString(), bytes.toStdString()) << "read: " << Describe(read);
            } else {
                // The whole change, and the file's other line kept.
                const List whole = Changed(list, step);
                EXPECT_EQ(read, whole) << "read: " << Describe(read);
                EXPECT_EQ(note, QStringLiteral("kept"));
                bytes = now;
                list = whole;
            }
        }
    }
    EXPECT_TRUE(helper.waitForFinished(10000));
    EXPECT_EQ(helper.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, StoreOnAFailingFileSystem,
                         ::testing::Values("inodes", "blocks", "file-size"), [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace grv
