/*
 * Tests the Define Teams dialog on a four-team roster built by League(), driving its boxes and
 * buttons as a user would and checking both the widgets and the ProgramState the dialog edits.
 * Each test opens a new dialog on the fixture's State, and TearDown destroys it before the base
 * fixture's teardown runs. Refusals are parameterized cases, and each must show exactly one
 * message while leaving the teams, the list and the typed boxes as they were. The other tests
 * cover adding, editing in place, teams that show the same text, the abbreviation's typing limit,
 * very long texts and closing without Apply.
 */
#include "editors/frm_define_teams.h"

#include "editor_test_support.h"
#include "model/roster.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace grv::test {
namespace {

// The fixed first entry of cmbTeams; choosing it (index 0) is new-team mode, in which
// Selected_Team() returns -1 and the boxes are empty.
const QString NewTeam = QStringLiteral("-- New Team --");

// Every EditionSlot entry is set to 3 so that tests can tell an edited team, which keeps them,
// from a new team, which gets the default array. The schedule name "SCHED " + name lets tests see
// that a field left alone is written back unchanged.
TeamRecord Named_Team(const std::string& city, const std::string& name,
                      const std::string& abbreviation = "ABC")
{
    TeamRecord team = Full_Team(city, name, static_cast<int>(city.size()));
    team.Abbreviation = abbreviation;
    team.ScheduleName = "SCHED " + name;
    team.EditionSlot.fill(3);
    return team;
}

// Teams 0 to 3 in roster order. Team 1 run together is "ABC", which the refusal cases reuse. Team
// 3's six-letter "LONGER" is longer than what may be typed into the abbreviation box.
ProgramState League()
{
    // "!Bang" and " Space" sort before "-- New Team --", which stays first.
    return Roster_Of({Named_Team("Lake City", "Bears", "LCB"), Named_Team("AB", "C"),
                      Named_Team("!Bang", "Team"), Named_Team("harbor", "Gulls", "LONGER")});
}

class DefineTeamsTest : public EditorTest
{
  protected:
    void TearDown() override
    {
        Dialog.reset();
        EditorTest::TearDown();
    }

    // The dialog edits State itself, so a test that wants another roster must assign State before
    // calling Open.
    frmDefineTeams& Open()
    {
        Dialog = std::make_unique<frmDefineTeams>(State);
        Show_Active(*Dialog);
        return *Dialog;
    }

    QLineEdit* Box(const char* name) { return Find<QLineEdit>(*Dialog, QString::fromLatin1(name)); }
    QComboBox* Teams() { return Find<QComboBox>(*Dialog, QStringLiteral("cmbTeams")); }

    // Boxes are replaced in the same order that Box_Texts reads them back, so one list of four
    // values can be passed in and compared afterwards.
    void Fill(const QString& city, const QString& name, const QString& abbreviation,
              const QString& schedule)
    {
        Replace_Text(Box("txtCity"), city);
        Replace_Text(Box("txtName"), name);
        Replace_Text(Box("txtAbbreviation"), abbreviation);
        Replace_Text(Box("txtSchedule"), schedule);
    }
    // ASSERT_NE in a void helper returns only from the helper, so the calling test still runs on
    // after a failure here.
    void Apply()
    {
        auto* apply = Find<QPushButton>(*Dialog, QStringLiteral("cmdApply"));
        ASSERT_NE(apply, nullptr);
        QTest::mouseClick(apply, Qt::LeftButton);
    }
    QStringList Box_Texts()
    {
        return {Box("txtCity")->text(), Box("txtName")->text(), Box("txtAbbreviation")->text(),
                Box("txtSchedule")->text()};
    }

