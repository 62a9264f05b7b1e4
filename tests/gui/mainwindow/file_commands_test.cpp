// New, Open, Save, Save As and the recent-file entries, end to end through the
// menus with the file dialog and the message boxes answered by the hooks.
#include "main_window_fixture.h"

#include "fixtures/nes_image.h"

#include <QFile>
#include <sys/stat.h>

namespace grv::testing {
namespace {

// The description and pattern pairs, separated by '|', that the Open and Save As dialogs are
// expected to carry.
const char* const DataFilter = "GRVkit 99 Data File (*.grv)|*.grv|All Files (*.*)|*";

// Compares the whole text, where Expect_Failure_Naming only requires the path to appear somewhere
// in it.
void Expect_Read_Me(const ShownMessage& message, const QString& text)
{
    EXPECT_EQ(message.Text, text);
    EXPECT_EQ(message.Title, "Read Me");
    EXPECT_EQ(message.Icon, MessageIcon::Information);
}

// A failure of our own: "Read Me", naming the file.
void Expect_Failure_Naming(const ShownMessage& message, const std::string& path)
{
    EXPECT_EQ(message.Title, "Read Me");
    EXPECT_EQ(message.Icon, MessageIcon::Information);
    EXPECT_TRUE(message.Text.contains(QString::fromStdString(path))) << message.Text.toStdString();
}

// "The file cannot be opened.", then the path, then the reader's cause.
void Expect_Cannot_Open(const ShownMessage& message, const std::string& path, const QString& cause)
{
    EXPECT_EQ(message.Title, "Read Me");
    EXPECT_EQ(message.Icon, MessageIcon::Information);
    // The three parts of the message are split on '\r'; the cause is checked only by containment,
    // so the reader's wording around it may vary.
    const QStringList lines = message.Text.split('\r');
    ASSERT_EQ(lines.size(), 3) << message.Text.toStdString();
    EXPECT_EQ(lines[0], "The file cannot be opened.");
    EXPECT_EQ(lines[1].toStdString(), path);
    EXPECT_TRUE(lines[2].contains(cause)) << lines[2].toStdString();
}

// Only TeamCount, GeneralInformation and the first TeamCount teams are compared; file names, the
// rating scale and any team records past TeamCount are ignored. Both Teams vectors must hold at
// least TeamCount entries, because they are indexed without a bound check.
bool Same_Roster(const ProgramState& a, const ProgramState& b)
{
    if (a.TeamCount != b.TeamCount || !(a.GeneralInformation == b.GeneralInformation))
        return false;
    for (int t = 0; t < a.TeamCount; ++t)
        if (!(a.Teams[t] == b.Teams[t]))
            return false;
    return true;
}

// A failed read records a test failure but still returns the state, partly filled or not, so the
// caller's checks go on.
ProgramState Read_Back(const std::string& path)
{
    ProgramState state;
    EXPECT_TRUE(Open_Data_File(state, path)) << path;
    return state;
}

class FileCommands : public MainWindowTest
{
  protected:
    // This writes the test files: league.grv with three teams, small.grv with one, a text file
    // that is not a data file, cut.grv as league's bytes with the last three dropped, and
    // negative.grv, an empty roster's file with two bytes overwritten, for which UnreadableFiles
    // expects a team count of -3.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        League = Sample_Roster(3);
        Save_Data_File(League, Path("league.grv"));
        Save_Data_File(Sample_Roster(1), Path("small.grv"));
        Write("notes.txt", "GRV data 01.00 is not quite the magic");
        const std::string league = Data_File_Bytes(League);
        Write("cut.grv", league.substr(0, league.size() - 3));
        std::string negative = Data_File_Bytes(Sample_Roster(0));
        negative[14] = '\xFD';
        negative[15] = '\xFF';
        Write("negative.grv", negative);
    }
    // The list reads all RecentFileCount entries, with empty strings for unused ones; the expected
    // lists below have four entries.
    std::vector<std::string> Recent() const
    {
        std::vector<std::string> list;
        for (int i = 0; i < RecentFileCount; ++i)
            list.push_back(Recent_File(*Store, i));
        return list;
    }
    ProgramState League;
};

// The roster is opened first, so New has something to clear. New leaves TeamCount at 0 with a
// single unplaced team record, clears the data file name and resets the credits, but keeps the
// image name, the rating scale and the recent list.
TEST_F(FileCommands, NewEmptiesTheRosterAndKeepsTheRest)
{
    frmMain& w = Start();
    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileOpen");
    w.State.RomFileName = "/images/game.bin";
    w.State.RatingScale = Sample_Scale(2);
    Choose("mnuFile", "mnuFileNew");
    EXPECT_EQ(w.State.TeamCount, 0);
    ASSERT_EQ(w.State.Teams.size(), 1u);
    EXPECT_EQ(w.State.Teams[0].EditionSlot, Unplaced_Edition_Slots()); // exported nowhere
    EXPECT_EQ(w.State.DataFileName, "");
    EXPECT_EQ(w.State.GeneralInformation.Credits, "ANONYMOUS");
    EXPECT_EQ(w.State.RomFileName, "/images/game.bin");
    EXPECT_EQ(w.State.RatingScale, Sample_Scale(2));
    EXPECT_EQ(Recent()[0], Path("league.grv"));
}

TEST_F(FileCommands, OpenReadsTheFileAndPutsItFirstInTheList)
{
    // The list is seeded before Start so that the window loads it. The opened file goes first, the
    // seeded entries move down a place, and the fourth slot stays empty.
    Seed_Recent({"/old/one.grv", "/old/two.grv"});
    frmMain& w = Start();
    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileOpen");

    ASSERT_EQ(CommonDialog::ShownLog.size(), 1u);
    EXPECT_FALSE(CommonDialog::ShownLog[0].Save);
    EXPECT_EQ(CommonDialog::ShownLog[0].Filter, DataFilter);
    EXPECT_TRUE(Same_Roster(w.State, League));
    EXPECT_EQ(w.State.DataFileName, Path("league.grv"));
    EXPECT_EQ(Recent(),
              (std::vector<std::string>{Path("league.grv"), "/old/one.grv", "/old/two.grv", ""}));
    Open_Menu("mnuFile");
    // Captions are numbered from "&1 " and follow the list order; entry 3, which is empty, is
    // hidden.
    EXPECT_EQ(Entry("mnuFileRecent(0)")->text().toStdString(), "&1 " + Path("league.grv"));
    EXPECT_TRUE(Entry("mnuFileRecent(2)")->isVisible());
    EXPECT_FALSE(Entry("mnuFileRecent(3)")->isVisible());
    EXPECT_TRUE(Messages().empty());
}

// A cancelled Open keeps the roster, its file name and Save enabled, and does not add the file to
// the list a second time.
TEST_F(FileCommands, OpenCancelledKeepsTheRosterAndItsFile)
{
    frmMain& w = Start();
    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileOpen");
    CommonDialog::Queue_Cancel();
    Choose("mnuFile", "mnuFileOpen");
    EXPECT_TRUE(Same_Roster(w.State, League));
    EXPECT_EQ(w.State.DataFileName, Path("league.grv"));
    EXPECT_TRUE(Enabled_In("mnuFile", "mnuFileSave"));
    EXPECT_EQ(Recent(), (std::vector<std::string>{Path("league.grv"), "", "", ""}));
    EXPECT_TRUE(Messages().empty());
}

// The edit to the first roster must not survive: Teams holding exactly one record shows that
// nothing of the three-team roster is left over.
TEST_F(FileCommands, OpenReplacesTheRosterAsNewThenTheReadWould)
{
    frmMain& w = Start();
    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileOpen");
    w.State.Teams[0].City = "Changed";
    CommonDialog::Queue_Answer(Path("small.grv"));
    Choose("mnuFile", "mnuFileOpen");
    EXPECT_TRUE(Same_Roster(w.State, Sample_Roster(1)));
    EXPECT_EQ(w.State.Teams.size(), 1u);
    EXPECT_EQ(w.State.DataFileName, Path("small.grv"));
}

struct Unreadable
{
    const char* Name;
    const char* Cause;
};
// Each case pairs a file name with a fragment of the cause the reader is expected to give.
const Unreadable UnreadableFiles[] = {
    {"notes.txt", "not a GRVkit 99 data file"},
    {"cut.grv", "ends inside the general information"},
    {"negative.grv", "impossible team count of -3"},
};

// missing.grv is never written, so its cause is "does not exist". On each pass the league is
// opened first and the messages are cleared, so only the failed open's box is counted; the roster,
// its name and the list must stay as they were, and the failed file never enters the list.
TEST_F(FileCommands, OpenRefusesWhatIsNoDataFileAndSaysWhy)
{
    std::vector<Unreadable> cases(std::begin(UnreadableFiles), std::end(UnreadableFiles));
    cases.push_back({"missing.grv", "does not exist"});
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(c.Name);
        Start();
        CommonDialog::Queue_Answer(Path("league.grv"));
        Choose("mnuFile", "mnuFileOpen");
        DialogHook::Messages.clear();

        CommonDialog::Queue_Answer(Path(c.Name));
        Choose("mnuFile", "mnuFileOpen");
        ASSERT_EQ(Messages().size(), 1u);
        Expect_Cannot_Open(Messages()[0], Path(c.Name), c.Cause);
        EXPECT_TRUE(Same_Roster(Window->State, League));
        EXPECT_EQ(Window->State.DataFileName, Path("league.grv"));
        EXPECT_EQ(Recent(), (std::vector<std::string>{Path("league.grv"), "", "", ""}));
    }
}

