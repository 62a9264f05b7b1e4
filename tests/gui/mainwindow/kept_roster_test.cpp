// Open and Import replace the roster only with one they have read whole: a
// Cancel, at the file dialog or at "Choose a Roster", and every failure keep
// the roster, its data file, the recent list and every open window as they were.
#include "main_window_fixture.h"

#include "fixtures/nes_image.h"
#include "fixtures/sega2_image.h"
#include "image/editions.h"
#include "model/tables.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>

namespace grv::testing {
namespace {

// Adds to the main-window fixture the files the cases open or import, plus ways to read back the
// recent list and the edit boxes of open child windows.
class KeptRoster : public MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // league.grv holds a three-team sample roster. Each case opens it first, so "kept" can be
        // told apart from an emptied roster.
        Save_Data_File(Sample_Roster(3), Path("league.grv"));
        Write("notes.txt", "no data file and no game image");
        const std::string nes = Make_Nes_Fixture().Bytes;
        Write("league.nes", nes);
        // cut.nes is the same image cut to its first 100 bytes. The "Import of a cut image" case
        // picks it with the NES filter.
        Write("cut.nes", nes.substr(0, 100));
        // sega2.bin is imported with auto-detect and leads to "Choose a Roster". One case queues
        // no answer for that box; another answers it with "two".
        Write("sega2.bin", Make_Sega2_Fixture().Bytes);
    }

    // Reads every one of the RecentFileCount slots, empty ones included, so one comparison catches
    // an added, dropped or reordered entry.
    std::vector<std::string> Recent() const
    {
        std::vector<std::string> list;
        for (int i = 0; i < RecentFileCount; ++i)
            list.push_back(Recent_File(*Store, i));
        return list;
    }

    // Searches the whole window tree by object name and gives null when no box has that name,
    // which is why the callers assert on it first.
    QLineEdit* Box(const char* name) const { return Window->findChild<QLineEdit*>(name); }