    ProgramState State = League();
    std::unique_ptr<frmDefineTeams> Dialog;
};

TEST_F(DefineTeamsTest, LoadsInNewTeamModeWithTheTeamsSortedAfterTheFixedFirstEntry)
{
    frmDefineTeams& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Define Teams"));
    EXPECT_DOUBLE_EQ(dialog.font().pointSizeF(), 8.25);
    EXPECT_EQ(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(dialog.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()); // a fixed border
    // The sort ignores case: "harbor Gulls" falls between "AB C" and "Lake City Bears", and "!Bang
    // Team" comes first because '!' sorts before letters.
    EXPECT_EQ(Entries(Teams()),
              (QStringList{NewTeam, "!Bang Team", "AB C", "harbor Gulls", "Lake City Bears"}));
    EXPECT_EQ(Teams()->currentIndex(), 0);
    EXPECT_EQ(dialog.Selected_Team(), -1);
    EXPECT_EQ(Box_Texts(), QStringList(4, QString()));
    const char* const labels[][2] = {{"lblTeam", "Team:"},
                                     {"lblCity", "City:"},
                                     {"lblName", "Name:"},
                                     {"lblAbbreviation", "Abbreviation:"},
                                     {"lblSchedule", "Schedule Name:"}};
    for (const auto& label : labels) {
        auto* l = Find<QLabel>(dialog, QString::fromLatin1(label[0]));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), label[1]);
        EXPECT_TRUE(l->font().bold());
        EXPECT_TRUE(l->alignment() & Qt::AlignRight);
    }
    auto* apply = Find<QPushButton>(dialog, QStringLiteral("cmdApply"));
    EXPECT_EQ(apply->text(), "Apply");
    EXPECT_TRUE(apply->isDefault());
    EXPECT_EQ(Find<QPushButton>(dialog, QStringLiteral("cmdOK"))->text(), "OK");
}

// One refused Apply: which entry to choose first, the four texts to type, and the message box's
// text, title and icon that are expected.
struct RefusalCase
{
    const char* Label;
    int Entry; // index of cmbTeams chosen first; 0 for a new team
    QString City, Name, Abbreviation, Schedule;
    QString Message, Title;
    MessageIcon Icon;
};

// Lets gtest name each case by its label in test names and failure output.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.Label;
}

class DefineTeamsRefusal : public DefineTeamsTest, public ::testing::WithParamInterface<RefusalCase>
{
};

// The entries are read after the optional choice and before Apply, so the comparison shows that a
// refusal does not touch the list. The last check shows that the typed texts stay in the boxes.
TEST_P(DefineTeamsRefusal, ShowsItsMessageAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    const ProgramState before = State;
    Open();
    if (c.Entry > 0)
        Choose_Entry(Teams(), c.Entry);
    const QStringList entries = Entries(Teams());
    Fill(c.City, c.Name, c.Abbreviation, c.Schedule);
    Apply();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text, c.Message);
    EXPECT_EQ(Messages()[0].Title, c.Title);
    EXPECT_EQ(Messages()[0].Icon, c.Icon);
    EXPECT_EQ(State.Teams, before.Teams);
    EXPECT_EQ(State.TeamCount, before.TeamCount);
    EXPECT_EQ(Entries(Teams()), entries);
    EXPECT_EQ(Box_Texts(), (QStringList{c.City, c.Name, c.Abbreviation, c.Schedule}));
}

const QString Empty = QStringLiteral("You must fill in all the fields.");
const QString NotALetter = QStringLiteral("The city must begin with a letter.");
const QString Exists = QStringLiteral("That team already exists!");

