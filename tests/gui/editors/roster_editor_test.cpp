/*
 * Exercises the Rosters editor over a three-team league built by League(). It covers the window's
 * layout, how the seven rows of a position load a number, two names and up to eleven level boxes
 * from player slots, and how edits reach ProgramState. Rows are saved into the slots they were
 * read from on OK, on Esc, on a team or position change and on an arrow move. The close box and a
 * beeping arrow save nothing. RosterEditorTest owns the window in Form and reaches child widgets
 * by object name and index, with Att(r, j) the box at index r * 11 + j.
 */
#include "editors/frm_rosters.h"

#include "editor_test_support.h"
#include "platform/up_down.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <memory>

namespace grv::test {
namespace {

// These are indexes into the position list QB, RB, WR, TE, OL, DL, LB, DB, K, P that the layout
// test checks: QB is 0, RB 1, OL 4 and K 8.
constexpr int Qb = 0, Rb = 1, Ol = 4, K = 8;

// Team 0 sorts last; its QB rows 3..6 hold no player but left-over numbers
// and levels, row 4 a first name only. Team 1 sorts first and is shown after
// loading; its QB rows 5 and 6 are empty.
ProgramState League()
{
    // Zeta's QB rows 3..6 lose both names but keep Number 55 and level 9. This lets the loading
    // test see those leftovers reset.
    TeamRecord zeta = Full_Team("Zeta", "Zebras", 0);
    for (int r = 3; r < 7; ++r) {
        PlayerRecord& slot = zeta.Players[Slot_Of(Qb, r)];
        slot.FirstName.clear();
        slot.LastName.clear();
        slot.Number = 55;
        slot.Att.fill(9);
    }
    // Row 4 keeps only a first name. The tests below treat a row as holding a player only when
    // both names are present.
    zeta.Players[Slot_Of(Qb, 4)].FirstName = "Half";
    TeamRecord alpha = Full_Team("Alpha", "Ants", 1);
    for (int r = 5; r < 7; ++r)
        alpha.Players[Slot_Of(Qb, r)] = PlayerRecord{};
    return Roster_Of({zeta, alpha, Full_Team("Mid", "Moles", 2)});
}

class RosterEditorTest : public EditorTest
{
  protected:
    // The window is destroyed before the base fixture's TearDown runs, so the window never
    // outlives that cleanup.
    void TearDown() override
    {
        Form.reset();
        EditorTest::TearDown();
    }

    frmRosters& Open()
    {
        // Each call replaces any window already open. The looping tests reset State first so each
        // pass reads a fresh league.
        Form = std::make_unique<frmRosters>(State);
        Show_Active(*Form);
        return *Form;
    }