// Save writes to DataFileName without a dialog, and the -1 attribute has to come back when the
// file is read.
TEST_F(FileCommands, SaveWritesTheCurrentFileAgain)
{
    frmMain& w = Start();
    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileOpen");
    w.State.Teams[1].City = "Changed";
    w.State.Teams[2].Players[5].Att[3] = -1;
    Choose("mnuFile", "mnuFileSave");

    EXPECT_TRUE(Same_Roster(Read_Back(Path("league.grv")), w.State));
    EXPECT_EQ(w.State.DataFileName, Path("league.grv"));
    EXPECT_TRUE(Enabled_In("mnuFile", "mnuFileSave"));
    // The one entry in ShownLog is the Open above.
    EXPECT_EQ(CommonDialog::ShownLog.size(), 1u); // Save shows no dialog
    EXPECT_TRUE(Messages().empty());
}

// With the file's mode set to 0444 it cannot be written, so the Save must fail. It shows a box
// naming the file, leaves the file's bytes alone and keeps the unsaved change in memory.
TEST_F(FileCommands, SaveFailureIsReportedAndTheFileKept)
{
    frmMain& w = Start();
    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileOpen");
    const std::string before = Read("league.grv");
    ASSERT_EQ(::chmod(Path("league.grv").c_str(), 0444), 0);
    w.State.Teams[0].Name = "Changed";
    Choose("mnuFile", "mnuFileSave");

    ASSERT_EQ(Messages().size(), 1u);
    Expect_Failure_Naming(Messages()[0], Path("league.grv"));
    EXPECT_EQ(Read("league.grv"), before);
    EXPECT_EQ(w.State.DataFileName, Path("league.grv"));
    EXPECT_EQ(w.State.Teams[0].Name, "Changed");
}

