#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace grv {
namespace {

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

} // namespace
} // namespace grv
