// Load Rating Scale, Save Rating Scale As, Swap Defensive Backs and About.
#include "main_window_fixture.h"

#include "image/web_address.h"

namespace grv::testing {
namespace {

// Description and pattern pairs separated by '|'; these are compared as text with the filter each
// dialog was shown with.
const char* const ScaleFilter = "GRVkit 99 Rating Scales (*.trs)|*.trs|All Files (*.*)|*";

class ScaleCommands : public MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Every test gets a scales folder holding five.trs, a saved Sample_Scale(5), to load and
        // to serve as the remembered file.
        ASSERT_TRUE(QDir(Folder.path()).mkdir("scales"));
        Save_Rating_Scale(Sample_Scale(5), Path("scales/five.trs"));
    }
};

struct ScaleCommand
{
    const char* Entry;
    bool Save;
};
// Both commands share the remembered-file behaviour; Save tells which of them must show a save
// dialog.
const ScaleCommand BothScaleCommands[] = {{"mnuFileLoadRatingScale", false},
                                          {"mnuSaveRatingScaleAs", true}};

TEST_F(ScaleCommands, FirstUseStartsInTheProgramFolderThenAtTheRememberedFile)
{
    for (const ScaleCommand& command : BothScaleCommands) {
        // Each pass starts a new window and expects the same fresh first dialog, so nothing chosen
        // in the first pass may carry over into the second.
        Start();
        CommonDialog::Reset_Hook();
        CommonDialog::Queue_Answer(Path("scales/five.trs"));
        Choose("mnuFile", command.Entry);
        // The second use is cancelled; only the place where its dialog starts matters.
        CommonDialog::Queue_Cancel();
        Choose("mnuFile", command.Entry);

        ASSERT_EQ(CommonDialog::ShownLog.size(), 2u) << command.Entry;
        const CommonDialog::Shown& first = CommonDialog::ShownLog[0];
        EXPECT_EQ(first.Save, command.Save);
        EXPECT_EQ(first.Filter, ScaleFilter);
        EXPECT_EQ(first.FilterIndex, 0);
        EXPECT_EQ(first.FileName, "");
        // The first use has no file name and starts in the program folder. Later uses split the
        // remembered path, so .../scales/five.trs becomes FileName five.trs and InitDir
        // .../scales.
        EXPECT_EQ(first.InitDir, Program_Folder());
        const CommonDialog::Shown& later = CommonDialog::ShownLog[1];
        EXPECT_EQ(later.FileName, "five.trs");
        EXPECT_EQ(later.InitDir, Path("scales"));
        EXPECT_EQ(Window->State.ScaleFileName, Path("scales/five.trs"));
    }
}

TEST_F(ScaleCommands, RememberedScaleFromTheSettingsSeedsTheDialog)
{
    // The trs key in the [files] section of the settings file supplies the remembered scale at
    // startup, so even the first dialog starts at it.
    Write("grvkit99.ini", "[files]\ntrs=" + Path("scales/five.trs") + "\n");
    Start();
    CommonDialog::Queue_Cancel();
    Choose("mnuFile", "mnuFileLoadRatingScale");
    ASSERT_EQ(CommonDialog::ShownLog.size(), 1u);
    EXPECT_EQ(CommonDialog::ShownLog[0].FileName, "five.trs");
    EXPECT_EQ(CommonDialog::ShownLog[0].InitDir, Path("scales"));
}

TEST_F(ScaleCommands, LoadReplacesTheScale)
{
    frmMain& w = Start();
    CommonDialog::Queue_Answer(Path("scales/five.trs"));
    Choose("mnuFile", "mnuFileLoadRatingScale");
    EXPECT_EQ(w.State.RatingScale, Sample_Scale(5));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ScaleCommands, CancelChangesNeitherNameNorScale)
{
    for (const ScaleCommand& command : BothScaleCommands) {
        // Start loads default.trs, so Sample_Scale(1) is the scale in force. ScaleFileName is set
        // by hand to check that Cancel leaves it unchanged.
        Save_Rating_Scale(Sample_Scale(1), Path("default.trs"));
        frmMain& w = Start();
        w.State.ScaleFileName = Path("scales/five.trs");
        CommonDialog::Queue_Cancel();
        Choose("mnuFile", command.Entry);
        EXPECT_EQ(w.State.ScaleFileName, Path("scales/five.trs")) << command.Entry;
        EXPECT_EQ(w.State.RatingScale, Sample_Scale(1)) << command.Entry;
        EXPECT_TRUE(Messages().empty()) << command.Entry;
    }
    // A cancelled save must not have written over five.trs.
    EXPECT_EQ(Read("scales/five.trs"), Rating_Scale_Bytes(Sample_Scale(5)));
}