// Save As moves DataFileName to the new path but leaves the recent list as Open left it.
TEST_F(FileCommands, SaveAsWritesANewFileWithoutTouchingTheList)
{
    frmMain& w = Start();
    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileOpen");
    CommonDialog::Queue_Answer(Path("copy"));
    Choose("mnuFile", "mnuFileSaveAs");

    ASSERT_EQ(CommonDialog::ShownLog.size(), 2u);
    EXPECT_TRUE(CommonDialog::ShownLog[1].Save);
    EXPECT_EQ(CommonDialog::ShownLog[1].Filter, DataFilter);
    // No extension is added to a name typed without one.
    EXPECT_TRUE(Same_Roster(Read_Back(Path("copy")), League));
    EXPECT_EQ(w.State.DataFileName, Path("copy"));
    EXPECT_EQ(Recent(), (std::vector<std::string>{Path("league.grv"), "", "", ""}));

    // Save now writes to the new name.
    w.State.Teams[0].City = "Elsewhere";
    Choose("mnuFile", "mnuFileSave");
    EXPECT_EQ(Read_Back(Path("copy")).Teams[0].City, "Elsewhere");
    EXPECT_EQ(Read_Back(Path("league.grv")).Teams[0].City, League.Teams[0].City);
}

// small.grv holds fewer teams than league.grv, so matching Data_File_Bytes exactly shows that the
// file was cut to the new length and no tail of the old roster is left.
TEST_F(FileCommands, SaveAsOverALargerFileLeavesOnlyTheNewRoster)
{
    frmMain& w = Start();
    CommonDialog::Queue_Answer(Path("small.grv"));
    Choose("mnuFile", "mnuFileOpen");
    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileSaveAs");
    EXPECT_EQ(Read("league.grv"), Data_File_Bytes(w.State));
    EXPECT_EQ(Read_Back(Path("league.grv")).TeamCount, 1);
}

