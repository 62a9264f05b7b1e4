/*
 * Shows one team's players for one position as RowCount rows and writes them back into the team's
 * player slots. Each row is a radio button, a number box, two name boxes and AttributeCount
 * editable level lists. Row r of position p maps to slot Slot_Of(p, r), and CurrentTeam and
 * CurrentPosition record which slots are on display. Changing team or position, moving or trading
 * a player, and OK all call Save_Information first, so the rows reach their old slots before new
 * ones are shown. Typed and Kept, one entry per level list, hold typed text not yet made a level
 * and a stored level outside 0..15.
 */
#include "editors/frm_rosters.h"

#include "editors/frm_choose_face.h"
#include "editors/frm_trade_player.h"
#include "model/player_entry.h"
#include "model/roster_moves.h"
#include "model/tables.h"
#include "model/team_lists.h"
#include "model/text.h"
#include "platform/beep.h"
#include "platform/child_window.h"
#include "platform/control_array.h"
#include "platform/focus_events.h"
#include "platform/form_look.h"
#include "platform/modal.h"
#include "platform/text_conversion.h"
#include "platform/twips.h"
#include "platform/typed_limit.h"
#include "platform/up_down.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComplex>

#include <string>

namespace grv {
namespace {

// Places in pixels inside the client area of 538 x 236 that the child-window
// frame leaves of the form's 8190 x 3960 twips.
constexpr int FrameLeft = 2;
constexpr int FrameWidth = 534;
constexpr int FrameHeight = 209;
constexpr int TopRowY = 7;
constexpr int HeaderY = 29;
constexpr int FirstRowY = 42;
constexpr int RowPitch = 24;  // 360 twips
constexpr int BoxHeight = 21; // 315 twips
constexpr int RadioX = 7;
constexpr int NumberX = 25;
constexpr int NumberWidth = 26;
// The name boxes are as wide as their headers with room between them.
constexpr int FirstNameX = 53;
constexpr int NameWidth = 63;
constexpr int LastNameX = 118;
constexpr int AttX = 183;
constexpr int AttPitch = 32; // 480 twips
constexpr int AttWidth = 26; // 390 twips
// This is the right edge of the attribute box at j = 10: 183 + 10 * 32 + 26 = 529. The position
// list ends there (465..528), and its label sits at 395.
constexpr int AttRight = AttX + 10 * AttPitch + AttWidth;
constexpr int PositionWidth = 64;
constexpr int ButtonY = 211;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;

// The first six attribute columns keep these short captions for every position, with the full
// names as tooltips. The columns from 6 on get theirs from AttributeLabel in cmbPosition_Click.
const char* const SharedLabels[6][2] = {{"RS", "Running Speed"}, {"RP", "Rushing Power"},
                                        {"MS", "Maximum Speed"}, {"HP", "Hitting Power"},
                                        {"BB", "Body Balance"},  {"AG", "Agility"}};

// The attribute boxes are narrower than any style's combo box: a slim arrow
// leaves room for the two digits.
class SlimArrowStyle : public QProxyStyle
{
  public:
    static constexpr int ArrowWidth = 6;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        // For a box 26 pixels wide at x 0, the arrow takes x 19..24 and the edit field x 1..18,
        // leaving 18 pixels for the digits. Any other control or part gets the base style's
        // rectangle.
        if (control == CC_ComboBox) {
            const QRect r = option->rect;
            if (part == SC_ComboBoxArrow)
                return QRect(r.right() - ArrowWidth, r.top() + 1, ArrowWidth, r.height() - 2);
            if (part == SC_ComboBoxEditField)
                return QRect(r.left() + 1, r.top() + 2, r.width() - ArrowWidth - 2, r.height() - 4);
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
};

// A level box is narrower than its items beside a scroll bar: its drop-down
// list opens as wide as they need, while the box keeps its size.
int Drop_Down_Width(QComboBox& box)
{
    QAbstractItemView* view = box.view();
    const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    // The result is the widest item, plus a vertical scroll bar, plus the view's frame on both
    // sides. Form_Load uses it as the list's minimum width so that no item is cut off.
    return view->sizeHintForColumn(0) + scrollBar + 2 * view->frameWidth();
}

// Bold and Underlined change a copy of the font and return it, leaving the widget's own font
// alone.
QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

QFont Underlined(QFont font)
{
    font.setUnderline(true);
    return font;
}

// A box paints its whole rectangle, corners in the frame's colour, so that
// showing other rows repaints only the boxes and never the frame beneath them.
void Paint_Whole_Rectangle(QWidget& box)
{
    box.setBackgroundRole(QPalette::Window);
    box.setAutoFillBackground(true);
}

void Set_Background(QWidget& box, const QColor& colour)
{
    // Base is the colour behind a box's text. Highlight changes it per row, while the Window role
    // that Paint_Whole_Rectangle fills keeps the frame's colour.
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, colour);
    box.setPalette(palette);
}

} // namespace

frmRosters::frmRosters(ProgramState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setObjectName(QStringLiteral("frmRosters"));
    setWindowTitle(QStringLiteral("Rosters"));
    Apply_Form_Font(*this);
    // Build_Controls must run first, because Form_Load fills and reads the lists and boxes it
    // creates.
    Build_Controls();
    Form_Load();
}

void frmRosters::Build_Controls()
{
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(FrameLeft, 0, FrameWidth, FrameHeight);

    auto label = [this](const char* name, const QString& text, const QFont& font) {
        auto* l = new QLabel(text, Frame1);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        return l;
    };
    lblTeam = label("lblTeam", QStringLiteral("Team:"), Bold(font()));
    lblTeam->setGeometry(RadioX, TopRowY, 42, BoxHeight);
    cmbTeams = new QComboBox(Frame1);
    cmbTeams->setObjectName(QStringLiteral("cmbTeams"));
    cmbTeams->setGeometry(NumberX + 25, TopRowY, 220, BoxHeight);
    lblPosition = label("lblPosition", QStringLiteral("Position:"), Bold(font()));
    lblPosition->setGeometry(AttRight - PositionWidth - 70, TopRowY, 66, BoxHeight);
    lblPosition->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbPosition = new QComboBox(Frame1);
    cmbPosition->setObjectName(QStringLiteral("cmbPosition"));
    cmbPosition->setGeometry(AttRight - PositionWidth, TopRowY, PositionWidth, BoxHeight);
    for (int p = 0; p < PositionCount; ++p)
        cmbPosition->addItem(To_QString(Position_Name(p)));

    lblNumber = label("lblNumber", QStringLiteral("#"), Underlined(font()));
    lblNumber->setGeometry(NumberX, HeaderY, NumberWidth, 13);
    lblNumber->setAlignment(Qt::AlignCenter);
    lblFirstName = label("lblFirstName", QStringLiteral("First Name"), Underlined(font()));
    lblFirstName->setGeometry(FirstNameX, HeaderY, NameWidth, 13);
    lblLastName = label("lblLastName", QStringLiteral("Last Name"), Underlined(font()));
    lblLastName->setGeometry(LastNameX, HeaderY, NameWidth, 13);

    lblAtt = Make_Control_Array<QLabel, AttributeCount>(
        Frame1, "lblAtt", [](QWidget* owner, std::size_t j) {
            auto* l = new QLabel(owner);
            l->setAlignment(Qt::AlignCenter);
            l->setGeometry(AttX + static_cast<int>(j) * AttPitch - 3, HeaderY, AttWidth + 6, 13);
            if (j < 6) {
                l->setText(QString::fromLatin1(SharedLabels[j][0]));
                l->setToolTip(QString::fromLatin1(SharedLabels[j][1]));
            } else {
                l->setText(QStringLiteral("AT%1").arg(j + 1));
            }
            return l;
        });

    // Row by row, so that Tab walks each row from left to right.
    auto* slim = new SlimArrowStyle;
    // QWidget::setStyle does not take ownership, so the one style shared by every level list is
    // parented to the form and is deleted with it.
    slim->setParent(this);
    const QColor buttonFace = palette().color(QPalette::Button);
    for (int r = 0; r < RowCount; ++r) {
        const int y = FirstRowY + r * RowPitch;
        radPlayer[r] = new QRadioButton(Frame1);
        radPlayer[r]->setObjectName(Control_Name("radPlayer", r));
        radPlayer[r]->setGeometry(RadioX, y, 16, BoxHeight);

        // Each text box starts in the button-face colour. Focus anywhere in row r highlights that
        // row, and leaving a text box restores the row's colour.
        auto text_box = [&](const char* name, int x, int width) {
            auto* box = new QLineEdit(Frame1);
            box->setObjectName(Control_Name(name, r));
            Hold_Stored_Texts(*box); // OK writes every row back
            box->setGeometry(x, y, width, BoxHeight);
            Paint_Whole_Rectangle(*box);
            Set_Background(*box, buttonFace);
            On_Focus_Events(
                *box, [this, r] { Row_GotFocus(r); }, [this, r] { Row_LostFocus(r); });
            return box;
        };
        txtNumber[r] = text_box("txtNumber", NumberX, NumberWidth);
        txtFirstName[r] = text_box("txtFirstName", FirstNameX, NameWidth);
        txtLastName[r] = text_box("txtLastName", LastNameX, NameWidth);
        // Only name changes call Validate, because whether a row holds a player depends on both
        // names, and that decides which level lists are enabled.
        connect(txtFirstName[r], &QLineEdit::textChanged, this, [this] { Validate(); });
        connect(txtLastName[r], &QLineEdit::textChanged, this, [this] { Validate(); });

        for (int j = 0; j < AttributeCount; ++j) {
            // k numbers the level lists row by row: list k belongs to row k / AttributeCount and
            // column k % AttributeCount.
            const int k = r * AttributeCount + j;
            auto* box = new QComboBox(Frame1);
            box->setObjectName(Control_Name("cmbAtt", k));
            box->setStyle(slim);
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert); // typed text never becomes an item
            box->setCompleter(nullptr);                // nor is it completed into one
            box->lineEdit()->setTextMargins(0, 0, 0, 0);
            box->setGeometry(AttX + j * AttPitch, y, AttWidth, BoxHeight);
            Paint_Whole_Rectangle(*box);
            Set_Background(*box, buttonFace);
            On_Focus_Events(
                *box, [this, r] { Row_GotFocus(r); }, [this, k] { cmbAtt_LostFocus(k); });
            // textEdited fires only when the user types, so Typed marks typed text not yet turned
            // into a level, and choosing from the list clears that mark. Either kind of edit drops
            // a kept level, so the list's own value is saved instead.
            connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, k] {
                Typed[k] = true;
                Kept[k].reset();
            });
            connect(box, &QComboBox::activated, this, [this, k] {
                Typed[k] = false;
                Kept[k].reset();
            });
            cmbAtt[k] = box;
        }
    }

    UpDown1 = new UpDown(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(FrameLeft, ButtonY, 17, ButtonHeight + 1);
    auto button = [this](const char* name, const char* caption, int x) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, ButtonY, ButtonWidth, ButtonHeight);
        return b;
    };
    cmdDetails = button("cmdDetails", "Details", FrameLeft + 23);
    cmdTrade = button("cmdTrade", "Trade", FrameLeft + 23 + ButtonWidth + 6);
    cmdOK = button("cmdOK", "OK", FrameLeft + FrameWidth - ButtonWidth);

    connect(cmbTeams, &QComboBox::activated, this, [this] { cmbTeams_Click(); });
    connect(cmbPosition, &QComboBox::activated, this, [this] { cmbPosition_Click(); });
    // The down arrow moves the selected player one row down, and the up arrow moves it one row up.
    connect(UpDown1, &UpDown::DownClick, this, [this] { UpDown1_DownClick(); });
    connect(UpDown1, &UpDown::UpClick, this, [this] { UpDown1_UpClick(); });
    connect(cmdDetails, &QPushButton::clicked, this, [this] { cmdDetails_Click(); });
    connect(cmdTrade, &QPushButton::clicked, this, [this] { cmdTrade_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // OK is the window's cancel button: Esc presses it without taking the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut works while the focus is anywhere in this window, including its child controls.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, cmdOK, &QPushButton::click);

    // The form's size is the window's outer size, frame and title bar included.
    resize(Twips_To_Pixels(WidthTwips), Twips_To_Pixels(HeightTwips));
}

void frmRosters::Form_Load()
{
    // Both start at -1 so that the first position and team choices below write nothing back to the
    // roster.
    CurrentTeam = -1;
    CurrentPosition = -1;

    QStringList levels;
    for (int level = 0; level <= 15; ++level)
        levels << QString::fromStdString(Format_00(RatingValue(level)));
    for (QComboBox* box : cmbAtt) {
        const QSignalBlocker block(box);
        box->addItems(levels);
    }
    // Every list holds the same items, so the width measured on the first list fits them all.
    const int dropDown = Drop_Down_Width(*cmbAtt[0]);
    for (QComboBox* box : cmbAtt)
        box->view()->setMinimumWidth(dropDown);

    {
        const QSignalBlocker block(cmbTeams);
        for (const std::string& text : Sorted_Team_Texts(state_))
            cmbTeams->addItem(To_QString(text));
    }
    // This is set before the rows are shown so that Team_Valid passes. The rows show Teams[0]
    // until cmbTeams_Click below shows the team of the first entry; with no teams, they show an
    // empty record.
    CurrentTeam = 0;

    {
        const QSignalBlocker block(cmbPosition);
        cmbPosition->setCurrentIndex(0);
    }
    // CurrentPosition is still -1 here, so this sets the captions and the rows without saving, and
    // leaves CurrentPosition at 0.
    cmbPosition_Click();

    // As the program always has: team 0's QB rows, just shown, are saved here.
    if (cmbTeams->count() > 0) {
        {
            const QSignalBlocker block(cmbTeams);
            cmbTeams->setCurrentIndex(0);
        }
        cmbTeams_Click();
    }
}

bool frmRosters::Team_Valid() const
{
    return CurrentTeam >= 0 && CurrentTeam < Team_Total(state_);
}

bool frmRosters::Holds_Player(int row) const
{
    return !txtFirstName[row]->text().isEmpty() && !txtLastName[row]->text().isEmpty();
}

int16_t frmRosters::Selected_Radio() const
{
    // Radio buttons with one parent are exclusive, so at most one is checked. With none checked,
    // the result is row 0.
    for (int r = RowCount - 1; r >= 0; --r) {
        if (radPlayer[r]->isChecked())
            return static_cast<int16_t>(r);
    }
    return 0;
}

void frmRosters::cmbTeams_Click()
{
    // The team is looked up by the entry's text, because the entries are sorted and their order
    // need not match the order of Teams.
    const int team = Find_Team(state_, From_QString(cmbTeams->currentText()));
    // Saving before CurrentTeam changes writes the rows back to the team they came from.
    if (CurrentTeam >= 0)
        Save_Information();
    // An entry that no team shows any more (renamed while the window was
    // open) keeps the team on display.
    if (team >= 0)
        CurrentTeam = static_cast<int16_t>(team);
    if (cmbPosition->count() > 0)
        Update_Player_Display();
    radPlayer[0]->setChecked(true);
}

void frmRosters::cmbPosition_Click()
{
    const int p = cmbPosition->currentIndex();
    if (p < 0)
        return;
    // CurrentPosition still names the old position here and changes only after the display, so the
    // rows are saved to the slots they were read from.
    if (CurrentPosition >= 0)
        Save_Information();
    for (int j = 0; j < 5; ++j) {
        // Columns 6 to 10 take the caption (last argument 0) and the tooltip (last argument 1)
        // that AttributeLabel gives for position p and column j.
        lblAtt[6 + j]->setText(To_QString(AttributeLabel(p, j, 0)));
        lblAtt[6 + j]->setToolTip(To_QString(AttributeLabel(p, j, 1)));
    }
    // Hidden boxes keep their levels and are saved like the others.
    for (int k = 0; k < AttBoxCount; ++k)
        cmbAtt[k]->setVisible(!lblAtt[k % AttributeCount]->text().isEmpty());
    Update_Player_Display();
    CurrentPosition = static_cast<int16_t>(p);
    radPlayer[0]->setChecked(true);
}

void frmRosters::Update_Player_Display()
{
    const int p = cmbPosition->currentIndex();
    // A team that fails Team_Valid, or no position at all, shows this value-initialised record.
    static const PlayerRecord NoPlayer{};
    for (int r = 0; r < RowCount; ++r) {
        const PlayerRecord& player =
            Team_Valid() && p >= 0 ? state_.Teams[CurrentTeam].Players[Slot_Of(p, r)] : NoPlayer;
        // Each name that changes runs Validate over all rows, as typing does.
        txtFirstName[r]->setText(To_QString(player.FirstName));
        txtLastName[r]->setText(To_QString(player.LastName));
        const bool holds = Holds_Player(r);
        // A row without both names shows no number and no levels, and its lists are disabled.
        txtNumber[r]->setText(holds ? QString::number(player.Number) : QString());
        for (int j = 0; j < AttributeCount; ++j) {
            const int k = r * AttributeCount + j;
            Show_Level(k, holds ? player.Att[j] : -1);
            // Show_Level clears Kept, so an out-of-range stored level is recorded after it. The
            // list then shows no selection, and Saved_Level returns the stored value unchanged. A
            // level of -1 is not kept.
            if (holds && (player.Att[j] < -1 || player.Att[j] > 15))
                Kept[k] = player.Att[j];
            cmbAtt[k]->setEnabled(holds);
        }
    }
}

void frmRosters::Highlight(int16_t row, QRgb colour)
{
    // Rows outside 0..RowCount-1 are ignored.
    if (row < 0 || row >= RowCount)
        return;
    const QColor c = QColor::fromRgb(colour);
    for (int j = 0; j < AttributeCount; ++j)
        Set_Background(*cmbAtt[row * AttributeCount + j], c);
    Set_Background(*txtFirstName[row], c);
    Set_Background(*txtLastName[row], c);
    Set_Background(*txtNumber[row], c);
}

void frmRosters::Validate()
{
    for (int r = 0; r < RowCount; ++r) {
        const bool holds = Holds_Player(r);
        for (int j = 0; j < AttributeCount; ++j) {
            const int k = r * AttributeCount + j;
            cmbAtt[k]->setEnabled(holds);
            // In a row that holds a player, a list with no level and no kept value is set to 0. A
            // row whose names were just typed therefore starts with every level at 0.
            if (holds && Box_Level(k) < 0 && !Kept[k])
                Show_Level(k, 0);
        }
    }
}

void frmRosters::Save_Information()
{
    // Text typed into a box that still has the focus (Esc, or an arrow of
    // UpDown1, which takes none) counts as if the box had been left.
    for (int k = 0; k < AttBoxCount; ++k) {
        if (Typed[k])
            Apply_Typed_Text(k);
    }
    // Typed text has already been applied, but nothing is written unless the team is valid and the
    // position is in 0..PositionCount-1.
    if (!Team_Valid() || CurrentPosition < 0 || CurrentPosition >= PositionCount)
        return;
    TeamRecord& team = state_.Teams[CurrentTeam];
    for (int r = 0; r < RowCount; ++r) {
        PlayerRecord& player = team.Players[Slot_Of(CurrentPosition, r)];
        player.FirstName = From_QString(txtFirstName[r]->text());
        player.LastName = From_QString(txtLastName[r]->text());
        // Number_Box_Value turns the number box's text into the stored number, while the names are
        // stored as typed.
        player.Number = Number_Box_Value(From_QString(txtNumber[r]->text()));
        for (int j = 0; j < AttributeCount; ++j)
            player.Att[j] = Saved_Level(r * AttributeCount + j);
    }
}

int frmRosters::Box_Level(int k) const
{
    QComboBox* box = cmbAtt[k];
    // Typed text counts only if it matches an item's text exactly, which gives that item's index.
    // Any other text gives -1, even if the list still has an older current index.
    if (Typed[k])
        return box->findText(box->lineEdit()->text(), Qt::MatchExactly);
    return box->currentIndex();
}

int16_t frmRosters::Saved_Level(int k) const
{
    // A kept out-of-range level wins over whatever the list shows.
    if (Kept[k])
        return *Kept[k];
    return static_cast<int16_t>(Box_Level(k));
}

void frmRosters::Show_Level(int k, int level)
{
    Typed[k] = false;
    Kept[k].reset();
    const QSignalBlocker block(cmbAtt[k]);
    // Levels 0..15 select their item, and any other value, -1 included, clears the selection.
    // Typed and Kept are cleared because the list now shows a level set by code.
    cmbAtt[k]->setCurrentIndex(level >= 0 && level <= 15 ? level : -1);
}

void frmRosters::Apply_Typed_Text(int k)
{
    QComboBox* box = cmbAtt[k];
    int level = Box_Level(k);
    // Text that matches no item goes to Typed_Attribute_Level, and a non-negative result selects
    // that level.
    if (level < 0)
        level = Typed_Attribute_Level(From_QString(box->lineEdit()->text()));
    if (level < 0)
        return; // above 99: the box keeps the text and stands for no level
    Show_Level(k, level);
}

void frmRosters::Row_GotFocus(int row)
{
    // White marks the row being edited, and the row's radio button follows the focus.
    Highlight(static_cast<int16_t>(row), qRgb(255, 255, 255));
    radPlayer[row]->setChecked(true);
}

void frmRosters::Row_LostFocus(int row)
{
    // Leaving a row gives its boxes back the frame's background colour.
    Highlight(static_cast<int16_t>(row), Frame1->palette().color(Frame1->backgroundRole()).rgb());
}

void frmRosters::cmbAtt_LostFocus(int k)
{
    Row_LostFocus(k / AttributeCount);
    // Leaving a box that shows a kept level beyond -1..15 is no edit of it.
    if (Kept[k])
        return;
    // A list with no level, or with typed text, has that text applied; a list that shows a chosen
    // level is left as it is.
    if (Box_Level(k) < 0 || Typed[k])
        Apply_Typed_Text(k);
}

void frmRosters::Move_Selected(int direction)
{
    // end is the row a player cannot leave in that direction: row 0 going up, the last row going
    // down. With end selected, the call beeps and stops.
    const int end = direction < 0 ? 0 : RowCount - 1;
    if (radPlayer[end]->isChecked()) {
        Beep();
        return;
    }
    int r = -1;
    // The move starts from the checked row other than end. With no radio checked, nothing moves.
    for (int i = 0; i < RowCount; ++i) {
        if (i != end && radPlayer[i]->isChecked()) {
            r = i;
            break;
        }
    }
    if (r < 0)
        return;
    const int p = cmbPosition->currentIndex();
    // The rows are saved before Move_Player reorders the team's slots and shown again after, so
    // edits move with the player. Moving down from row 2 puts that player in row 3 and checks row
    // 3's radio button.
    Save_Information();
    if (Team_Valid())
        Move_Player(state_.Teams[CurrentTeam], p, r,
                    direction < 0 ? MoveDirection::Up : MoveDirection::Down);
    Update_Player_Display();
    radPlayer[r + direction]->setChecked(true);
    radPlayer[r + direction]->setFocus(Qt::OtherFocusReason);
}

void frmRosters::UpDown1_DownClick()
{
    Move_Selected(+1);
}

void frmRosters::UpDown1_UpClick()
{
    Move_Selected(-1);
}

void frmRosters::cmdDetails_Click()
{
    const int p = cmbPosition->currentIndex();
    if (!Team_Valid() || p < 0)
        return;
    // The face goes straight into the roster; the rows do not show it, so
    // they are neither saved nor shown again, and an empty row's slot takes one too.
    const int slot = Slot_Of(p, Selected_Radio());
    // DialogResult carries the current face into frmChooseFace and brings its answer back. A value
    // of -1 or less leaves the face unchanged.
    state_.DialogResult = state_.Teams[CurrentTeam].Players[slot].Face;
    frmChooseFace chooser(state_, this);
    Show_Modal(chooser);
    if (state_.DialogResult > -1)
        state_.Teams[CurrentTeam].Players[slot].Face = static_cast<int16_t>(state_.DialogResult);
}

void frmRosters::cmdTrade_Click()
{
    frmTradePlayer trade(state_, this);
    Show_Modal(trade);
    // Nothing is saved unless a player was chosen.
    if (state_.DialogResult < 0)
        return;
    // The first checked row takes part in the trade. If none of the first RowCount - 1 rows is
    // checked, the loop stops at the last row.
    int r = 0;
    while (r < RowCount - 1 && !radPlayer[r]->isChecked())
        ++r;
    const int p = cmbPosition->currentIndex();
    // The rows are saved before the trade so that it works on the roster as edited, and shown
    // again after it. DialogResult holds the value frmTradePlayer answered.
    Save_Information();
    if (Team_Valid() && p >= 0)
        Trade_Players(state_, CurrentTeam, Slot_Of(p, r), state_.DialogResult);
    Update_Player_Display();
    radPlayer[r]->setChecked(true);
}

void frmRosters::cmdOK_Click()
{
    // The rows are saved before the window unloads, because their text exists only in its
    // controls.
    Save_Information();
    Unload_Child_Window(*this);
}

} // namespace grv
