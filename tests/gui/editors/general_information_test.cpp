/*
 * Tests the General Information window, which edits the year, month, day and credits of
 * ProgramState::GeneralInformation, both as a bare form and as an MDI child opened from the main
 * window's Edit menu. The form reads the record when built: it shows year and credits trimmed and
 * selects month and day at index value - 1. It writes back only on OK, padding the year to four
 * characters and keeping credits as typed. The close box and a roster being emptied or replaced
 * discard edits. After_OK covers one open-act-OK round trip, and the command tests flush deferred
 * deletes with Settle before checking that the window is gone.
 */
#include "editors/frm_general_information.h"

#include "dialogs_test_support.h"
#include "gui/mainwindow/main_window_fixture.h"
#include "model/roster.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace grv::dialogs_test {
namespace {

// Narrows month and day to the int16_t fields as stored, so out-of-range values such as 13, 40 or
// -5 reach the form unchanged for the tests that need them.
GeneralInformationRecord Info(std::string year, int month, int day, std::string credits)
{
    GeneralInformationRecord info;
    info.Year = std::move(year);
    info.Month = static_cast<int16_t>(month);
    info.Day = static_cast<int16_t>(day);
    info.Credits = std::move(credits);
    return info;
}

class GeneralInformationTest : public DialogsTest
{
  protected:
    // Opens the window on info and lets act do what a user does before OK.
    GeneralInformationRecord After_OK(const GeneralInformationRecord& info,
                                      const std::function<void(frmGeneralInformation&)>& act)
    {
        ProgramState state;
        state.GeneralInformation = info;
        // The form is heap-allocated and watched by a QPointer because OK may destroy it. The
        // guard then reads null, the visibility check passes, and the delete below does nothing.
        auto* form = new frmGeneralInformation(state);
        QPointer<frmGeneralInformation> guard(form);
        form->show();
        act(*form);
        Click(*form, "cmdOK");
        EXPECT_FALSE(guard && guard->isVisible()) << "OK closes the window";
        // The record is read only after the form is gone, so the result holds only what OK wrote.
        delete guard;
        return state.GeneralInformation;
    }
};

TEST_F(GeneralInformationTest, LooksAsDesigned)
{
    ProgramState state;
    frmGeneralInformation form(state);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("General Information"));
    EXPECT_DOUBLE_EQ(form.font().pointSizeF(), 8.25);
    EXPECT_EQ(Find<QLabel>(form, "lblRosterDate")->text(), QStringLiteral("Roster Date:"));
    EXPECT_EQ(Find<QLabel>(form, "lblCredits")->text(), QStringLiteral("Credits:"));
    EXPECT_TRUE(form.lblRosterDate->font().bold());
    EXPECT_TRUE(form.lblCredits->font().bold());
    EXPECT_EQ(Entries(*Find<QComboBox>(form, "cmbMonth")).join(' '),
              QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12"));
    QStringList days;
    for (int d = 1; d <= 31; ++d)
        days << QString::number(d);
    EXPECT_EQ(Entries(*Find<QComboBox>(form, "cmbDay")), days);
    EXPECT_FALSE(form.cmbMonth->isEditable());
    EXPECT_FALSE(form.cmbDay->isEditable());
    EXPECT_EQ(Find<QPushButton>(form, "cmdOK")->text(), QStringLiteral("OK"));

    // Month, day, year on the first line; credits on the second; OK below the frame.
    EXPECT_EQ(form.cmbMonth->parentWidget(), Find<QGroupBox>(form, "Frame1"));
    EXPECT_LT(form.cmbMonth->x(), form.cmbDay->x());
    EXPECT_LT(form.cmbDay->x(), Find<QLineEdit>(form, "txtYear")->x());
    EXPECT_GT(Find<QLineEdit>(form, "txtCredits")->y(), form.txtYear->geometry().bottom());
    EXPECT_GT(form.cmdOK->y(), form.Frame1->geometry().bottom());
}

TEST_F(GeneralInformationTest, ShowsTheFieldsTrimmedAndOutOfRangeDatesUnselected)
{
    struct Case
    {
        GeneralInformationRecord Stored;
        const char* Year;
        const char* Credits;
        int MonthIndex;
        int DayIndex;
    };
    // Month 9 selects index 8 and day 4 selects index 3. Year and credits lose blanks at both
    // ends, so "99  " shows as "99" and "    " as empty. Months outside 1..12 and days outside
    // 1..31, 0 and negatives included, leave their lists with no selection (-1).
    const std::vector<Case> cases = {
        {Info("1994", 9, 4, "ANONYMOUS"), "1994", "ANONYMOUS", 8, 3},
        {Info("99  ", 12, 31, "  lead and tail  "), "99", "lead and tail", 11, 30},
        {Info("    ", 1, 1, ""), "", "", 0, 0},
        {Info(" 7 x", 0, 0, "x"), "7 x", "x", -1, -1},
        {Info("2001", 13, 32, "x"), "2001", "x", -1, -1},
        {Info("2001", -1, -5, "x"), "2001", "x", -1, -1},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE labels each failure with the stored year and month, since every case runs
        // in one test.
        SCOPED_TRACE(c.Stored.Year + "/" + std::to_string(c.Stored.Month));
        ProgramState state;
        state.GeneralInformation = c.Stored;
        frmGeneralInformation form(state);
        EXPECT_EQ(form.txtYear->text(), QString::fromLatin1(c.Year));
        EXPECT_EQ(form.txtCredits->text(), QString::fromLatin1(c.Credits));
        EXPECT_EQ(form.cmbMonth->currentIndex(), c.MonthIndex);
        EXPECT_EQ(form.cmbDay->currentIndex(), c.DayIndex);
        EXPECT_EQ(state.GeneralInformation, c.Stored) << "opening writes nothing";
    }
}

TEST_F(GeneralInformationTest, OKStoresWhatTheWindowShows)
{
    const GeneralInformationRecord start = Info("1994", 9, 4, "ANONYMOUS");
    // Selecting everything and deleting it first makes the keys replace the old text instead of
    // being inserted into it.
    auto retype = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    };