// The cancel must be silent. The path through folders that do not exist must fail with a box
// naming it, and leave the file name and roster alone.
TEST_F(FileCommands, SaveAsCancelledOrFailedChangesNothing)
{
    frmMain& w = Start();
    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileOpen");

    CommonDialog::Queue_Cancel();
    Choose("mnuFile", "mnuFileSaveAs");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(w.State.DataFileName, Path("league.grv"));

    const std::string unwritable = Path("no/such/folder/x.grv");
    CommonDialog::Queue_Answer(unwritable);
    Choose("mnuFile", "mnuFileSaveAs");
    ASSERT_EQ(Messages().size(), 1u);
    Expect_Failure_Naming(Messages()[0], unwritable);
    EXPECT_EQ(w.State.DataFileName, Path("league.grv"));
    EXPECT_TRUE(Same_Roster(w.State, League));
}

// A 70000-character city is over the 65,535 limit that the message is expected to quote. Both Save
// and Save As refuse before they write anything: league.grv keeps its bytes and other.grv is never
// created.
TEST_F(FileCommands, RosterThatCannotBeStoredIsReportedAndNothingWritten)
{
    frmMain& w = Start();
    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileOpen");
    const std::string before = Read("league.grv");
    w.State.Teams[1].City.assign(70000, 'x');

    Choose("mnuFile", "mnuFileSave");
    CommonDialog::Queue_Answer(Path("other.grv"));
    Choose("mnuFile", "mnuFileSaveAs");

    ASSERT_EQ(Messages().size(), 2u);
    Expect_Failure_Naming(Messages()[0], Path("league.grv"));
    Expect_Failure_Naming(Messages()[1], Path("other.grv"));
    EXPECT_TRUE(Messages()[1].Text.contains("65,535")) << Messages()[1].Text.toStdString();
    EXPECT_EQ(Read("league.grv"), before);
    EXPECT_FALSE(File_Exists(Path("other.grv")));
    EXPECT_EQ(w.State.DataFileName, Path("league.grv"));
}

// A fresh window holds the empty roster New leaves, so Save As writes 35 bytes equal to
// Data_File_Bytes, and reading them back gives no teams.
TEST_F(FileCommands, NewThenSaveAsWritesTheEmptyRoster)
{
    frmMain& w = Start();
    CommonDialog::Queue_Answer(Path("empty.grv"));
    Choose("mnuFile", "mnuFileSaveAs");
    const std::string bytes = Read("empty.grv");
    EXPECT_EQ(bytes.size(), 35u);
    EXPECT_EQ(bytes, Data_File_Bytes(w.State));
    const ProgramState back = Read_Back(Path("empty.grv"));
    EXPECT_EQ(back.TeamCount, 0);
    EXPECT_EQ(back.GeneralInformation, w.State.GeneralInformation);
}