// The emptiness check comes before the letter check: "9th" with an empty abbreviation gets the
// Empty message. An accented capital and a leading blank are not counted as letters. Duplicates
// are found ignoring case and with city and name run together, so "A" + "BC" matches "AB" + "C".
// Editing team 0 into another team's texts in a different case is refused too.
INSTANTIATE_TEST_SUITE_P(
    Refusals, DefineTeamsRefusal,
    ::testing::Values(RefusalCase{"EmptyName", 0, "River", "", "RIV", "RIVER", Empty, "Read Me",
                                  MessageIcon::Information},
                      RefusalCase{"EmptySchedule", 0, "River", "Otters", "RIV", "", Empty,
                                  "Read Me", MessageIcon::Information},
                      RefusalCase{"EmptyBeforeABadCity", 0, "9th", "Otters", "", "OTTERS", Empty,
                                  "Read Me", MessageIcon::Information},
                      RefusalCase{"Digit", 0, "9th Street", "Otters", "NIN", "OTTERS", NotALetter,
                                  "Read Me", MessageIcon::Information},
                      RefusalCase{"AccentedLetter", 0, QString::fromUtf8("\u00C9toile"), "Otters",
                                  "ETO", "OTTERS", NotALetter, "Read Me", MessageIcon::Information},
                      RefusalCase{"Blank", 0, " River", "Otters", "RIV", "OTTERS", NotALetter,
                                  "Read Me", MessageIcon::Information},
                      RefusalCase{"SameTeamInOtherCase", 0, "lake city", "bears", "LCB", "BEARS",
                                  Exists, "Whoops!", MessageIcon::Exclamation},
                      RefusalCase{"SameTextsRunTogether", 0, "A", "BC", "ABC", "ABC", Exists,
                                  "Whoops!", MessageIcon::Exclamation},
                      // Entry 4 is "Lake City Bears", team 0; "harbor Gulls" is team 3.
                      RefusalCase{"EditingIntoAnotherTeam", 4, "Harbor", "GULLS", "LCB", "BEARS",
                                  Exists, "Whoops!", MessageIcon::Exclamation},
                      RefusalCase{"EditingToAnEmptyBox", 4, "Lake City", "Bears", "", "BEARS",
                                  Empty, "Read Me", MessageIcon::Information}));

// A single blank counts as a filled box, and 'Z', the last capital, passes the letter check. The
// new team is appended at index 4.
TEST_F(DefineTeamsTest, ABlankIsNotAnEmptyBoxAndACapitalZIsALetter)
{
    Open();
    Fill("Zenith", " ", " ", " ");
    Apply();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(State.TeamCount, 5);
    EXPECT_EQ(State.Teams[4].Name, " ");
}

// A new team gets a default TeamRecord apart from its four texts. Afterwards the dialog is back in
// new-team mode with empty boxes and focus on the city box, ready for the next team.
TEST_F(DefineTeamsTest, TheFirstTeamOfAnEmptyRosterIsTeamZero)
{
    State = ProgramState();
    New_Roster(State, {1999, 1, 2});
    frmDefineTeams& dialog = Open();
    EXPECT_EQ(Entries(Teams()), QStringList{NewTeam});
    Fill("River", "Otters", "RIV", "OTTERS");
    Apply();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(State.TeamCount, 1);
    ASSERT_EQ(State.Teams.size(), 1u);
    TeamRecord expected;
    expected.City = "River";
    expected.Name = "Otters";
    expected.Abbreviation = "RIV";
    expected.ScheduleName = "OTTERS";
    EXPECT_EQ(State.Teams[0], expected);
    EXPECT_EQ(Entries(Teams()), (QStringList{NewTeam, "River Otters"}));
    EXPECT_EQ(Teams()->currentIndex(), 0);
    EXPECT_EQ(Box_Texts(), QStringList(4, QString()));
    EXPECT_EQ(dialog.focusWidget(), Box("txtCity"));
    EXPECT_EQ(dialog.Selected_Team(), -1);
}