TEST_F(ScaleCommands, LoadOfWhatIsNoScaleSaysSoAndKeepsTheScale)
{
    // Three failing loads: a file that is too short, a 264-byte file with a different leading
    // text, and a file that does not exist.
    Write("scales/short.trs", "0001 but far too short");
    Write("scales/other.trs", std::string("0002") + std::string(260, '\0'));
    for (const char* name : {"scales/short.trs", "scales/other.trs", "scales/missing.trs"}) {
        // Messages are cleared on each pass, so the count of one below holds for each file alone.
        DialogHook::Messages.clear();
        frmMain& w = Start();
        w.State.RatingScale = Sample_Scale(2);
        CommonDialog::Queue_Answer(Path(name));
        Choose("mnuFile", "mnuFileLoadRatingScale");

        ASSERT_EQ(Messages().size(), 1u) << name;
        EXPECT_EQ(Messages()[0].Title, "Read Me");
        EXPECT_EQ(Messages()[0].Icon, MessageIcon::Information);
        EXPECT_TRUE(Messages()[0].Text.contains(QString::fromStdString(Path(name))))
            << Messages()[0].Text.toStdString();
        EXPECT_EQ(w.State.RatingScale, Sample_Scale(2)) << name;
        // The chosen name is remembered all the same, as the next dialog's start.
        EXPECT_EQ(w.State.ScaleFileName, Path(name));
    }
}

TEST_F(ScaleCommands, NotAScaleMessageNamesTheCause)
{
    Write("scales/short.trs", "0001");
    Start();
    CommonDialog::Queue_Answer(Path("scales/short.trs"));
    Choose("mnuFile", "mnuFileLoadRatingScale");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].Text.contains("not a rating-scale file"))
        << Messages()[0].Text.toStdString();
}

TEST_F(ScaleCommands, SaveWritesTheScaleAndItsFailureIsReported)
{
    frmMain& w = Start();
    w.State.RatingScale = Sample_Scale(7);
    CommonDialog::Queue_Answer(Path("scales/seven.trs"));
    Choose("mnuFile", "mnuSaveRatingScaleAs");
    // A saved file holds exactly the bytes Rating_Scale_Bytes gives for the scale.
    EXPECT_EQ(Read("scales/seven.trs"), Rating_Scale_Bytes(Sample_Scale(7)));
    EXPECT_EQ(w.State.ScaleFileName, Path("scales/seven.trs"));
    EXPECT_TRUE(Messages().empty());

    // The gone folder is never created, so this write fails, yet the name is still remembered.
    const std::string unwritable = Path("gone/seven.trs");
    CommonDialog::Queue_Answer(unwritable);
    Choose("mnuFile", "mnuSaveRatingScaleAs");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Title, "Read Me");
    EXPECT_TRUE(Messages()[0].Text.contains(QString::fromStdString(unwritable)));
    EXPECT_EQ(w.State.ScaleFileName, unwritable);
}