// Choosing a recent entry opens the file with no dialog, moves it to the top of the list and
// enables Save.
TEST_F(FileCommands, RecentEntryOpensWithoutNew)
{
    Seed_Recent({Path("small.grv"), Path("league.grv")});
    frmMain& w = Start();
    Choose("mnuFile", "mnuFileRecent(1)");
    EXPECT_TRUE(Same_Roster(w.State, League));
    EXPECT_EQ(w.State.DataFileName, Path("league.grv"));
    EXPECT_EQ(Recent(), (std::vector<std::string>{Path("league.grv"), Path("small.grv"), "", ""}));
    Open_Menu("mnuFile");
    EXPECT_EQ(Entry("mnuFileRecent(0)")->text().toStdString(), "&1 " + Path("league.grv"));
    EXPECT_EQ(Entry("mnuFileRecent(1)")->text().toStdString(), "&2 " + Path("small.grv"));
    EXPECT_TRUE(Enabled_In("mnuFile", "mnuFileSave"));
    EXPECT_TRUE(CommonDialog::ShownLog.empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FileCommands, RecentEntryThatFailsIsRemovedAndTheRosterKept)
{
    std::vector<Unreadable> cases(std::begin(UnreadableFiles), std::end(UnreadableFiles));
    cases.push_back({"gone.grv", nullptr});
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(c.Name);
        // The seed is cleared on each pass, so the list holds only this case's three files.
        Seed.clear();
        Seed_Recent({Path("league.grv"), Path(c.Name), Path("small.grv")});
        DialogHook::Messages.clear();
        frmMain& w = Start();
        Choose("mnuFile", "mnuFileRecent(0)");
        ASSERT_TRUE(Same_Roster(w.State, League));

        Choose("mnuFile", "mnuFileRecent(1)");
        ASSERT_EQ(Messages().size(), 1u);
        // gone.grv is never written, so it gets the moved-or-deleted text rather than a reader's
        // cause.
        if (c.Cause == nullptr)
            Expect_Read_Me(Messages()[0], "The file has either been moved or deleted.");
        else
            Expect_Cannot_Open(Messages()[0], Path(c.Name), c.Cause);
        EXPECT_TRUE(Same_Roster(w.State, League));
        EXPECT_EQ(w.State.DataFileName, Path("league.grv"));
        // The failed entry is dropped and small.grv moves up, so the third caption is hidden.
        EXPECT_EQ(Recent(),
                  (std::vector<std::string>{Path("league.grv"), Path("small.grv"), "", ""}));
        Open_Menu("mnuFile");
        EXPECT_EQ(Entry("mnuFileRecent(1)")->text().toStdString(), "&2 " + Path("small.grv"));
        EXPECT_FALSE(Entry("mnuFileRecent(2)")->isVisible());
    }
}

// The separator mnuFileB2 is shown while the list has entries and hidden once the last entry fails
// and is removed; B1 stays visible.
TEST_F(FileCommands, LastRecentEntryRemovedHidesTheSeparator)
{
    Seed_Recent({Path("gone.grv")});
    Start();
    Open_Menu("mnuFile");
    EXPECT_TRUE(Entry("mnuFileB2")->isVisible());
    Choose("mnuFile", "mnuFileRecent(0)");
    Open_Menu("mnuFile");
    EXPECT_FALSE(Entry("mnuFileRecent(0)")->isVisible());
    EXPECT_FALSE(Entry("mnuFileB2")->isVisible());
    EXPECT_TRUE(Entry("mnuFileB1")->isVisible());
}

