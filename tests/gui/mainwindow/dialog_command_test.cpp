// Run_Dialog_Command, the routine under every command that asks for a file:
// what it sets in the shared dialog, and how a body's ending is answered.
#include "main_window_fixture.h"

#include <stdexcept>

namespace grv::testing {
namespace {

using DialogCommand = MainWindowTest;

// Each of the three calls has a cancel queued, so no body runs and ShownLog records what the
// shared dialog held at each showing. The first request names only a filter, so the expected index
// 3 and file name are the ones set above; the second has an empty RememberedFile, so the folder is
// the program's; the third splits "/games/gv.nes" into folder "/games" and name "gv.nes".
TEST_F(DialogCommand, SetsWhatTheCommandSaysAndKeepsTheRest)
{
    frmMain& w = Start();
    w.CommonDialog1.FilterIndex = 3;
    w.CommonDialog1.FileName = "/kept/earlier.grv";
    w.CommonDialog1.CancelError = false;
    w.CommonDialog1.Flags = 0;
    CommonDialog::Queue_Cancel();
    w.Run_Dialog_Command({.Filter = "A|*.a"}, [](const std::string&) {});
    CommonDialog::Queue_Cancel();
    w.Run_Dialog_Command({.Save = true,
                          .Filter = "B|*.b",
                          .FilterIndex = 0,
                          .RememberedFile = "",
                          .FileName = "output.html"},
                         [](const std::string&) {});
    CommonDialog::Queue_Cancel();
    w.Run_Dialog_Command({.Filter = "C|*.c", .RememberedFile = "/games/gv.nes"},
                         [](const std::string&) {});

    const auto& shown = CommonDialog::ShownLog;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown[0].Save);
    EXPECT_EQ(shown[0].Filter, "A|*.a");
    EXPECT_EQ(shown[0].FilterIndex, 3);
    EXPECT_EQ(shown[0].FileName, "/kept/earlier.grv");
    EXPECT_TRUE(shown[1].Save);
    EXPECT_EQ(shown[1].FilterIndex, 0);
    EXPECT_EQ(shown[1].FileName, "output.html");
    EXPECT_EQ(shown[1].InitDir, Program_Folder());
    EXPECT_EQ(shown[2].FileName, "gv.nes");
    EXPECT_EQ(shown[2].InitDir, "/games");
    EXPECT_EQ(shown[2].FilterIndex, 0);
    // CancelError and Flags were set to false and 0 above, so these checks show that the runs set
    // both values and do not keep what the dialog held before.
    EXPECT_TRUE(w.CommonDialog1.CancelError);
    EXPECT_EQ(w.CommonDialog1.Flags, 4);
    EXPECT_TRUE(Messages().empty());
}

// Each queued answer serves one showing: the cancel answers the first run and the answer answers
// the second, so the body sees only the second run's path.
TEST_F(DialogCommand, TheBodyRunsWithTheChosenPathOnlyAfterAChoice)
{
    frmMain& w = Start();
    std::vector<std::string> ran;
    const auto body = [&](const std::string& path) { ran.push_back(path); };
    CommonDialog::Queue_Cancel();
    w.Run_Dialog_Command({.Filter = "A|*.a"}, body);
    CommonDialog::Queue_Answer(Path("chosen.a"), 2);
    w.Run_Dialog_Command({.Filter = "A|*.a"}, body);
    EXPECT_EQ(ran, std::vector<std::string>{Path("chosen.a")});
    // The filter index the user picked, here 2, stays in the shared dialog after the command.
    EXPECT_EQ(w.CommonDialog1.FilterIndex, 2);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DialogCommand, HowTheBodyEndsDecidesTheMessage)
{
    struct Case
    {
        const char* Name;
        void (*Body)(const std::string&);
        const char* Shown; // nullptr: no message
    };
    // A normal return and a DialogCancelled end silently. A std::runtime_error shows its own text.
    // A thrown value that is no exception, here the int 7, shows the request's UnexpectedFailure
    // text instead.
    const Case cases[] = {
        {"returns", [](const std::string&) {}, nullptr},
        {"cancels", [](const std::string&) { throw DialogCancelled(); }, nullptr},
        {"fails", [](const std::string&) { throw std::runtime_error("It broke."); }, "It broke."},
        {"fails strangely", [](const std::string&) { throw 7; }, "Nothing could be done."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        frmMain& w = Start();
        // The message log is cleared on each pass so that a box from an earlier case is not
        // counted.
        DialogHook::Messages.clear();
        CommonDialog::Queue_Answer(Path("chosen.a"));
        w.Run_Dialog_Command({.Filter = "A|*.a", .UnexpectedFailure = "Nothing could be done."},
                             c.Body);
        if (c.Shown == nullptr) {
            EXPECT_TRUE(Messages().empty());
            continue;
        }
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].Title, "Read Me");
        EXPECT_EQ(Messages()[0].Icon, MessageIcon::Information);
        // Every message a failed body causes is expected to name the path that was chosen, as well
        // as the cause.
        EXPECT_TRUE(Messages()[0].Text.contains(QString::fromStdString(Path("chosen.a"))));
        EXPECT_TRUE(Messages()[0].Text.contains(c.Shown)) << Messages()[0].Text.toStdString();
    }
}

} // namespace
} // namespace grv::testing