// The second team is added by pressing Return in the schedule box, which fires the default Apply
// button. New teams are appended to the roster in the order they were applied, while each list
// entry is inserted in sorted place.
TEST_F(DefineTeamsTest, TeamsAddedInARowGoToTheEndOfTheRosterAndInSortedPlaceInTheList)
{
    const ProgramState before = State;
    Open();
    Fill("Marrow", "Moles", "MAR", "MOLES");
    Apply();
    Fill("Calder", "Cats", "CAL", "CATS");
    QTest::keyClick(Box("txtSchedule"), Qt::Key_Return); // Enter presses Apply
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(State.TeamCount, 6);
    ASSERT_EQ(State.Teams.size(), 6u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(State.Teams[i], before.Teams[i]) << i;
    EXPECT_EQ(State.Teams[4].City, "Marrow");
    EXPECT_EQ(State.Teams[5].City, "Calder");
    EXPECT_EQ(State.Teams[5].Players, TeamRecord{}.Players);
    EXPECT_EQ(State.Teams[5].EditionSlot, EditionSlotArray{});
    EXPECT_EQ(Entries(Teams()), (QStringList{NewTeam, "!Bang Team", "AB C", "Calder Cats",
                                             "harbor Gulls", "Lake City Bears", "Marrow Moles"}));
    EXPECT_EQ(Teams()->currentIndex(), 0);
    EXPECT_EQ(Box_Texts(), QStringList(4, QString()));
}

// Choosing an entry maps it to a roster index ("AB C" is team 1) and loads that team's four texts.
// Apply rewrites only those texts and keeps Players and EditionSlot. A change of the city's case
// alone is not a duplicate, because the team being edited is left out of the duplicate check.
TEST_F(DefineTeamsTest, EditingChangesTheTeamInPlaceAndStaysOnIt)
{
    const ProgramState before = State;
    frmDefineTeams& dialog = Open();
    Choose_Entry(Teams(), "AB C");
    EXPECT_EQ(dialog.Selected_Team(), 1);
    EXPECT_EQ(Box_Texts(), (QStringList{"AB", "C", "ABC", "SCHED C"}));

    Replace_Text(Box("txtName"), "Zulus");
    Apply();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(State.Teams[1].Name, "Zulus");
    EXPECT_EQ(State.Teams[1].Players, before.Teams[1].Players);
    EXPECT_EQ(State.Teams[1].EditionSlot, before.Teams[1].EditionSlot);
    EXPECT_EQ(State.TeamCount, 4);
    // In its old place: the list is not sorted again.
    EXPECT_EQ(Entries(Teams()),
              (QStringList{NewTeam, "!Bang Team", "AB Zulus", "harbor Gulls", "Lake City Bears"}));
    EXPECT_EQ(Teams()->currentIndex(), 2);
    EXPECT_EQ(Box_Texts(), (QStringList{"AB", "Zulus", "ABC", "SCHED C"}));

    // A further Apply edits the same team; changing only its own case is no duplicate.
    Replace_Text(Box("txtCity"), "ab");
    Apply();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(State.Teams[1].City, "ab");
    EXPECT_EQ(Teams()->itemText(2), "ab Zulus");
    EXPECT_EQ(dialog.Selected_Team(), 1);
    for (int i : {0, 2, 3})
        EXPECT_EQ(State.Teams[i], before.Teams[i]) << i;

    // Back to new-team mode: the boxes are emptied.
    Choose_Entry(Teams(), 0);
    EXPECT_EQ(dialog.Selected_Team(), -1);
    EXPECT_EQ(Box_Texts(), QStringList(4, QString()));
}

// Entry 2 is the second "A B C", but it selects team 1, the first team showing that text. Team 2
// is never reached from the list, as its unchanged schedule name shows.
TEST_F(DefineTeamsTest, TwoTeamsShowingTheSameTextBothEditTheFirst)
{
    // One text shown, "A B C"; run together they differ: "A BC" and "AB C".
    State =
        Roster_Of({Named_Team("Alpha", "Ants"), Named_Team("A B", "C"), Named_Team("A", "B C")});
    frmDefineTeams& dialog = Open();
    EXPECT_EQ(Entries(Teams()), (QStringList{NewTeam, "A B C", "A B C", "Alpha Ants"}));
    Choose_Entry(Teams(), 2);
    EXPECT_EQ(dialog.Selected_Team(), 1);
    EXPECT_EQ(Box("txtCity")->text(), "A B");
    Replace_Text(Box("txtSchedule"), "FIRST");
    Apply();
    EXPECT_EQ(State.Teams[1].ScheduleName, "FIRST");
    EXPECT_EQ(State.Teams[2].ScheduleName, "SCHED B C");
}

// Typing stops at four characters. A stored value that is already longer is shown and applied
// whole. At "LONGER" an X typed at the end is refused; after three backspaces leave "LON", only
// the X of "XY" fits, which gives "LONX".
TEST_F(DefineTeamsTest, TheAbbreviationLimitHoldsForTypingOnly)
{
    Open();
    Type_Into(Box("txtAbbreviation"), "ABCDEF");
    EXPECT_EQ(Box("txtAbbreviation")->text(), "ABCD");

    // A longer stored abbreviation is shown and written back whole; typing may
    // shorten it but not lengthen it.
    Choose_Entry(Teams(), "harbor Gulls");
    EXPECT_EQ(Box("txtAbbreviation")->text(), "LONGER");
    Apply();
    EXPECT_EQ(State.Teams[3].Abbreviation, "LONGER");
    Box("txtAbbreviation")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Box("txtAbbreviation"), Qt::Key_End);
    QTest::keyClick(Box("txtAbbreviation"), Qt::Key_X);
    EXPECT_EQ(Box("txtAbbreviation")->text(), "LONGER");
    QTest::keyClick(Box("txtAbbreviation"), Qt::Key_Backspace);
    EXPECT_EQ(Box("txtAbbreviation")->text(), "LONGE");
    QTest::keyClick(Box("txtAbbreviation"), Qt::Key_Backspace);
    QTest::keyClick(Box("txtAbbreviation"), Qt::Key_Backspace);
    QTest::keyClicks(Box("txtAbbreviation"), "XY");
    EXPECT_EQ(Box("txtAbbreviation")->text(), "LONX");
}

