/*
 * Tests the recent-files list, which is kept in a settings store as one value per slot under
 * section "recent" with keys "0" upward. Fill writes those keys directly, and Read collects them
 * through Recent_File. The tests cover the ordering done by Add_Recent_File and the shifting done
 * by Remove_Recent_File. They also check that each call reads the store afresh and changes all
 * slots through one Change_Values call, and they check the menu caption format. Two store
 * subclasses watch the calls: one records reads, the other records changes and can refuse them.
 */
#include "documents/recent_files.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace grv {
namespace {

using List = std::array<std::string, RecentFileCount>;

// Writes every slot straight into the store, without going through Add_Recent_File.
void Fill(MemorySettingsStore& store, const List& list)
{
    for (int i = 0; i < RecentFileCount; ++i)
        store.Write_Value("recent", std::to_string(i), list[static_cast<std::size_t>(i)]);
}

List Read(SettingsStore& store)
{
    List list;
    for (int i = 0; i < RecentFileCount; ++i)
        list[static_cast<std::size_t>(i)] = Recent_File(store, i);
    return list;
}

TEST(RecentFiles, AddPutsThePathAtTheHead)
{
    const struct
    {
        const char* What;
        List Before;
        std::string Path;
        List After;
    } cases[] = {
        {"a new path pushes the oldest out", {"A", "B", "C", "D"}, "E", {"E", "A", "B", "C"}},
        {"a path in the list moves up", {"A", "B", "X", "C"}, "X", {"X", "A", "B", "C"}},
        {"the head stays the head", {"A", "B", "C", "D"}, "A", {"A", "B", "C", "D"}},
        {"the last entry moves up", {"A", "B", "C", "D"}, "D", {"D", "A", "B", "C"}},
        {"case counts", {"/a.grv", "B", "C", "D"}, "/A.grv", {"/A.grv", "/a.grv", "B", "C"}},
        {"only the later of two copies moves", {"A", "X", "B", "X"}, "X", {"X", "A", "X", "B"}},
        {"an empty list", {"", "", "", ""}, "E", {"E", "", "", ""}},
    };
    // Worked case with duplicates: adding X to A,X,B,X removes only the copy at index 3, shifts
    // A,X,B down and puts X at the head, giving X,A,X,B.
    for (const auto& c : cases) {
        MemorySettingsStore store;
        Fill(store, c.Before);
        Add_Recent_File(store, c.Path);
        EXPECT_EQ(Read(store), c.After) << c.What;
    }
}

TEST(RecentFiles, RemoveMovesTheEntriesBelowUp)
{
    const struct
    {
        int Index;
        List After;
    } cases[] = {
        {0, {"B", "C", "D", ""}},   {1, {"A", "C", "D", ""}},  {3, {"A", "B", "C", ""}},
        {-1, {"A", "B", "C", "D"}}, {4, {"A", "B", "C", "D"}},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        Fill(store, {"A", "B", "C", "D"});
        Remove_Recent_File(store, c.Index);
        EXPECT_EQ(Read(store), c.After) << c.Index;
    }
}

TEST(RecentFiles, MissingEntriesReadEmpty)
{
    MemorySettingsStore store;
    EXPECT_EQ(Read(store), (List{"", "", "", ""}));
    // Indexes outside the list read as empty rather than failing.
    EXPECT_EQ(Recent_File(store, 4), "");
    EXPECT_EQ(Recent_File(store, -1), "");
}

// Records every read, so that a cached list would show.
class WatchedStore : public MemorySettingsStore
{
  public:
    // Logs each read as "section/key" before passing it on, so the test can see exactly which
    // slots a call read.
    std::string Read_Value(const std::string& section, const std::string& key) override
    {
        Reads.push_back(section + "/" + key);
        return MemorySettingsStore::Read_Value(section, key);
    }
    std::vector<std::string> Reads;
};

TEST(RecentFiles, TheStoreIsReadAtEveryCall)
{
    WatchedStore store;
    Fill(store, {"A", "B", "C", "D"});
    Add_Recent_File(store, "E");
    // One Add reads each of the four slots once, in slot order.
    EXPECT_EQ(store.Reads,
              (std::vector<std::string>{"recent/0", "recent/1", "recent/2", "recent/3"}));
    // Another running copy changes the list behind our back.
    Fill(store, {"P", "Q", "R", "S"});
    Add_Recent_File(store, "E");
    // The list was rewritten to P..S after the first Add, so this result shows the second Add used
    // the store's current values, not a list it had kept.
    EXPECT_EQ(Read(store), (List{"E", "P", "Q", "R"}));
    Fill(store, {"P", "Q", "R", "S"});
    Remove_Recent_File(store, 0);
    EXPECT_EQ(Read(store), (List{"Q", "R", "S", ""}));
}

// A store whose changes can be refused, as a store whose lock cannot be had
// refuses them; records the keys of every change asked of it.
class RefusingStore : public MemorySettingsStore
{
  public:
    // Records every change asked for, even a refused one, and applies it only while Refuse is
    // false.
    void Change_Values(const std::string& section, const std::vector<std::string>& keys,
                       const std::function<void(std::vector<std::string>& values)>& change) override
    {
        Changes.emplace_back(section, keys);
        if (!Refuse)
            MemorySettingsStore::Change_Values(section, keys, change);
    }
    bool Refuse = false;
    std::vector<std::pair<std::string, std::vector<std::string>>> Changes;
};

TEST(RecentFiles, EveryAddOrRemovalIsOneChangeOfTheWholeList)
{
    const struct
    {
        const char* What;
        void (*Run)(SettingsStore& store);
        List After;
    } cases[] = {
        {"add a new path", [](SettingsStore& s) { Add_Recent_File(s, "E"); }, {"E", "A", "B", "C"}},
        {"add a path in the list",
         [](SettingsStore& s) { Add_Recent_File(s, "B"); },
         {"B", "A", "C", "D"}},
        {"add the head", [](SettingsStore& s) { Add_Recent_File(s, "A"); }, {"A", "B", "C", "D"}},
        {"remove the head",
         [](SettingsStore& s) { Remove_Recent_File(s, 0); },
         {"B", "C", "D", ""}},
        {"remove the last",
         [](SettingsStore& s) { Remove_Recent_File(s, 3); },
         {"A", "B", "C", ""}},
    };
    // One change naming all four keys of "recent", whatever the call did to the list.
    const decltype(RefusingStore::Changes) oneWholeChange = {{"recent", {"0", "1", "2", "3"}}};
    for (const bool refuse : {false, true}) {
        for (const auto& c : cases) {
            RefusingStore store;
            Fill(store, {"A", "B", "C", "D"});
            store.Refuse = refuse;
            c.Run(store);
            // Even adding the path that is already the head, which changes no value, must make
            // this one whole-list change.
            EXPECT_EQ(store.Changes, oneWholeChange) << c.What;
            // A refused change leaves every entry as it was.
            const List expected = refuse ? List{"A", "B", "C", "D"} : c.After;
            EXPECT_EQ(Read(store), expected) << c.What << (refuse ? ", refused" : "");
        }
    }
}

TEST(RecentFiles, CaptionDoublesEveryAmpersand)
{
    EXPECT_EQ(Recent_File_Caption(0, "/home/u/league.grv"), "&1 /home/u/league.grv");
    // The number is the index plus one after a leading "&". Each "&" in the path is doubled, so
    // "&&" becomes "&&&&".
    EXPECT_EQ(Recent_File_Caption(3, "/R&D/&&x.grv"), "&4 /R&&D/&&&&x.grv");
    EXPECT_EQ(Recent_File_Caption(1, ""), "&2 ");
}

} // namespace
} // namespace grv
