// Start-up (the settings, the recent menu, default.trs, New) and shut-down
// (the four settings written back, in order, by Exit and by closing the window).
#include "main_window_fixture.h"

#include "documents/settings_file.h"
#include "model/text.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace grv::testing {
namespace {

// The lines of section [files], carriage returns stripped.
std::vector<std::string> Files_Section(const std::string& content)
{
    // Splits on '\n' by hand and strips a trailing '\r' from each piece, so CRLF and LF files
    // yield the same lines. When no newline follows the last line, end falls back to
    // content.size() and that line is still kept.
    std::vector<std::string> lines;
    bool inFiles = false;
    std::size_t start = 0;
    // Worked example: "[a]\r\nx=1\n[files]\r\nk=v" gives "[a]", which turns inFiles off, then
    // "x=1", which is skipped. Next, "[files]" turns inFiles on, and "k=v" is kept with end equal
    // to the size, so the result is {"k=v"}.
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        start = end + 1;
        // Every header line resets inFiles, so only the lines between "[files]" and the next
        // header are collected, and the headers themselves never are.
        if (!line.empty() && line.front() == '[') {
            inFiles = Lower_Case(line) == "[files]";
            continue;
        }
        // Blank lines are dropped, so the tests compare only the key=value lines, in file order.
        if (inFiles && !line.empty())
            lines.push_back(line);
    }
    return lines;
}

// CRLF endings, which Files_Section removes before any comparison.
const std::string SettingsWithEveryKey = "[files]\r\n"
                                         "html=/reports/last.html\r\n"
                                         "rom=/images/game.bin\r\n"
                                         "trs=/scales/mine.trs\r\n"
                                         "grv=/rosters/league.grv\r\n";

using StartUp = MainWindowTest;