// Each box must show all 40,001 characters, beyond a QLineEdit's default limit of 32,767, and
// Apply must store every text unchanged.
TEST_F(DefineTeamsTest, TextsBeyondALineEditsDefaultLengthAreAppliedWhole)
{
    // A data file holds texts of up to 65,535 characters; Qt's boxes hold 32,767 by default.
    TeamRecord team = Named_Team(std::string(40'000, 'C') + "1", std::string(40'000, 'N') + "2",
                                 std::string(40'000, 'A') + "3");
    team.ScheduleName = std::string(40'000, 'S') + "4";
    State = Roster_Of({team});
    Open();
    Choose_Entry(Teams(), To_QString(team.City + " " + team.Name));
    for (const QString& text : Box_Texts())
        EXPECT_EQ(text.size(), 40'001);
    Apply();
    const TeamRecord& applied = State.Teams[0];
    EXPECT_EQ(applied.City, team.City);
    EXPECT_EQ(applied.Name, team.Name);
    EXPECT_EQ(applied.Abbreviation, team.Abbreviation);
    EXPECT_EQ(applied.ScheduleName, team.ScheduleName);
}

// Each pass resets State and opens a new dialog, which replaces and destroys the one before. Texts
// typed but not applied are dropped without any message, whichever way the dialog is closed.
TEST_F(DefineTeamsTest, OkAndEscCloseAndDropWhatWasTypedSinceApply)
{
    for (const char* way : {"ok", "esc", "close box"}) {
        State = League();
        const ProgramState before = State;
        frmDefineTeams& dialog = Open();
        Fill("River", "Otters", "RIV", "OTTERS");
        if (std::string(way) == "ok")
            QTest::mouseClick(Find<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
        else if (std::string(way) == "esc")
            QTest::keyClick(Box("txtCity"), Qt::Key_Escape);
        else
            dialog.close();
        EXPECT_FALSE(dialog.isVisible()) << way;
        EXPECT_EQ(State.Teams, before.Teams) << way;
        EXPECT_EQ(State.TeamCount, 4) << way;
        EXPECT_TRUE(Messages().empty());
    }
}

} // namespace
} // namespace grv::test