    QLineEdit* Number(int r) { return Find<QLineEdit>(*Form, "txtNumber", r); }
    QLineEdit* First(int r) { return Find<QLineEdit>(*Form, "txtFirstName", r); }
    QLineEdit* Last(int r) { return Find<QLineEdit>(*Form, "txtLastName", r); }
    // Eleven boxes make up each row, so row 2, column 3 is box 25.
    QComboBox* Att(int r, int j) { return Find<QComboBox>(*Form, "cmbAtt", r * 11 + j); }
    QRadioButton* Radio(int r) { return Find<QRadioButton>(*Form, "radPlayer", r); }
    QComboBox* Teams() { return Find<QComboBox>(*Form, QStringLiteral("cmbTeams")); }
    QComboBox* Positions() { return Find<QComboBox>(*Form, QStringLiteral("cmbPosition")); }
    // The arrows are children of UpDown1 and are found inside it. The result is nullptr if the
    // up-down control is absent.
    QToolButton* Arrow(const char* name)
    {
        auto* updown = Find<UpDown>(*Form, QStringLiteral("UpDown1"));
        return updown == nullptr ? nullptr : Find<QToolButton>(*updown, QString::fromLatin1(name));
    }
    void Click(const char* name)
    {
        auto* button = Find<QAbstractButton>(*Form, QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Click_Arrow(const char* name)
    {
        QToolButton* arrow = Arrow(name);
        ASSERT_NE(arrow, nullptr);
        QTest::mouseClick(arrow, Qt::LeftButton);
    }
    void Select_Row(int r)
    {
        ASSERT_NE(Radio(r), nullptr);
        QTest::mouseClick(Radio(r), Qt::LeftButton);
    }

    // The levels a row shows: the selected item of each box, -1 for none.
    std::array<int16_t, AttributeCount> Shown_Levels(int r)
    {
        std::array<int16_t, AttributeCount> levels{};
        for (int j = 0; j < AttributeCount; ++j)
            levels[j] = static_cast<int16_t>(Att(r, j)->currentIndex());
        return levels;
    }

    // Reads State directly, which reflects the window's edits only after one of the saving events.
    const PlayerRecord& Slot(int team, int position, int row) const
    {
        return State.Teams[team].Players[Slot_Of(position, row)];
    }

    ProgramState State = League();
    std::unique_ptr<frmRosters> Form;
};

TEST_F(RosterEditorTest, LooksAsTheWindowIsLaidOut)
{
    frmRosters& form = Open();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Rosters"));
    EXPECT_DOUBLE_EQ(form.font().pointSizeF(), 8.25);
    EXPECT_EQ(Entries(Positions()),
              (QStringList{"QB", "RB", "WR", "TE", "OL", "DL", "LB", "DB", "K", "P"}));
    const QStringList levels = {"06", "13", "19", "25", "31", "38", "44", "50",
                                "56", "63", "69", "75", "81", "88", "94", "99"};
    // 77 boxes: seven rows of eleven level boxes, each offering the same 16 levels from "06" to
    // "99".
    for (int k = 0; k < 77; ++k) {
        auto* box = Find<QComboBox>(form, "cmbAtt", k);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Entries(box), levels) << k;
        EXPECT_TRUE(box->isEditable());
        // 390 x 315 twips, 480 twips apart, rows 360 twips apart.
        EXPECT_EQ(box->size(), QSize(26, 21));
        // Worked example: box 25 lies at row 2, column 3, that is 3 * 32 pixels right of and 2 *
        // 24 pixels below box 0.
        EXPECT_EQ(box->x(), Att(0, 0)->x() + (k % 11) * 32) << k;
        EXPECT_EQ(box->y(), Att(0, 0)->y() + (k / 11) * 24) << k;
    }
    // The first six columns carry the same headers for every position. The positions test checks
    // the last five for QB.
    const char* const shared[6][2] = {{"RS", "Running Speed"}, {"RP", "Rushing Power"},
                                      {"MS", "Maximum Speed"}, {"HP", "Hitting Power"},
                                      {"BB", "Body Balance"},  {"AG", "Agility"}};
    for (int j = 0; j < 6; ++j) {
        auto* label = Find<QLabel>(form, "lblAtt", j);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), shared[j][0]);
        EXPECT_EQ(label->toolTip(), shared[j][1]);
    }
    EXPECT_EQ(Find<QLabel>(form, QStringLiteral("lblTeam"))->text(), "Team:");
    EXPECT_TRUE(Find<QLabel>(form, QStringLiteral("lblTeam"))->font().bold());
    EXPECT_EQ(Find<QLabel>(form, QStringLiteral("lblPosition"))->text(), "Position:");
    EXPECT_TRUE(Find<QLabel>(form, QStringLiteral("lblFirstName"))->font().underline());
    EXPECT_EQ(Find<QPushButton>(form, QStringLiteral("cmdDetails"))->text(), "Details");
    EXPECT_EQ(Find<QPushButton>(form, QStringLiteral("cmdTrade"))->text(), "Trade");
    EXPECT_EQ(Find<QPushButton>(form, QStringLiteral("cmdOK"))->text(), "OK");
    EXPECT_NE(Arrow("UpArrow"), nullptr);
    EXPECT_NE(Arrow("DownArrow"), nullptr);
    // The boxes start in the button-face colour.
    const QColor face = form.palette().color(QPalette::Button);
    // Rows not being edited use the button-face colour rather than the usual white base.
    EXPECT_EQ(First(3)->palette().color(QPalette::Base), face);
    EXPECT_EQ(Att(6, 10)->palette().color(QPalette::Base), face);
}

// The span a label's text covers in its frame, as the label draws it.
std::pair<int, int> Text_Span(const QLabel& label)
{
    // boundingRect lays the text out inside the label's contents with its alignment, giving a span
    // in label coordinates. Adding label.x() moves the span into the parent's coordinates so it
    // can be compared with the boxes' x positions.
    const QRect text =
        label.fontMetrics().boundingRect(label.contentsRect(), label.alignment(), label.text());
    return {label.x() + text.left(), label.x() + text.right()};
}

TEST_F(RosterEditorTest, TheColumnHeadersStandOverTheirColumnsWithRoomBetween)
{
    frmRosters& form = Open();
    const std::pair<QLabel*, QWidget*> headers[] = {{form.lblNumber, Number(0)},
                                                    {form.lblFirstName, First(0)},
                                                    {form.lblLastName, Last(0)},
                                                    {form.lblAtt[0], Att(0, 0)}};
    // Starting at -1 makes the first gap check require the first header's text to begin at least 4
    // pixels in.
    int previousEnd = -1;
    for (const auto& [label, box] : headers) {
        ASSERT_NE(label, nullptr);
        const auto [left, right] = Text_Span(*label);
        EXPECT_LE(right - left + 1, label->contentsRect().width()) << label->text().toStdString();
        // Over its own column, and clear of the header before it.
        EXPECT_GE(left, box->x()) << label->text().toStdString();
        EXPECT_LE(right, box->geometry().right()) << label->text().toStdString();
        // Each header's text must start at least 5 pixels after the previous header's text ends.
        EXPECT_GE(left - previousEnd, 5) << label->text().toStdString();
        previousEnd = right;
    }
    // The boxes of a row do not overlap either, and the last one lies inside the frame.
    EXPECT_LT(Number(0)->geometry().right(), First(0)->x());
    EXPECT_LT(First(0)->geometry().right(), Last(0)->x());
    EXPECT_LT(Last(0)->geometry().right(), Att(0, 0)->x());
    EXPECT_LT(Att(0, 10)->geometry().right(), form.Frame1->contentsRect().right());
}

TEST_F(RosterEditorTest, TheLevelListsOpenWideEnoughForTheirItemsBesideTheScrollBar)
{
    Open();
    // These box indexes are row 0, column 0; row 3, column 5; and row 6, column 10: the first, a
    // middle and the last box.
    for (int k : {0, 38, 76}) {
        QComboBox* box = Att(k / 11, k % 11);
        ASSERT_NE(box, nullptr);
        box->showPopup();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(list->isVisible()) << k;
        EXPECT_EQ(box->size(), QSize(26, 21)) << k;
        EXPECT_GT(list->window()->width(), box->width()) << k;
        // Sixteen items, ten shown: the scroll bar stands beside the widest item.
        QScrollBar* bar = list->verticalScrollBar();
        EXPECT_TRUE(bar->isVisible()) << k;
        // The list area must be at least as wide as its widest item, and its right edge must lie
        // left of the scroll bar, so no item is hidden under the bar.
        EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << k;
        QWidget* items = list->viewport();
        EXPECT_LT(items->mapToGlobal(items->rect().topRight()).x(),
                  bar->mapToGlobal(QPoint(0, 0)).x())
            << k;
        box->hidePopup();
    }
}

TEST_F(RosterEditorTest, LoadingStoresNoPlayerIntoTeamZerosEmptyQbRowsAndShowsTheFirstTeam)
{
    // The copy is taken before Open because opening the window already writes into State.
    const ProgramState before = State;
    frmRosters& form = Open();

    EXPECT_EQ(Entries(Teams()), (QStringList{"Alpha Ants", "Mid Moles", "Zeta Zebras"}));
    EXPECT_EQ(Teams()->currentIndex(), 0);
    EXPECT_EQ(form.Current_Team(), 1);
    EXPECT_EQ(form.Current_Position(), Qb);
    EXPECT_TRUE(Radio(0)->isChecked());
    EXPECT_EQ(First(0)->text(), "F1_0");
    EXPECT_EQ(Number(0)->text(), "100");

    // Team 0's QB rows without a player: Number 0 and no levels; names and faces stay.
    for (int r = 3; r < 7; ++r) {
        EXPECT_EQ(Slot(0, Qb, r).Number, 0) << r;
        for (int j = 0; j < AttributeCount; ++j)
            EXPECT_EQ(Slot(0, Qb, r).Att[j], -1) << r << " " << j;
        EXPECT_EQ(Slot(0, Qb, r).Face, before.Teams[0].Players[Slot_Of(Qb, r)].Face);
    }
    EXPECT_EQ(Slot(0, Qb, 4).FirstName, "Half");
    // Only the cleared QB rows change. QB rows 0..2, every slot from 7 on and the other two teams
    // stay exactly as they were.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(Slot(0, Qb, r), before.Teams[0].Players[Slot_Of(Qb, r)]) << r;
    for (int slot = 7; slot < SlotCount; ++slot)
        EXPECT_EQ(State.Teams[0].Players[slot], before.Teams[0].Players[slot]) << slot;
    EXPECT_EQ(State.Teams[1], before.Teams[1]);
    EXPECT_EQ(State.Teams[2], before.Teams[2]);
}

TEST_F(RosterEditorTest, RowsWithoutAPlayerShowNoNumberAndNoLevels)
{
    // Row 5 gets a number but no names, and row 6 a last name only. Neither counts as a player, so
    // both show an empty number and disabled, empty level boxes.
    State.Teams[1].Players[Slot_Of(Qb, 5)].Number = 77;
    State.Teams[1].Players[Slot_Of(Qb, 6)].LastName = "Alone";
    Open();
    for (int r : {5, 6}) {
        EXPECT_EQ(Number(r)->text(), "") << r;
        EXPECT_TRUE(Number(r)->isEnabled());
        for (int j = 0; j < AttributeCount; ++j) {
            EXPECT_EQ(Att(r, j)->currentIndex(), -1);
            EXPECT_FALSE(Att(r, j)->isEnabled());
        }
    }
    EXPECT_EQ(Last(6)->text(), "Alone");
    // Row 4 is a full player, so its boxes stay enabled.
    EXPECT_TRUE(Att(4, 0)->isEnabled());
}

TEST_F(RosterEditorTest, TypingBothNamesEnablesTheRowAtTheLowestLevel)
{
    frmRosters& form = Open();
    // One name is not enough: the level boxes stay disabled until the last name is typed too.
    Type_Into(First(5), "Rex");
    EXPECT_FALSE(Att(5, 0)->isEnabled());
    Type_Into(Last(5), "Rook");
    for (int j = 0; j < AttributeCount; ++j) {
        EXPECT_TRUE(Att(5, j)->isEnabled()) << j;
        EXPECT_EQ(Att(5, j)->currentText(), "06") << j;
    }
    // Row 6 receives only a first name, so OK stores that name but writes Number 0 and level -1
    // for it.
    Type_Into(Number(5), "21");
    Type_Into(First(6), "Only");
    Click("cmdOK");

    EXPECT_FALSE(form.isVisible());
    const PlayerRecord& rook = Slot(1, Qb, 5);
    EXPECT_EQ(rook.FirstName, "Rex");
    EXPECT_EQ(rook.LastName, "Rook");
    EXPECT_EQ(rook.Number, 21);
    for (int j = 0; j < AttributeCount; ++j)
        EXPECT_EQ(rook.Att[j], 0) << j;
    EXPECT_EQ(Slot(1, Qb, 6).FirstName, "Only");
    EXPECT_EQ(Slot(1, Qb, 6).Number, 0);
    EXPECT_EQ(Slot(1, Qb, 6).Att[0], -1);
}

TEST_F(RosterEditorTest, AClearedNameGreysTheRowOutAndItsValuesGoOnlyAfterTheNextDisplay)
{
    Open();
    const PlayerRecord before = Slot(1, Qb, 2);
    // Clearing a name greys the row at once but leaves its levels displayed. The stored values
    // change only at the next display.
    Replace_Text(Last(2), "");
    for (int j = 0; j < AttributeCount; ++j)
        EXPECT_FALSE(Att(2, j)->isEnabled()) << j;
    EXPECT_EQ(Shown_Levels(2), before.Att);

    // The position change saves the row as it stands, keeping the old number and levels beside the
    // empty last name.
    Choose_Entry(Positions(), "RB");
    // Saved as the row stood: the number and levels are kept.
    EXPECT_EQ(Slot(1, Qb, 2).FirstName, before.FirstName);
    EXPECT_EQ(Slot(1, Qb, 2).LastName, "");
    EXPECT_EQ(Slot(1, Qb, 2).Number, before.Number);
    EXPECT_EQ(Slot(1, Qb, 2).Att, before.Att);

    // Returning to QB redisplays row 2 as a row without a player, blank number and no levels. The
    // OK that follows stores those as 0 and -1.
    Choose_Entry(Positions(), "QB");
    EXPECT_EQ(First(2)->text(), QString::fromStdString(before.FirstName));
    EXPECT_EQ(Number(2)->text(), "");
    EXPECT_EQ(Att(2, 0)->currentIndex(), -1);
    Click("cmdOK");
    EXPECT_EQ(Slot(1, Qb, 2).Number, 0);
    for (int j = 0; j < AttributeCount; ++j)
        EXPECT_EQ(Slot(1, Qb, 2).Att[j], -1) << j;
    EXPECT_EQ(Slot(1, Qb, 2).FirstName, before.FirstName);
}

struct TypedLevelCase
{
    const char* Typed;
    const char* Shown; // the box's text after it lost the focus
    // The index of the chosen level in the 16-item list, or -1 when the text matches none.
    int16_t Stored;
};

void PrintTo(const TypedLevelCase& c, std::ostream* os)
{
    *os << '"' << c.Typed << '"';
}

class TypedAttributeText : public RosterEditorTest,
                           public ::testing::WithParamInterface<TypedLevelCase>
{
};

TEST_P(TypedAttributeText, SelectsTheFirstLevelAtLeastTheNumberTypedWhenTheBoxIsLeft)
{
    const TypedLevelCase& c = GetParam();
    Open();
    Replace_Text(Att(1, 4), QString::fromLatin1(c.Typed));
    // Moving the focus to another row makes the box settle its typed text into a level before OK.
    Leave_To(First(3));
    EXPECT_EQ(Att(1, 4)->currentText(), QString::fromLatin1(c.Shown));
    EXPECT_EQ(Att(1, 4)->count(), 16); // typed text never becomes an item
    Click("cmdOK");
    EXPECT_EQ(Slot(1, Qb, 1).Att[4], c.Stored);
}

// Traced cases: "7" picks "13", index 1. "55" picks "56", index 8. "50" matches exactly, index 7.
// "120" is above every level, so it keeps its text and stores -1. Empty, non-numeric and negative
// text all fall to "06", index 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, TypedAttributeText,
    ::testing::Values(TypedLevelCase{"7", "13", 1}, TypedLevelCase{"51", "56", 8},
                      TypedLevelCase{"55", "56", 8}, TypedLevelCase{"50", "50", 7},
                      TypedLevelCase{"99", "99", 15}, TypedLevelCase{"120", "120", -1},
                      TypedLevelCase{"", "06", 0}, TypedLevelCase{"abc", "06", 0},
                      TypedLevelCase{"-4", "06", 0}));