    // Delivers pending deferred deletions, so a child window closed through deleteLater is really
    // gone, and its QPointer null, before the checks run.
    static void Settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// One way Open or Import can end without replacing the roster, with what should be seen
// afterwards.
struct KeepingCase
{
    const char* Name;
    // Queues the dialog answers before the menu entry is chosen. Its argument turns a file name
    // into its path in the program folder.
    std::function<void(const std::function<std::string(const char*)>& path)> Act;
    bool Reported;        // a "Read Me" box tells why
    const char* RomImage; // what RomFileName names afterwards; null: as before
};

TEST_F(KeptRoster, CancelledOrFailedOpenAndImportKeepEverything)
{
    // Queues a file name with a filter index, which picks the edition the import reads as.
    const auto import = [](const std::string& path, int16_t filter) {
        CommonDialog::Queue_Answer(path, filter);
    };
    const std::vector<KeepingCase> cases = {
        {"Open cancelled", [](auto&) { CommonDialog::Queue_Cancel(); }, false, nullptr},
        {"Open of no data file", [](auto& path) { CommonDialog::Queue_Answer(path("notes.txt")); },
         true, nullptr},
        {"Open of a missing file",
         [](auto& path) { CommonDialog::Queue_Answer(path("missing.grv")); }, true, nullptr},
        {"Import cancelled", [](auto&) { CommonDialog::Queue_Cancel(); }, false, nullptr},
        {"Import of a cut image", [&](auto& path) { import(path("cut.nes"), EditionNes); }, true,
         "cut.nes"},
        {"Import of no image", [&](auto& path) { import(path("notes.txt"), EditionAutoDetect); },
         true, "notes.txt"},
        {"Import of a missing image", [&](auto& path) { import(path("missing.nes"), EditionNes); },
         true, "missing.nes"},
        {"Choose a Roster cancelled",
         [&](auto& path) { import(path("sega2.bin"), EditionAutoDetect); }, false, "sega2.bin"},
        {"Choose a Roster answered with no number",
         [&](auto& path) {
             import(path("sega2.bin"), EditionAutoDetect);
             // The case above queues nothing here and expects no message. This one answers with
             // text that is no number and expects one "Read Me" message.
             DialogHook::InputAnswers.push_back(QStringLiteral("two"));
         },
         true, "sega2.bin"},
    };
    const auto path = [this](const char* name) { return Path(name); };
    for (const KeepingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A name starting with "Open" (rfind at position 0 is a prefix test) chooses File > Open.
        // Every other case chooses Import Data.
        const bool opening = std::string(c.Name).rfind("Open", 0) == 0;
        // Start builds a new window on each pass, so the seed is reset to leave other.grv as the
        // only recent entry each case starts with.
        Seed.clear();
        Seed_Recent({Path("other.grv")});
        frmMain& w = Start();
        CommonDialog::Queue_Answer(Path("league.grv"));
        Choose("mnuFile", "mnuFileOpen");
        ASSERT_EQ(w.State.TeamCount, 3);
        // Edits made only in memory. Re-reading league.grv, or replacing the roster in any other
        // way, would lose them.
        w.State.GeneralInformation.Month = 2;
        w.State.RomFileName = "/images/earlier.nes";
        w.State.Teams[1].City = "Edited"; // not saved: only the roster in memory has it

        // Opens four child windows. The QPointers below become null if any of them is deleted.
        Choose("mnuEdit", "mnuEditDefinePlayers");
        Choose("mnuEdit", "mnuEditGeneralInformation");
        Choose("mnuView", "mnuViewTeamRatings");
        Choose("mnuView", "mnuViewPlayerRatings");
        std::vector<QPointer<QMdiSubWindow>> windows;
        for (QMdiSubWindow* window : w.Workspace->subWindowList())
            windows.emplace_back(window);
        ASSERT_EQ(windows.size(), 4u);
        ASSERT_NE(Box("txtCredits"), nullptr);
        ASSERT_NE(Box("txtFirstName(0)"), nullptr);
        // Text typed but not confirmed with OK. Only a window that is never closed or rebuilt
        // still shows it afterwards.
        Box("txtCredits")->setText(QStringLiteral("TYPED, NOT YET OK"));
        Box("txtFirstName(0)")->setText(QStringLiteral("Typed"));

        // The copy is taken after every edit and just before the act, so each check compares
        // against the exact roster in use.
        const ProgramState before = w.State;
        const std::vector<std::string> recent = Recent();
        // Clears the hook logs so that only messages from this act are counted below.
        DialogHook::Messages.clear();
        DialogHook::Inputs.clear();
        c.Act(path);
        // The queued answers are taken by the dialogs this entry shows, in the order they appear.
        Choose("mnuFile", opening ? "mnuFileOpen" : "mnuFileImportData");
        Settle();

        EXPECT_TRUE(w.State.Teams == before.Teams);
        EXPECT_EQ(w.State.TeamCount, 3);
        EXPECT_EQ(w.State.GeneralInformation, before.GeneralInformation);
        EXPECT_EQ(w.State.DataFileName, Path("league.grv"));
        // Once the dialog has given a name, an import records it in RomFileName even when the
        // import then fails. Open and a cancelled import keep "/images/earlier.nes".
        EXPECT_EQ(w.State.RomFileName, c.RomImage ? Path(c.RomImage) : before.RomFileName);
        EXPECT_EQ(Recent(), recent);
        // Save stays enabled because DataFileName still names league.grv.
        EXPECT_TRUE(Enabled_In("mnuFile", "mnuFileSave"));
        for (const QPointer<QMdiSubWindow>& window : windows)
            EXPECT_FALSE(window.isNull()) << "a window was closed";
        EXPECT_EQ(w.Workspace->subWindowList().size(), 4);
        ASSERT_NE(Box("txtCredits"), nullptr);
        ASSERT_NE(Box("txtFirstName(0)"), nullptr);
        EXPECT_EQ(Box("txtCredits")->text(), QStringLiteral("TYPED, NOT YET OK"));
        EXPECT_EQ(Box("txtFirstName(0)")->text(), QStringLiteral("Typed"));
        // A failure that is reported shows exactly one message. A cancel shows none.
        EXPECT_EQ(Messages().size(), c.Reported ? 1u : 0u);
        for (const ShownMessage& message : Messages()) {
            EXPECT_EQ(message.Title, "Read Me");
            EXPECT_EQ(message.Icon, MessageIcon::Information);
        }
    }
}

} // namespace
} // namespace grv::testing
