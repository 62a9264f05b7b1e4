/*
 * Checks the INI text built by Ini_Text_With_Values and Ini_Key against QSettings itself. For a
 * new store the bytes must equal what QSettings writes. For an existing file only the changed keys
 * of the group may change. Each result is read back through QSettings, so what counts is how
 * QSettings parses it, not how it looks. The fixture writes each text to a fresh numbered file in
 * a temporary folder.
 */
#include "platform/store_text.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace grv {
namespace {

// Each read goes through a file of a new name: QSettings caches a file it
// has read by its name.
class StoreText : public ::testing::Test
{
  protected:
    QString New_File(const QByteArray& bytes = {})
    {
        // The counter gives every file a new name, so QSettings never hands back a cached reading
        // of an earlier file.
        const QString path = Folder.filePath(QStringLiteral("store-%1.ini").arg(++Files));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return path;
    }

    // Every setting of the text as QSettings reads it.
    QVariantMap Read(const QByteArray& text)
    {
        QSettings settings(New_File(text), QSettings::IniFormat);
        QVariantMap all;
        for (const QString& key : settings.allKeys())
            all[key] = settings.value(key);
        return all;
    }

    // What QSettings itself writes for these settings of a new store.
    QByteArray Written_By_QSettings(const std::vector<std::pair<QString, QString>>& values)
    {
        const QString path = New_File();
        // The empty file is removed so that QSettings starts a new store rather than reading one.
        QFile::remove(path);
        {
            // The inner scope destroys the QSettings object, which writes its settings to disk,
            // before the file is read below.
            QSettings settings(path, QSettings::IniFormat);
            for (const auto& [key, value] : values)
                settings.setValue(QStringLiteral("recent/") + key, value);
        }
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static std::vector<std::pair<QString, QString>> List(const QString& a, const QString& b,
                                                         const QString& c, const QString& d)
    {
        return {{"0", a}, {"1", b}, {"2", c}, {"3", d}};
    }

    QTemporaryDir Folder;
    int Files = 0;
};

TEST_F(StoreText, APathIsWrittenAsQSettingsWritesItAndReadsBackTheSame)
{
    // The paths cover separators, quotes, backslashes, comment marks, a leading at sign, blanks at
    // either end, control characters, a line break, a value shaped like a group header, percent
    // signs, non-ASCII text and the empty string.
    const char* const paths[] = {
        "/home/ann/my rosters/league.grv",
        "/home/ann/a,b.grv",
        "/home/ann/\"quoted\".grv",
        "/home/ann/back\\slash\\",
        "/home/ann/x=1.grv",
        "/home/ann/semi;colon.grv",
        "/home/ann/#hash.grv",
        "#/home/ann/hash first.grv",
        ";/home/ann/semicolon first.grv",
        "/home/ann/R\xC3\xB8ster \xC3\xA9t\xC3\xA9/\xE4\xB8\xAD\xE6\x96\x87.grv",
        "/home/ann/\xF0\x9F\x8F\x88.grv",
        "@/home/ann/at first.grv",
        "@@/home/ann/two at.grv",
        "@Variant(/home/ann)",
        " /home/ann/leading blank.grv",
        "/home/ann/trailing blank.grv ",
        "  ",
        "/home/ann/tab\there.grv",
        "/home/ann/line\nbreak\r.grv",
        "/home/ann/\x01"
        "ab\x1f"
        "9.grv",
        "[recent]",
        "/home/ann/%41%U0042.grv",
        "",
    };
    for (const char* utf8 : paths) {
        const QString path = QString::fromUtf8(utf8);
        SCOPED_TRACE(utf8);
        // The odd path sits at keys 0 and 3, with a plain path and an empty value between them, so
        // a value that spilled into its neighbours would show at key 1 or 2.
        const auto values = List(path, QStringLiteral("/home/ann/b.grv"), QString(), path);
        const QByteArray ours = Ini_Text_With_Values({}, QStringLiteral("recent"), values);
        EXPECT_EQ(ours, Written_By_QSettings(values));
        const QVariantMap read = Read(ours);
        EXPECT_EQ(read.value("recent/0").toString(), path);
        EXPECT_EQ(read.value("recent/1").toString(), QStringLiteral("/home/ann/b.grv"));
        EXPECT_EQ(read.value("recent/2").toString(), QString());
        EXPECT_EQ(read.value("recent/3").toString(), path);
        // Exactly four settings, so no value made an extra key or group.
        EXPECT_EQ(read.size(), 4);
    }
}

TEST_F(StoreText, KeysAreWrittenAsQSettingsWritesThem)
{
    // By these cases, / becomes a backslash and a space becomes %20. The character é becomes %E9
    // and U+4E2D becomes %U4E2D, while letters, _, - and . stay as they are.
    EXPECT_EQ(Ini_Key(QStringLiteral("recent")), "recent");
    EXPECT_EQ(Ini_Key(QStringLiteral("a/b c")), "a\\b%20c");
    EXPECT_EQ(Ini_Key(QString::fromUtf8("\xC3\xA9\xE4\xB8\xAD_-.")), "%E9%U4E2D_-.");
}

TEST_F(StoreText, EveryOtherByteOfTheFileStays)
{
    const QByteArray before = "\xEF\xBB\xBF; written by hand\r\n"
                              "[General]\r\n"
                              "note=kept ; a note\r\n"
                              "\r\n"
                              "[Recent]\r\n"
                              "0=another group\r\n"
                              "[recent]\r\n"
                              "; the list\r\n"
                              "0=/home/ann/old.grv\r\n"
                              "9=\"kept, quoted\"\r\n"
                              "2=/home/ann/old c.grv ; why\r\n"
                              "[other]\r\n"
                              "long=\"first\r\nsecond\"\r\n"
                              "end=\\\r\n"
                              "continued";
    const QByteArray after =
        Ini_Text_With_Values(before, QStringLiteral("recent"),
                             List("/home/ann/a.grv", "/home/ann/b.grv", "", "/home/ann/d.grv"));
    // The four new lines go right after the [recent] header and end in \n. The old 0 and 2 lines
    // go, but the comment after 2's value stays as a line of its own. Key 9, the [Recent] group
    // that differs only in case, the byte-order mark, every CRLF and the unended last line are all
    // kept.
    EXPECT_EQ(after, QByteArray("\xEF\xBB\xBF; written by hand\r\n"
                                "[General]\r\n"
                                "note=kept ; a note\r\n"
                                "\r\n"
                                "[Recent]\r\n"
                                "0=another group\r\n"
                                "[recent]\r\n"
                                "0=/home/ann/a.grv\n"
                                "1=/home/ann/b.grv\n"
                                "2=\n"
                                "3=/home/ann/d.grv\n"
                                "; the list\r\n"
                                "9=\"kept, quoted\"\r\n"
                                "; why\r\n"
                                "[other]\r\n"
                                "long=\"first\r\nsecond\"\r\n"
                                "end=\\\r\n"
                                "continued"));

    // The parsed settings must be the old ones with only keys 0 to 3 of recent replaced.
    QVariantMap expected = Read(before);
    expected["recent/0"] = "/home/ann/a.grv";
    expected["recent/1"] = "/home/ann/b.grv";
    expected["recent/2"] = "";
    expected["recent/3"] = "/home/ann/d.grv";
    EXPECT_EQ(Read(after), expected);
}

// However a file sets a changed key, the old setting goes, so it cannot
// outweigh the new one; every other setting reads as before.
TEST_F(StoreText, EverySpellingOfAChangedKeyGoes)
{
    // Each text sets an old key another way: a repeated group, recent\0 under General,
    // percent-encoded names, blanks around names, values running over lines, or a trailing
    // comment. Other texts hide header-like text inside a value, or have no final line end or no
    // content.
    const char* const texts[] = {
        "[recent]\n0=/old\n",
        "[recent]\n0=/old\n[other]\nx=1\n[recent]\n0=/older\n3=/old d\n",
        "[General]\nrecent\\0=/old\nrecent\\1=/old b\nkept=1\n",
        "[%72ecent]\n%30=/old\n%U0031=/old b\n",
        "[ recent ]\n 0 = /old\n\t1\t=/old b\n",
        "[recent]\n0=\"/old\nstill old\"\n1=/old\\\nb\n2=/old c;comment\n",
        "[other]\nx=1\n[recent]x\n0=/old\n",
        "[other]\nx=\"[recent]\n0=/not a key\"\n",
        "[recent]\n9=\"first\n0=/inside a value\"\n8=a\\\n1=/inside too\n",
        "[other]\nx=1",
        "[recent]",
        "; only a comment",
        "",
    };
    const auto values = List("/home/ann/a.grv", "", "/home/ann/c.grv", "/home/ann/d.grv");
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // The expected settings are QSettings' own reading of the old text with the four new
        // values laid over it.
        QVariantMap expected = Read(text);
        for (const auto& [key, value] : values)
            expected[QStringLiteral("recent/") + key] = value;
        const QByteArray after = Ini_Text_With_Values(text, QStringLiteral("recent"), values);
        EXPECT_EQ(Read(after), expected) << after.toStdString();
        // No /old may remain anywhere in the text, even where the parsed result would hide it.
        EXPECT_FALSE(after.contains("/old")) << after.toStdString();
    }
}

} // namespace
} // namespace grv