// A load the file refused still names it, so the next Save Rating Scale As
// proposes it: a file of another kind is replaced only when the user says so.
TEST_F(ScaleCommands, SaveAsksBeforeReplacingAFileThatIsNoScale)
{
    const ProgramState league = Sample_Roster(2);
    Save_Data_File(league, Path("scales/league.grv"));
    const std::string roster = Read("scales/league.grv");
    // Each reply gets a fresh window. The load must refuse the data file but keep its name, so
    // that the save dialog proposes league.grv.
    for (const Reply answer : {Reply::No, Reply::Yes}) {
        SCOPED_TRACE(answer == Reply::Yes ? "Yes" : "No");
        frmMain& w = Start();
        w.State.RatingScale = Sample_Scale(7);
        CommonDialog::Queue_Answer(Path("scales/league.grv"));
        Choose("mnuFile", "mnuFileLoadRatingScale");
        ASSERT_EQ(w.State.ScaleFileName, Path("scales/league.grv"));
        // Clearing these leaves only the save's dialog and question to be counted below.
        DialogHook::Messages.clear();
        CommonDialog::ShownLog.clear();

        DialogHook::QuestionAnswers.push_back(answer);
        CommonDialog::Queue_Answer(Path("scales/league.grv"));
        Choose("mnuFile", "mnuSaveRatingScaleAs");
        ASSERT_EQ(CommonDialog::ShownLog.size(), 1u);
        EXPECT_EQ(CommonDialog::ShownLog[0].FileName, "league.grv");
        ASSERT_EQ(DialogHook::Questions.size(), 1u);
        EXPECT_EQ(DialogHook::Questions[0].Title, "Read Me");
        EXPECT_TRUE(DialogHook::Questions[0].Text.contains(
            QString::fromStdString(Path("scales/league.grv"))));
        EXPECT_TRUE(Messages().empty());
        // No leaves the data file byte for byte; Yes writes the scale over it.
        EXPECT_EQ(Read("scales/league.grv"),
                  answer == Reply::Yes ? Rating_Scale_Bytes(Sample_Scale(7)) : roster);
        DialogHook::Questions.clear();
        // Restores the data file so the next pass starts from the same bytes.
        Write("scales/league.grv", roster);
    }

    // A scale is replaced as ever, without a question.
    Start();
    CommonDialog::Queue_Answer(Path("scales/five.trs"));
    Choose("mnuFile", "mnuSaveRatingScaleAs");
    EXPECT_TRUE(DialogHook::Questions.empty());
    // five.trs is a scale, so it is overwritten without any question being asked.
    EXPECT_EQ(Read("scales/five.trs"), Rating_Scale_Bytes(Window->State.RatingScale));
}

using EditCommands = MainWindowTest;

TEST_F(EditCommands, SwapDefensiveBacksTwiceRestoresTheRoster)
{
    const ProgramState league = Sample_Roster(2);
    Save_Data_File(league, Path("league.grv"));
    frmMain& w = Start();
    CommonDialog::Queue_Answer(Path("league.grv"));
    // The roster is opened first, so that the swap acts on known data.
    Choose("mnuFile", "mnuFileOpen");

    Choose("mnuEdit", "mnuEditSwapDefensiveBacks");
    ASSERT_EQ(Messages().size(), 1u);
    // Lines are separated by a lone carriage return, not by a newline.
    EXPECT_EQ(Messages()[0].Text, "The Defensive Backs have been swapped.\r"
                                  "Swapping them again will return the roster to the original "
                                  "order.");
    EXPECT_EQ(Messages()[0].Title, "Read Me");
    EXPECT_EQ(Messages()[0].Icon, MessageIcon::Information);
    for (int t = 0; t < 2; ++t) {
        const auto& now = w.State.Teams[t].Players;
        const auto& was = league.Teams[t].Players;
        // Slots 51 and 52 take what was in 53 and 54, and 53 and 54 take what was in 51 and 52;
        // for example, slot 51 now holds former slot 53. Every other slot stays in place.
        for (int slot = 0; slot < SlotCount; ++slot) {
            int from = slot;
            if (slot == 51 || slot == 52)
                from = slot + 2;
            else if (slot == 53 || slot == 54)
                from = slot - 2;
            EXPECT_EQ(now[slot], was[from]) << "team " << t << " slot " << slot;
        }
    }

    // A second swap must restore each whole TeamRecord, not just its Players, and must report
    // again.
    Choose("mnuEdit", "mnuEditSwapDefensiveBacks");
    EXPECT_EQ(Messages().size(), 2u);
    for (int t = 0; t < 2; ++t)
        EXPECT_EQ(w.State.Teams[t], league.Teams[t]) << t;
}

using HelpCommands = MainWindowTest;

TEST_F(HelpCommands, AboutShowsSixLines)
{
    Start();
    Choose("mnuHelp", "mnuHelpAbout");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Title, "About GRVkit 99");
    EXPECT_EQ(Messages()[0].Icon, MessageIcon::Information);
    const QStringList lines = Messages()[0].Text.split('\r');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_FALSE(lines[0].isEmpty());
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Gridvane Kit 99");
    EXPECT_FALSE(lines[3].isEmpty());
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5].toStdString(), WebAddress);
    EXPECT_FALSE(Messages()[0].Text.contains('\n'));
}

} // namespace
} // namespace grv::testing