TEST_F(RosterEditorTest, EnterInAnAttributeBoxAddsNoItem)
{
    Open();
    // "77" picks "81", index 12, and "44" matches exactly, index 6. Enter must not add the typed
    // text as a 17th item.
    Replace_Text(Att(0, 0), "77");
    QTest::keyClick(Att(0, 0), Qt::Key_Return);
    EXPECT_EQ(Att(0, 0)->count(), 16);
    Replace_Text(Att(0, 1), "44");
    QTest::keyClick(Att(0, 1), Qt::Key_Return);
    EXPECT_EQ(Att(0, 1)->count(), 16);
    Click("cmdOK");
    EXPECT_EQ(Slot(1, Qb, 0).Att[0], 12); // "81", the first at least 77
    EXPECT_EQ(Slot(1, Qb, 0).Att[1], 6);
}

TEST_F(RosterEditorTest, TypedTextStillInItsBoxCountsWhenEscSaves)
{
    frmRosters& form = Open();
    Replace_Text(Att(0, 2), "7");
    // Esc closes the window and saves, and "7" still in its box is stored as index 1, "13".
    QTest::keyClick(Att(0, 2), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Slot(1, Qb, 0).Att[2], 1);
}

TEST_F(RosterEditorTest, NumberBoxesStoreTheirLeadingNumberWithinSixteenBits)
{
    struct Case
    {
        const char* Typed;
        int16_t Stored;
    };
    // Seven rows at a time; a value beyond a double is limited like any other.
    const Case cases[] = {{"12abc", 12},      {"2.5", 2},         {"3.5", 4}, {"", 0},
                          {"99999", 32767},   {"-40000", -32768}, {"x7", 0},  {"1e400", 32767},
                          {"-1e400", -32768}, {"1e-400", 0},      {"inf", 0}, {"nan", 0}};
    const int count = static_cast<int>(std::size(cases));
    // The twelve cases run in batches of seven rows, rows 0..6 and then 0..4. The league and the
    // window are rebuilt for each batch. "2.5" giving 2 and "3.5" giving 4 show halves rounded to
    // the even number.
    for (int first = 0; first < count; first += 7) {
        State = League();
        Open();
        const int rows = std::min(7, count - first);
        for (int r = 0; r < rows; ++r)
            Replace_Text(Number(r), QString::fromLatin1(cases[first + r].Typed));
        Click("cmdOK");
        for (int r = 0; r < rows; ++r)
            EXPECT_EQ(Slot(1, Qb, r).Number, cases[first + r].Stored) << cases[first + r].Typed;
    }
}