// Right after an import the shared dialog still holds the game image, so
// Save As proposes it: one Enter must not replace the image unasked.
TEST_F(FileCommands, SaveAsAsksBeforeReplacingTheImageJustImported)
{
    const std::string image = Make_Nes_Fixture().Bytes;
    Write("league.nes", image);
    // Answering No must leave the image's bytes alone and DataFileName empty; Yes writes the
    // roster over the image and names it as the data file.
    for (const Reply answer : {Reply::No, Reply::Yes}) {
        SCOPED_TRACE(answer == Reply::Yes ? "Yes" : "No");
        frmMain& w = Start();
        CommonDialog::Queue_Answer(Path("league.nes"));
        Choose("mnuFile", "mnuFileImportData");
        ASSERT_EQ(w.State.TeamCount, 28);
        CommonDialog::ShownLog.clear();
        DialogHook::Questions.clear();

        DialogHook::QuestionAnswers.push_back(answer);
        CommonDialog::Queue_Answer(Path("league.nes")); // the user takes what is proposed
        Choose("mnuFile", "mnuFileSaveAs");
        ASSERT_EQ(CommonDialog::ShownLog.size(), 1u);
        EXPECT_EQ(CommonDialog::ShownLog[0].FileName, Path("league.nes"));
        ASSERT_EQ(DialogHook::Questions.size(), 1u);
        EXPECT_EQ(DialogHook::Questions[0].Title, "Read Me");
        EXPECT_TRUE(
            DialogHook::Questions[0].Text.contains(QString::fromStdString(Path("league.nes"))))
            << DialogHook::Questions[0].Text.toStdString();
        EXPECT_TRUE(Messages().empty());
        if (answer == Reply::No) {
            EXPECT_TRUE(Read("league.nes") == image) << "the image was replaced";
            EXPECT_EQ(w.State.DataFileName, "");
        } else {
            EXPECT_TRUE(Same_Roster(Read_Back(Path("league.nes")), w.State));
            EXPECT_EQ(w.State.DataFileName, Path("league.nes"));
        }
        // The image is restored after each pass so that the next one imports the original bytes.
        Write("league.nes", image);
    }
}

TEST_F(FileCommands, SaveAsAsksOnlyAboutExistingFilesThatAreNoDataFiles)
{
    Write("empty.txt", "");
    struct Case
    {
        const char* Name;
        bool Asked;
    };
    // Existing files that are not data files are asked about, even an empty one; data files, even
    // the truncated cut.grv, and a name not yet on disk are written without a question.
    const Case cases[] = {
        {"notes.txt", true}, {"empty.txt", true}, {"league.grv", false},
        {"cut.grv", false},  {"new.grv", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The content is captured before the command, so an asked case can show that its file was
        // left untouched.
        const bool existed = File_Exists(Path(c.Name));
        const std::string before = existed ? Read(c.Name) : std::string();
        frmMain& w = Start();
        CommonDialog::Queue_Answer(Path("small.grv"));
        Choose("mnuFile", "mnuFileOpen");
        DialogHook::Questions.clear();

        CommonDialog::Queue_Answer(Path(c.Name)); // the question, if any, is answered No
        Choose("mnuFile", "mnuFileSaveAs");
        EXPECT_EQ(DialogHook::Questions.size(), c.Asked ? 1u : 0u);
        EXPECT_TRUE(Messages().empty());
        if (c.Asked) {
            EXPECT_EQ(Read(c.Name), before);
            EXPECT_EQ(w.State.DataFileName, Path("small.grv"));
        } else {
            EXPECT_TRUE(Same_Roster(Read_Back(Path(c.Name)), w.State));
            EXPECT_EQ(w.State.DataFileName, Path(c.Name));
        }
    }
}

// The caption doubles the '&' so that it shows as text rather than marking a shortcut; the entry
// still opens the real single-'&' path after New.
TEST_F(FileCommands, AmpersandInAPathShowsOnceAndStillOpens)
{
    Save_Data_File(League, Path("R&D league.grv"));
    frmMain& w = Start();
    CommonDialog::Queue_Answer(Path("R&D league.grv"));
    Choose("mnuFile", "mnuFileOpen");
    Open_Menu("mnuFile");
    const QString caption = Entry("mnuFileRecent(0)")->text();
    EXPECT_EQ(caption.toStdString(), "&1 " + Path("R&&D league.grv"));

    Choose("mnuFile", "mnuFileNew");
    Choose("mnuFile", "mnuFileRecent(0)");
    EXPECT_TRUE(Same_Roster(w.State, League));
    EXPECT_EQ(w.State.DataFileName, Path("R&D league.grv"));
}

} // namespace
} // namespace grv::testing
