/*
 * Tests the INI settings helpers: Ini_Lookup and Ini_Store work on text held in memory, and
 * Get_Ini_Value and Write_Ini_Value read and write a file by path. The lookup cases fix the
 * parsing rules: names match without regard to case, blanks are trimmed, the first matching
 * section and key win, and values are cut to 254 bytes without splitting a UTF-8 sequence. The
 * store cases check that a write touches only its own line, keeps the file's line-break style, and
 * appends a missing key or section. Values that would not read back as stored are refused, and
 * paths that cannot be used read empty and write false.
 */
#include "documents/settings_file.h"

#include "core/documents/temp_folder.h"

#include <gtest/gtest.h>

namespace grv {
namespace {

struct LookupCase
{
    const char* What;
    std::string Content;
    std::string Section;
    std::string Key;
    std::string Expected;
};

TEST(SettingsFile, LookupFindsWhatThePrivateProfileReadFinds)
{
    // The cut cases below show the rule: with 253 'a', a sequence starting at byte 253 would be
    // split by the 254-byte cut, so all of it is dropped and 253 bytes remain. With 252 'a', a
    // two-byte sequence ends exactly at 254 and is kept. Bytes 0x80 start no sequence, so 250 'a'
    // plus 8 of them are cut plainly to 254.
    const std::string two(253, 'a');
    const LookupCase cases[] = {
        {"empty file", "", "files", "html", ""},
        {"plain key", "[files]\nhtml=/h/out.html\nrom=/r.smc\n", "files", "rom", "/r.smc"},
        {"no newline at the end", "[files]\nrom=/r.smc", "files", "rom", "/r.smc"},
        {"missing key", "[files]\nhtml=/h\n", "files", "rom", ""},
        {"missing section", "[other]\nrom=/r\n", "files", "rom", ""},
        {"key of another section", "[files]\nhtml=/h\n[other]\nrom=/r\n", "files", "rom", ""},
        {"key before every section", "rom=/r\n[files]\n", "files", "rom", ""},
        {"names without regard to case", "[FiLeS]\nROM=/R\n", "files", "rom", "/R"},
        {"carriage returns of a Windows file", "[files]\r\nrom=/r.smc\r\ngrv=\r\n", "files", "rom",
         "/r.smc"},
        {"blanks around names and value", "  [ files ]  \n  rom \t=  /a b.smc \t\n", "files", "rom",
         "/a b.smc"},
        {"the first section of the name", "[files]\nhtml=/h\n[files]\nrom=/second\n", "files",
         "rom", ""},
        {"the first key of the name", "[files]\nrom=/one\nrom=/two\n", "files", "rom", "/one"},
        {"an equals sign inside the value", "[files]\nrom=/a=b\n", "files", "rom", "/a=b"},
        {"an empty value", "[files]\nrom=\n", "files", "rom", ""},
        {"a line without = is no key", "[files]\nrom\nrom=/r\n", "files", "rom", "/r"},
        {"text after the bracket", "[files] old\nrom=/r\n", "files", "rom", "/r"},
        {"a NUL ends the value", std::string("[files]\nrom=/r\0x\n", 17), "files", "rom", "/r"},
        {"cut to 254", "[files]\nrom=" + std::string(300, 'x') + "\n", "files", "rom",
         std::string(254, 'x')},
        {"a two-byte sequence across the cut", "[files]\nrom=" + two + "\xC3\xA9z\n", "files",
         "rom", two},
        {"a three-byte sequence across the cut", "[files]\nrom=" + two + "\xE2\x82\xAC\n", "files",
         "rom", two},
        {"a four-byte sequence across the cut",
         "[files]\nrom=" + std::string(252, 'a') + "\xF0\x9F\x98\x80\n", "files", "rom",
         std::string(252, 'a')},
        {"a sequence ending at the cut", "[files]\nrom=" + std::string(252, 'a') + "\xC3\xA9z\n",
         "files", "rom", std::string(252, 'a') + "\xC3\xA9"},
        {"no UTF-8 at all", "[files]\nrom=" + std::string(250, 'a') + std::string(8, '\x80'),
         "files", "rom", std::string(250, 'a') + std::string(4, '\x80')},
    };
    // Only the first [files] section is searched, which is why a key in a second section of the
    // same name reads as empty.
    for (const LookupCase& c : cases)
        EXPECT_EQ(Ini_Lookup(c.Content, c.Section, c.Key), c.Expected) << c.What;
}

struct StoreCase
{
    const char* What;
    std::string Before;
    std::string Key;
    std::string Value;
    std::string After;
};

TEST(SettingsFile, StoreWritesInPlaceAndKeepsEveryOtherLine)
{
    const StoreCase cases[] = {
        {"new file", "", "html", "/h", "[files]\nhtml=/h\n"},
        {"in place", "[files]\nhtml=/old\nrom=/r\n", "html", "/h", "[files]\nhtml=/h\nrom=/r\n"},
        {"in place, the key's own spelling kept", "; mine\n[FILES]\n  HTML = /old \nrom=/r\n",
         "html", "/h", "; mine\n[FILES]\nHTML=/h\nrom=/r\n"},
        {"appended at the end of its section", "[files]\nrom=/r\n\n[other]\nx=1\n", "html", "/h",
         "[files]\nrom=/r\nhtml=/h\n\n[other]\nx=1\n"},
        {"appended to a section that ends the file", "[other]\nx=1\n[files]\nrom=/r", "html", "/h",
         "[other]\nx=1\n[files]\nrom=/r\nhtml=/h\n"},
        {"section appended at the end", "[other]\nx=1", "html", "/h",
         "[other]\nx=1\n[files]\nhtml=/h\n"},
        {"an empty value", "[files]\nhtml=/old\n", "html", "", "[files]\nhtml=\n"},
        {"Windows line breaks kept", "[files]\r\nhtml=/old\r\nrom=/r\r\n", "html", "/h",
         "[files]\r\nhtml=/h\r\nrom=/r\r\n"},
        {"Windows line breaks for new lines", "[other]\r\nx=1\r\n", "html", "/h",
         "[other]\r\nx=1\r\n[files]\r\nhtml=/h\r\n"},
        {"a last line that ends in a lone CR", "[files]\r\nrom=/r\r", "html", "/h",
         "[files]\r\nrom=/r\r\nhtml=/h\r\n"},
        {"lines without = kept", "[files]\njunk line\nrom=/r\n", "grv", "/g",
         "[files]\njunk line\nrom=/r\ngrv=/g\n"},
        {"only the first section of the name", "[files]\nrom=/r\n[files]\nhtml=/second\n", "html",
         "/h", "[files]\nrom=/r\nhtml=/h\n[files]\nhtml=/second\n"},
        {"a long value is stored whole", "", "rom", std::string(400, 'v'),
         "[files]\nrom=" + std::string(400, 'v') + "\n"},
    };
    for (const StoreCase& c : cases) {
        // A new key goes after the last line of its section, with the line break the file already
        // uses; a lone CR at the end is followed by CRLF. An existing key keeps its spelling, but
        // its blanks are dropped when it is rewritten.
        const std::string after = Ini_Store(c.Before, "files", c.Key, c.Value);
        EXPECT_EQ(after, c.After) << c.What;
        // Values over 254 bytes read back cut, so the round trip is only checked up to that
        // length.
        if (c.Value.size() <= 254) {
            EXPECT_EQ(Ini_Lookup(after, "files", c.Key), c.Value) << c.What;
        }
    }
}

TEST(SettingsFile, WhatWouldNotReadBackIsNotStored)
{
    TempFolder folder;
    const std::string path = folder.Write("grvkit99.ini", "[files]\nrom=/r\n");
    const struct
    {
        const char* What;
        std::string Section, Key, Value;
    } cases[] = {
        {"a line break in the value", "files", "grv", "/a\n[evil]\nx=1"},
        {"a carriage return in the value", "files", "grv", "/a\rb"},
        {"a NUL in the value", "files", "grv", std::string("/a\0b", 4)},
        {"an empty key", "files", "", "/a"},
        {"an equals sign in the key", "files", "a=b", "/a"},
        {"a key that reads as a section", "files", "[x", "/a"},
        {"a bracket in the section", "fi]les", "grv", "/a"},
        {"an empty section", "", "grv", "/a"},
    };
    for (const auto& c : cases) {
        // Each case would be read back differently or would break the file's structure, for
        // example a line break that starts a new [evil] section. The file write returns false, and
        // Ini_Store returns its input unchanged.
        EXPECT_FALSE(Write_Ini_Value(path, c.Section, c.Key, c.Value)) << c.What;
        EXPECT_EQ(Ini_Store("[files]\n", c.Section, c.Key, c.Value), "[files]\n") << c.What;
    }
    EXPECT_EQ(TempFolder::Read(path), "[files]\nrom=/r\n");
}

TEST(SettingsFile, FirstRunReadsEmptyAndShutDownWritesTheKeysInOrder)
{
    TempFolder folder;
    const std::string path = folder.Path("grvkit99.ini");
    // A file that does not exist yet reads every key as empty.
    for (const char* key : {"html", "rom", "trs", "grv"})
        EXPECT_EQ(Get_Ini_Value(path, "files", key), "");
    EXPECT_TRUE(Write_Ini_Value(path, "files", "html", "/home/u/output.html"));
    EXPECT_TRUE(Write_Ini_Value(path, "files", "rom", "/home/u/game.smc"));
    EXPECT_TRUE(Write_Ini_Value(path, "files", "trs", "/home/u/default.trs"));
    EXPECT_TRUE(Write_Ini_Value(path, "files", "grv", ""));
    // All four keys land under one [files] section in the order they were written, and the empty
    // value is kept as "grv=".
    EXPECT_EQ(TempFolder::Read(path), "[files]\nhtml=/home/u/output.html\nrom=/home/u/game.smc\n"
                                      "trs=/home/u/default.trs\ngrv=\n");
    EXPECT_EQ(Get_Ini_Value(path, "files", "rom"), "/home/u/game.smc");
    // Section and key names are matched without regard to case.
    EXPECT_EQ(Get_Ini_Value(path, "FILES", "Trs"), "/home/u/default.trs");
}

TEST(SettingsFile, WritingKeepsWhatOthersPutInTheFile)
{
    TempFolder folder;
    const std::string path =
        folder.Write("grvkit99.ini", "[window]\r\nleft=10\r\n\r\n[files]\r\nrom=/old\r\n");
    EXPECT_TRUE(Write_Ini_Value(path, "files", "rom", "/new"));
    EXPECT_TRUE(Write_Ini_Value(path, "files", "grv", "/g.grv"));
    // The other section and the blank line survive, and the new key follows the file's CRLF line
    // breaks.
    EXPECT_EQ(TempFolder::Read(path),
              "[window]\r\nleft=10\r\n\r\n[files]\r\nrom=/new\r\ngrv=/g.grv\r\n");
}

TEST(SettingsFile, LongValuesAreWrittenWholeAndReadBackCut)
{
    TempFolder folder;
    const std::string path = folder.Path("grvkit99.ini");
    // "/" plus 252 'd' is 253 bytes, so the two-byte sequence sits at bytes 253 and 254 and is
    // split by the 254-byte cut. The file holds the whole value, but the read gives back only the
    // first 253 bytes.
    const std::string value = "/" + std::string(252, 'd') + "\xC3\xA9" + "/file.grv";
    ASSERT_TRUE(Write_Ini_Value(path, "files", "grv", value));
    EXPECT_NE(TempFolder::Read(path).find(value), std::string::npos);
    EXPECT_EQ(Get_Ini_Value(path, "files", "grv"), "/" + std::string(252, 'd'));
}

TEST(SettingsFile, FilesThatCannotBeUsedReadEmptyAndWriteFalse)
{
    TempFolder folder;
    // A folder, a path under a missing folder and an empty path cannot be used as the settings
    // file.
    EXPECT_EQ(Get_Ini_Value(folder.Root, "files", "rom"), "");
    EXPECT_FALSE(Write_Ini_Value(folder.Root, "files", "rom", "/r"));
    EXPECT_FALSE(Write_Ini_Value(folder.Path("no/such/folder.ini"), "files", "rom", "/r"));
    EXPECT_FALSE(Write_Ini_Value("", "files", "rom", "/r"));
}

} // namespace
} // namespace grv