    // A year typed as 99 is stored padded; an empty year as four blanks.
    EXPECT_EQ(After_OK(start, [&](auto& f) { retype(f.txtYear, "99"); }).Year, "99  ");
    // A year shorter than four characters is padded with blanks on the right, so "" becomes four
    // blanks and "ab" becomes "ab  ".
    EXPECT_EQ(After_OK(start, [&](auto& f) { retype(f.txtYear, ""); }).Year, "    ");
    EXPECT_EQ(After_OK(start, [&](auto& f) { retype(f.txtYear, "ab"); }).Year, "ab  ");
    // At most four characters can be typed.
    EXPECT_EQ(After_OK(start, [&](auto& f) { retype(f.txtYear, "200345"); }).Year, "2003");

    // Month 2 with day 31 is taken without complaint.
    const GeneralInformationRecord chosen = After_OK(start, [](auto& f) {
        // Index 1 is month 2 and index 30 is day 31. No check of the day against the month is
        // made.
        Choose_Entry(f.cmbMonth, 1);
        Choose_Entry(f.cmbDay, 30);
    });
    EXPECT_EQ(chosen.Month, 2);
    EXPECT_EQ(chosen.Day, 31);
    EXPECT_EQ(chosen.Year, "1994");
    EXPECT_EQ(chosen.Credits, "ANONYMOUS");

    // Credits as typed, blanks at either end kept, and at most 50 characters typed.
    EXPECT_EQ(After_OK(start, [&](auto& f) { retype(f.txtCredits, "  Ed & Co  "); }).Credits,
              "  Ed & Co  ");
    // Sixty characters are typed, but the box accepts only the first 50.
    EXPECT_EQ(After_OK(start, [&](auto& f) { retype(f.txtCredits, QString(60, 'c')); }).Credits,
              std::string(50, 'c'));
    // Code-page letters are stored as their bytes (pasted: no key types them here).
    EXPECT_EQ(After_OK(start,
                       [&](auto& f) {
                           retype(f.txtCredits, "");
                           // insert() puts the text in without key events. The stored credits hold
                           // the Latin-1 byte for the accented letter rather than its UTF-8 bytes.
                           f.txtCredits->insert(QString::fromUtf8("Jürgen"));
                       })
                  .Credits,
              "J\xFCrgen");

    // A stored month or day the lists do not hold is stored as 0, what the window shows.
    const GeneralInformationRecord odd = After_OK(Info("2001", 13, 40, "x"), [](auto&) {});
    // Month 13 and day 40 show no selection, and OK stores that empty selection as 0, not the
    // values read.
    EXPECT_EQ(odd.Month, 0);
    EXPECT_EQ(odd.Day, 0);
}