TEST_F(StartUp, ReadsTheSettingsButStartsWithoutADataFile)
{
    // The html, rom and trs keys are read into State, but the grv key does not load a roster at
    // start, so DataFileName stays empty and Save stays disabled.
    Write("grvkit99.ini", SettingsWithEveryKey);
    frmMain& w = Start();
    EXPECT_EQ(w.State.HtmlFileName, "/reports/last.html");
    EXPECT_EQ(w.State.RomFileName, "/images/game.bin");
    EXPECT_EQ(w.State.ScaleFileName, "/scales/mine.trs");
    EXPECT_EQ(w.State.DataFileName, "");
    EXPECT_FALSE(Enabled_In("mnuFile", "mnuFileSave"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(StartUp, EndsWithTheEmptyRosterOfNew)
{
    // Today is sampled before and after Start, and the date stamped by New must equal one of them,
    // so a run that crosses midnight still passes.
    const CalendarDate before = Today();
    frmMain& w = Start();
    const CalendarDate after = Today(); // the run may cross midnight
    EXPECT_EQ(w.State.TeamCount, 0);
    // After New, Teams holds one unplaced entry even though TeamCount is 0.
    ASSERT_EQ(w.State.Teams.size(), 1u);
    EXPECT_EQ(w.State.Teams[0], Unplaced_Team());
    EXPECT_EQ(w.State.GeneralInformation.Credits, "ANONYMOUS");
    const GeneralInformationRecord& info = w.State.GeneralInformation;
    auto dated = [&](const CalendarDate& d) {
        return info.Year == std::to_string(d.Year) && info.Month == d.Month && info.Day == d.Day;
    };
    EXPECT_TRUE(dated(before) || dated(after)) << info.Year << "-" << info.Month << "-" << info.Day;
    EXPECT_EQ(w.State.HtmlFileName, "");
    // With no default.trs in the folder, the scale in force is the value-initialised array.
    EXPECT_EQ(w.State.RatingScale, RatingScaleArray{});
    EXPECT_TRUE(Messages().empty());
}

TEST_F(StartUp, DefaultScaleIsInForce)
{
    const RatingScaleArray scale = Sample_Scale(3);
    // default.trs in the program folder is loaded at start-up.
    Save_Rating_Scale(scale, Path("default.trs"));
    frmMain& w = Start();
    EXPECT_EQ(w.State.RatingScale, scale);
    // The default scale is not the remembered scale file.
    EXPECT_EQ(w.State.ScaleFileName, "");
}

TEST_F(StartUp, UnreadableDefaultScaleIsSilent)
{
    // Three byte strings are written in turn as default.trs, and the window is rebuilt for each;
    // none may change the scale or raise a message. The size streamed into the failure output
    // tells which case failed.
    for (const std::string& bytes :
         {std::string(), std::string("0001short"), std::string("0002") + std::string(260, '\1')}) {
        Write("default.trs", bytes);
        Start();
        EXPECT_EQ(Window->State.RatingScale, RatingScaleArray{}) << bytes.size();
        EXPECT_TRUE(Messages().empty()) << bytes.size();
    }
}

TEST_F(StartUp, ShowsTheRecentListOfTheStore)
{
    // The empty middle entry hides its menu item, but numbering follows the slot index, so the
    // third entry still shows "&3".
    Seed_Recent({"/rosters/a&b.grv", "", "/rosters/c.grv"});
    Start();
    Open_Menu("mnuFile");
    EXPECT_TRUE(Entry("mnuFileRecent(0)")->isVisible());
    // The '&' inside the path is doubled so the menu shows it literally; the leading "&1" is the
    // mnemonic.
    EXPECT_EQ(Entry("mnuFileRecent(0)")->text(), "&1 /rosters/a&&b.grv");
    EXPECT_FALSE(Entry("mnuFileRecent(1)")->isVisible());
    EXPECT_TRUE(Entry("mnuFileRecent(2)")->isVisible());
    EXPECT_EQ(Entry("mnuFileRecent(2)")->text(), "&3 /rosters/c.grv");
    EXPECT_FALSE(Entry("mnuFileRecent(3)")->isVisible());
    EXPECT_TRUE(Entry("mnuFileB2")->isVisible());
}

using ShutDown = MainWindowTest;

TEST_F(ShutDown, ExitWritesTheFourKeysInOrder)
{
    Write("grvkit99.ini", SettingsWithEveryKey);
    Start();
    // Exit writes html, rom, trs and grv in that order; grv is written empty because no data file
    // was opened.
    Choose("mnuFile", "mnuFileExit");
    EXPECT_FALSE(Window->isVisible());
    const std::vector<std::string> expected = {"html=/reports/last.html", "rom=/images/game.bin",
                                               "trs=/scales/mine.trs", "grv="};
    EXPECT_EQ(Files_Section(Read("grvkit99.ini")), expected);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ShutDown, FirstRunCreatesTheSettingsFile)
{
    Start();
    Window->close();
    // With no settings file beforehand, closing the window creates one with all four keys present
    // and empty.
    const std::vector<std::string> expected = {"html=", "rom=", "trs=", "grv="};
    EXPECT_EQ(Files_Section(Read("grvkit99.ini")), expected);
}

TEST_F(ShutDown, ClosingTheWindowWritesTheCurrentNames)
{
    const ProgramState roster = Sample_Roster(1);
    Save_Data_File(roster, Path("league.grv"));
    Save_Rating_Scale(Sample_Scale(1), Path("my.trs"));
    Start();
    // Queue_Answer sets the path the next file dialog returns, so Open and Load Rating Scale run
    // without user input.
    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileOpen");
    CommonDialog::Queue_Answer(Path("my.trs"));
    Choose("mnuFile", "mnuFileLoadRatingScale");

    // Other sections and keys of the file stay as they were.
    Write("grvkit99.ini", "[other]\nkeep=1\n[files]\nextra=2\n");
    // The settings file was replaced after start-up, so the values written now come from State.
    // extra=2 keeps its place ahead of the four keys, and html and rom are empty because this run
    // read no settings.
    Window->close();
    const std::string content = Read("grvkit99.ini");
    const std::vector<std::string> expected = {"extra=2", "html=", "rom=", "trs=" + Path("my.trs"),
                                               "grv=" + Path("league.grv")};
    EXPECT_EQ(Files_Section(content), expected);
    EXPECT_EQ(Get_Ini_Value(Path("grvkit99.ini"), "other", "keep"), "1");
}

TEST_F(ShutDown, ClosesChildWindowsAndRunsOnce)
{
    Start();
    // QPointer resets itself if the child is deleted, so the later checks never touch a dangling
    // pointer.
    QPointer<QMdiSubWindow> child = Window->Workspace->addSubWindow(new QWidget);
    child->show();
    bool childClosed = false;
    QObject::connect(child, &QObject::destroyed, [&] { childClosed = true; });
    child->setAttribute(Qt::WA_DeleteOnClose);
    Window->close();
    // Deferred deletes are flushed so WA_DeleteOnClose can destroy the child; the check accepts
    // either the destruction signal or an empty subwindow list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(childClosed || Window->Workspace->subWindowList().isEmpty());

    // Changing the state afterwards and closing again writes nothing more.
    Window->State.RomFileName = "/late/change.bin";
    // Shut-down has already run, so this second close must leave rom at the empty value the first
    // close wrote.
    Window->close();
    EXPECT_EQ(Get_Ini_Value(Path("grvkit99.ini"), "files", "rom"), "");
}

TEST_F(ShutDown, UnwritableSettingsFileIsSilent)
{
    // The settings file's name is taken by a folder: it cannot be written.
    ASSERT_TRUE(QDir(Folder.path()).mkdir("grvkit99.ini"));
    Start();
    Window->State.RomFileName = "/images/game.bin";
    // Shut-down neither reports the failed write nor replaces the folder.
    Window->close();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(QFileInfo(Folder.path() + "/grvkit99.ini").isDir());
}

} // namespace
} // namespace grv::testing