TEST_F(RosterEditorTest, NamesBeyondALineEditsDefaultLengthSurviveOK)
{
    // A data file holds texts of up to 65,535 characters; Qt's boxes hold 32,767
    // by default, and OK writes back every row shown.
    const std::string first = std::string(40'000, 'f') + "1";
    const std::string last = std::string(40'000, 'l') + "2";
    State.Teams[1].Players[Slot_Of(Qb, 0)].FirstName = first;
    State.Teams[1].Players[Slot_Of(Qb, 6)].LastName = last;
    Open();
    Click("cmdOK");
    EXPECT_EQ(Slot(1, Qb, 0).FirstName, first);
    EXPECT_EQ(Slot(1, Qb, 6).LastName, last);
}

TEST_F(RosterEditorTest, ThePlayerMovesWithinThePositionAndTheSelectionFollows)
{
    frmRosters& form = Open();
    const ProgramState before = State;
    Select_Row(2);
    // DownArrow swaps the slots of rows 2 and 3. The selection and the focus move with the player
    // to row 3.
    Click_Arrow("DownArrow");
    EXPECT_EQ(Slot(1, Qb, 3), before.Teams[1].Players[Slot_Of(Qb, 2)]);
    EXPECT_EQ(Slot(1, Qb, 2), before.Teams[1].Players[Slot_Of(Qb, 3)]);
    EXPECT_EQ(First(3)->text(), "F1_2");
    EXPECT_TRUE(Radio(3)->isChecked());
    EXPECT_EQ(form.focusWidget(), Radio(3));
    EXPECT_EQ(form.Selected_Radio(), 3);

    // Two up moves take that player from row 3 to 2 and then to 1. This leaves the original row-1
    // player in row 2 and restores row 3.
    Click_Arrow("UpArrow");
    Click_Arrow("UpArrow");
    EXPECT_EQ(Slot(1, Qb, 1), before.Teams[1].Players[Slot_Of(Qb, 2)]);
    EXPECT_EQ(Slot(1, Qb, 2), before.Teams[1].Players[Slot_Of(Qb, 1)]);
    EXPECT_EQ(Slot(1, Qb, 3), before.Teams[1].Players[Slot_Of(Qb, 3)]);
    EXPECT_TRUE(Radio(1)->isChecked());
    EXPECT_EQ(form.focusWidget(), Radio(1));
    EXPECT_EQ(BeepHook::Count, 0);
}

TEST_F(RosterEditorTest, AtTheEndsTheArrowsOnlyBeep)
{
    Open();
    const ProgramState before = State;
    // The typed "X" stays in the box but is never saved, because a beeping move saves nothing.
    Type_Into(First(0), "X"); // not saved by a beep
    Select_Row(0);
    Click_Arrow("UpArrow");
    EXPECT_EQ(BeepHook::Count, 1);
    Select_Row(6);
    Click_Arrow("DownArrow");
    EXPECT_EQ(BeepHook::Count, 2);
    EXPECT_EQ(State.Teams, before.Teams);
    EXPECT_TRUE(Radio(6)->isChecked());
    EXPECT_EQ(First(0)->text(), "F1_0X");
}

TEST_F(RosterEditorTest, AMoveRightAfterTypingKeepsWhatWasTyped)
{
    frmRosters& form = Open();
    Replace_Text(First(2), "Typed");
    Replace_Text(Att(2, 3), "7"); // still in its box: the arrows take no focus
    ASSERT_EQ(form.focusWidget(), Att(2, 3));
    // The level box keeps the focus when the arrow is clicked, yet its typed "7" is saved as "13"
    // along with the typed name before the swap.
    Click_Arrow("DownArrow");
    EXPECT_EQ(Slot(1, Qb, 3).FirstName, "Typed");
    EXPECT_EQ(Slot(1, Qb, 3).Att[3], 1);
    EXPECT_EQ(First(3)->text(), "Typed");
    EXPECT_EQ(Att(3, 3)->currentText(), "13");
    EXPECT_TRUE(Radio(3)->isChecked());
}

TEST_F(RosterEditorTest, TeamAndPositionChangesSaveIntoTheSlotsTheRowsCameFrom)
{
    frmRosters& form = Open();
    Replace_Text(First(1), "QbOne");
    // RB rows start at slot 7, so row 1 shows slot 8's name, F1_8, after the QB row was saved.
    Choose_Entry(Positions(), "RB");
    EXPECT_EQ(Slot(1, Qb, 1).FirstName, "QbOne");
    EXPECT_EQ(form.Current_Position(), Rb);
    EXPECT_EQ(First(1)->text(), "F1_8");

    Replace_Text(First(2), "RbTwo");
    // Team 0 is Zeta, and RB row 2 is slot 9, hence F0_9. The Alpha RB row was saved first.
    Choose_Entry(Teams(), "Zeta Zebras");
    EXPECT_EQ(Slot(1, Rb, 2).FirstName, "RbTwo");
    EXPECT_EQ(form.Current_Team(), 0);
    EXPECT_EQ(Positions()->currentText(), "RB"); // the position stays
    EXPECT_EQ(First(2)->text(), "F0_9");
    EXPECT_TRUE(Radio(0)->isChecked());

    Replace_Text(First(0), "ZetaRb");
    Click("cmdOK");
    EXPECT_EQ(Slot(0, Rb, 0).FirstName, "ZetaRb");
    // Only the row typed after the team change lands in Zeta. The other teams' RB row 0 keep their
    // names.
    EXPECT_EQ(Slot(1, Rb, 0).FirstName, "F1_7");
    EXPECT_EQ(Slot(2, Rb, 0).FirstName, "F2_7");
}

TEST_F(RosterEditorTest, PositionsShowTheirOwnColumnsAndHiddenLevelsAreKept)
{
    frmRosters& form = Open();
    const char* const qb[5][2] = {{"PS", "Passing Speed"},
                                  {"PC", "Passing Control"},
                                  {"PA", "Passing Accuracy"},
                                  {"AR", "Avoid Rush & Block"},
                                  {"CO", "Coolness"}};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(Find<QLabel>(form, "lblAtt", 6 + j)->text(), qb[j][0]);
        EXPECT_EQ(Find<QLabel>(form, "lblAtt", 6 + j)->toolTip(), qb[j][1]);
    }
    struct Case
    {
        const char* Position;
        int Columns;
    };
    // The number of level columns each position shows. OL is repeated at the end so the checks
    // below run with OL on display.
    for (const Case c : {Case{"OL", 6}, Case{"K", 9}, Case{"RB", 8}, Case{"P", 8}, Case{"QB", 11},
                         Case{"OL", 6}}) {
        Choose_Entry(Positions(), c.Position);
        for (int k = 0; k < 77; ++k)
            EXPECT_EQ(Find<QComboBox>(form, "cmbAtt", k)->isHidden(), k % 11 >= c.Columns)
                << c.Position << " " << k;
    }
    // With OL shown, only six headers are in use, so header 6 is blank.
    EXPECT_EQ(Find<QLabel>(form, "lblAtt", 6)->text(), "");
    // The OL levels in columns 6..10 were never shown, and come back unchanged.
    const ProgramState before = State;
    Click("cmdOK");
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(Slot(1, Ol, r).Att, before.Teams[1].Players[Slot_Of(Ol, r)].Att) << r;
    // Kicker slot 0 was displayed and saved with its nine columns, and still matches exactly.
    EXPECT_EQ(Slot(1, K, 0), before.Teams[1].Players[Slot_Of(K, 0)]);
}

TEST_F(RosterEditorTest, OkAndEscSaveTheCloseBoxDoesNot)
{
    enum class Way { Ok, Esc, CloseBox };
    for (Way way : {Way::Ok, Way::Esc, Way::CloseBox}) {
        State = League();
        frmRosters& form = Open();
        Replace_Text(Last(0), "Changed");
        // Only the close box leaves "L1_0" in place. OK and Esc both store "Changed".
        switch (way) {
        case Way::Ok:
            Click("cmdOK");
            break;
        case Way::Esc:
            QTest::keyClick(Last(0), Qt::Key_Escape);
            break;
        case Way::CloseBox:
            form.close();
            break;
        }
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(Slot(1, Qb, 0).LastName, way == Way::CloseBox ? "L1_0" : "Changed")
            << static_cast<int>(way);
    }
}

TEST_F(RosterEditorTest, TheRowBeingEditedIsWhiteAndSelected)
{
    frmRosters& form = Open();
    const QColor face = form.palette().color(QPalette::Button);
    const QColor white(255, 255, 255);
    // Fourteen colours per row: the number, both names and the eleven level boxes.
    auto row_colours = [&](int r) {
        std::vector<QColor> colours = {Number(r)->palette().color(QPalette::Base),
                                       First(r)->palette().color(QPalette::Base),
                                       Last(r)->palette().color(QPalette::Base)};
        for (int j = 0; j < AttributeCount; ++j)
            colours.push_back(Att(r, j)->palette().color(QPalette::Base));
        return colours;
    };
    // Focusing any box of a row turns the whole row white and checks its radio button. Focusing
    // another row restores the button-face colour.
    First(3)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(row_colours(3), std::vector<QColor>(14, white));
    EXPECT_TRUE(Radio(3)->isChecked());

    Att(4, 2)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(row_colours(3), std::vector<QColor>(14, face));
    EXPECT_EQ(row_colours(4), std::vector<QColor>(14, white));
    EXPECT_TRUE(Radio(4)->isChecked());
    EXPECT_EQ(form.Selected_Radio(), 4);

    Number(4)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(row_colours(4), std::vector<QColor>(14, white));
    Select_Row(1); // an option button has no handler: the row leaves white
    EXPECT_EQ(row_colours(4), std::vector<QColor>(14, face));
    EXPECT_TRUE(Radio(1)->isChecked());
}

TEST_F(RosterEditorTest, TwoTeamsShowingTheSameTextShowAndEditTheFirst)
{
    State = Roster_Of({Full_Team("Alpha", "Ants", 1), Full_Team("Same", "Team", 5),
                       Full_Team("Same", "Team", 6)});
    Open();
    // Index 2 is the second "Same Team". The window shows and edits the first team with that text,
    // team 1, and team 2 stays untouched.
    Choose_Entry(Teams(), 2); // the second "Same Team"
    EXPECT_EQ(First(0)->text(), "F5_0");
    Replace_Text(First(0), "Edited");
    Click("cmdOK");
    EXPECT_EQ(Slot(1, Qb, 0).FirstName, "Edited");
    EXPECT_EQ(Slot(2, Qb, 0).FirstName, "F6_0");
}

TEST_F(RosterEditorTest, AnEntryNoTeamShowsAnyMoreKeepsTheTeamOnDisplay)
{
    frmRosters& form = Open();
    // Define Teams renamed team 0 while the window was open.
    State.Teams[0].City = "Omega";
    const ProgramState before = State;
    Replace_Text(First(0), "Kept");
    // Team 0 now reads "Omega Zebras", so the entry matches no team. Team 1 stays on display with
    // its typed name saved and shown, and team 0 is not written.
    Choose_Entry(Teams(), "Zeta Zebras");
    EXPECT_EQ(form.Current_Team(), 1);
    EXPECT_EQ(Slot(1, Qb, 0).FirstName, "Kept");
    EXPECT_EQ(First(0)->text(), "Kept");
    EXPECT_EQ(State.Teams[0], before.Teams[0]);
}

TEST_F(RosterEditorTest, LevelsBeyondTheScaleAreShownAsNoneAndWrittenBackUnlessEdited)
{
    // Level 20 lies above the 16 levels and -7 below them, so both show no selection. -1 is the
    // ordinary "no level".
    State.Teams[1].Players[Slot_Of(Qb, 0)].Att[3] = 20;
    State.Teams[1].Players[Slot_Of(Qb, 0)].Att[4] = -7;
    State.Teams[1].Players[Slot_Of(Qb, 0)].Att[5] = -1;
    Open();
    EXPECT_EQ(Att(0, 3)->currentIndex(), -1);
    EXPECT_EQ(Att(0, 3)->currentText(), "");
    EXPECT_EQ(Att(0, 4)->currentIndex(), -1);
    // Another row's names change: Validate gives a box without a level the
    // lowest one, but a kept level stays.
    Replace_Text(First(5), "New");
    Type_Into(Last(5), "Man");
    EXPECT_EQ(Att(0, 3)->currentIndex(), -1);
    EXPECT_EQ(Att(0, 5)->currentText(), "06");
    Att(0, 4)->setFocus(Qt::MouseFocusReason); // visited, not edited
    Leave_To(First(1));
    Choose_Entry(Positions(), "RB");
    EXPECT_EQ(Slot(1, Qb, 0).Att[3], 20);
    EXPECT_EQ(Slot(1, Qb, 0).Att[4], -7);
    // The out-of-scale values come back unchanged because they were only visited. The plain -1 was
    // filled with the lowest level, stored as 0.
    EXPECT_EQ(Slot(1, Qb, 0).Att[5], 0);

    Choose_Entry(Positions(), "QB");
    // Once edited, the boxes store real levels: "44" is index 6 and "94" index 14.
    Replace_Text(Att(0, 3), "44");
    Choose_Entry(Att(0, 4), "94");
    Click("cmdOK");
    EXPECT_EQ(Slot(1, Qb, 0).Att[3], 6);
    EXPECT_EQ(Slot(1, Qb, 0).Att[4], 14);
}

TEST_F(RosterEditorTest, APublicDisplayReplacesWhatWasTypedAndShowsTheRosterAsItIs)
{
    frmRosters& form = Open();
    Replace_Text(First(0), "Typed");
    State.Teams[1].Players[Slot_Of(Qb, 0)].FirstName = "Changed Elsewhere";
    // Update_Player_Display reloads the rows from State, discarding the typed text, and OK then
    // writes back the value changed elsewhere.
    form.Update_Player_Display();
    EXPECT_EQ(First(0)->text(), "Changed Elsewhere");
    Click("cmdOK");
    EXPECT_EQ(Slot(1, Qb, 0).FirstName, "Changed Elsewhere");
}

} // namespace
} // namespace grv::test