TEST_F(GeneralInformationTest, ALongerStoredCreditsLineIsShownAndWrittenBackWhole)
{
    const std::string longLine(70, 'L');
    // Seventy characters exceed the 50 a user may type, yet opening and pressing OK without an
    // edit keeps all 70.
    EXPECT_EQ(After_OK(Info("1994", 9, 4, longLine), [](auto&) {}).Credits, longLine);
    // The user may shorten it, but not lengthen it.
    const GeneralInformationRecord shortened =
        After_OK(Info("1994", 9, 4, longLine), [](frmGeneralInformation& f) {
            f.txtCredits->setFocus();
            f.txtCredits->end(false);
            // Backspace removes one character, leaving 69, and typing "xyz" then adds nothing, so
            // 69 L's are stored.
            QTest::keyClick(f.txtCredits, Qt::Key_Backspace);
            QTest::keyClicks(f.txtCredits, "xyz");
        });
    EXPECT_EQ(shortened.Credits, std::string(69, 'L'));
}

TEST_F(GeneralInformationTest, CreditsBeyondALineEditsDefaultLengthSurviveOK)
{
    // A data file holds up to 65,535 characters; Qt's boxes hold 32,767 by default.
    const std::string credits = std::string(39'999, 'c') + "!";
    // 40,000 characters exceed QLineEdit's default limit of 32,767, and the trailing "!" shows the
    // end was not cut off.
    EXPECT_EQ(After_OK(Info("1994", 9, 4, credits), [](auto&) {}).Credits, credits);
}

TEST_F(GeneralInformationTest, TrimmedCreditsAreStoredTrimmedAtTheNextOK)
{
    ProgramState state;
    // The credits are stored with blanks, shown trimmed, and OK writes back what the box shows, so
    // the blanks are lost.
    state.GeneralInformation = Info("1994", 9, 4, "  spaced  ");
    auto* first = new frmGeneralInformation(state);
    first->show();
    Click(*first, "cmdOK");
    delete first;
    EXPECT_EQ(state.GeneralInformation.Credits, "spaced");
}

TEST_F(GeneralInformationTest, TheCloseBoxDropsWhatWasTyped)
{
    ProgramState state;
    const GeneralInformationRecord start = Info("1994", 9, 4, "ANONYMOUS");
    state.GeneralInformation = start;
    frmGeneralInformation form(state);
    form.show();
    form.txtYear->setFocus();
    QTest::keyClicks(form.txtYear, "77");
    Choose_Entry(form.cmbMonth, 0);
    // close() stands for the close box: neither the typed year nor the chosen month reaches the
    // state.
    form.close();
    EXPECT_EQ(state.GeneralInformation, start);
}

// ---- through the main window's Edit menu ----

class GeneralInformationCommand : public grv::testing::MainWindowTest
{
  protected:
    // Scans the MDI area's subwindows by the object name of the widget inside them. It skips
    // subwindows without a widget and returns nullptr when none matches.
    QMdiSubWindow* Window_Of(const char* name) const
    {
        for (QMdiSubWindow* sub : Window->Workspace->subWindowList())
            if (sub->widget() != nullptr && sub->widget()->objectName() == name)
                return sub;
        return nullptr;
    }
    frmGeneralInformation* Form() const
    {
        QMdiSubWindow* sub = Window_Of("frmGeneralInformation");
        // qobject_cast gives nullptr if the matching widget is some other class, so Form() is null
        // unless the general information window is open.
        return sub == nullptr ? nullptr : qobject_cast<frmGeneralInformation*>(sub->widget());
    }
    // Objects queued with deleteLater are destroyed only when their DeferredDelete event is
    // handled. Sending the posted ones now lets QPointer and Window_Of see a closed window as
    // gone.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(GeneralInformationCommand, OpensOneChildWindowAndBringsItToTheFront)
{
    frmMain& w = Start();
    // The command must be available even before any team is loaded.
    EXPECT_TRUE(Enabled_In("mnuEdit", "mnuEditGeneralInformation")) << "also with no team";
    Choose("mnuEdit", "mnuEditGeneralInformation");
    frmGeneralInformation* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(w.Workspace->currentSubWindow(), Window_Of("frmGeneralInformation"));
    EXPECT_EQ(Window_Of("frmGeneralInformation")->windowTitle(),
              QStringLiteral("General Information"));
    EXPECT_FALSE(Window_Of("frmGeneralInformation")->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Chosen again while open: the same window, with what was typed.
    form->txtYear->setText(QStringLiteral("2020"));
    Choose("mnuEdit", "mnuEditGeneralInformation");
    EXPECT_EQ(Form(), form);
    // A second choice must not add a subwindow: exactly one stays in the workspace.
    EXPECT_EQ(w.Workspace->subWindowList().size(), 1);
    EXPECT_EQ(form->txtYear->text(), QStringLiteral("2020"));

    Click(*form, "cmdOK");
    Settle();
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(w.State.GeneralInformation.Year, "2020");

    // Opened afresh, it reads the fields again.
    w.State.GeneralInformation.Credits = "  NEW  ";
    // The credits were set with blanks, so a freshly opened window proves it re-read them by
    // showing them trimmed.
    Choose("mnuEdit", "mnuEditGeneralInformation");
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Form()->txtCredits->text(), QStringLiteral("NEW"));
}

TEST_F(GeneralInformationCommand, ClosesUnwrittenWhenTheRosterIsEmptiedOrReplaced)
{
    // A saved two-team roster gives Open and the recent-file entry a real file to load.
    Save_Data_File(grv::testing::Sample_Roster(2), Path("league.grv"));
    struct Case
    {
        const char* Name;
        std::function<void()> Act;
    };
    const std::vector<Case> cases = {
        {"New", [this] { Choose("mnuFile", "mnuFileNew"); }},
        {"Open",
         [this] {
             CommonDialog::Queue_Answer(Path("league.grv"));
             Choose("mnuFile", "mnuFileOpen");
         }},
        {"Open cancelled",
         [this] {
             // Even an Open that is cancelled at the file dialog closes the window unwritten.
             CommonDialog::Queue_Cancel();
             Choose("mnuFile", "mnuFileOpen");
         }},
        {"recent entry", [this] { Choose("mnuFile", "mnuFileRecent(0)"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clearing Seed and seeding the recent list again starts each case from a fresh main
        // window with league.grv as recent entry 0.
        Seed.clear();
        Seed_Recent({Path("league.grv")});
        frmMain& w = Start();
        Choose("mnuEdit", "mnuEditGeneralInformation");
        QPointer<frmGeneralInformation> form = Form();
        ASSERT_FALSE(form.isNull());
        // These edits must never reach the state, which the last check below confirms.
        form->txtCredits->setText(QStringLiteral("OLD ROSTER"));
        form->cmbMonth->setCurrentIndex(0);

        c.Act();
        Settle();
        EXPECT_TRUE(form.isNull()) << "the window closes";
        EXPECT_EQ(Form(), nullptr);
        // "OLD ROSTER" appears in the state only if OK ran on the closed window, so its absence
        // shows nothing was written.
        EXPECT_NE(w.State.GeneralInformation.Credits, "OLD ROSTER");
    }
}

TEST_F(GeneralInformationCommand, KeepsItsFieldsWhenTheRosterStays)
{
    frmMain& w = Start();
    const ProgramState three = grv::testing::Sample_Roster(3);
    // Three teams are loaded so that Swap Defensive Backs and Save As have a roster to act on.
    w.State.Teams = three.Teams;
    w.State.TeamCount = three.TeamCount;
    Choose("mnuEdit", "mnuEditGeneralInformation");
    QPointer<frmGeneralInformation> form = Form();
    ASSERT_FALSE(form.isNull());
    form->txtCredits->setText(QStringLiteral("KEPT"));
    // Neither swapping defensive backs nor saving under a new name replaces the roster, so the
    // window must survive both and its typed credits must reach the state on OK.
    Choose("mnuEdit", "mnuEditSwapDefensiveBacks");
    CommonDialog::Queue_Answer(Path("copy.grv"));
    Choose("mnuFile", "mnuFileSaveAs");
    Settle();
    ASSERT_FALSE(form.isNull());
    Click(*form, "cmdOK");
    EXPECT_EQ(w.State.GeneralInformation.Credits, "KEPT");
}

} // namespace
} // namespace grv::dialogs_test
