/*
 * Builds the Player Ratings window in twips from its designed size and fills its list for the
 * chosen position. The constructor creates every column from position 0's description; Form_Load
 * then sets widths and alignment, selects position 0 with signals blocked and redraws once.
 * Redraw_Form relabels the position's own headers and replaces the rows from state_. resizeEvent
 * lays the window out again, and a column click changes the sort.
 */
#include "ratings/player_ratings.h"

#include "model/tables.h"
#include "platform/child_window.h"
#include "platform/form_look.h"
#include "platform/list_view.h"
#include "platform/text_conversion.h"
#include "platform/twips.h"
#include "ratings/rating_list_view.h"
#include "ratings/rating_lists.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>

namespace grv {
namespace {

// The window's size as designed, frame and title bar included.
constexpr int FormWidth = 4710;
constexpr int FormHeight = 3315;
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 375;

// Columns 10..14 carry the position's own attribute labels.
constexpr int FirstPositionColumn = 10;

} // namespace

frmPlayerRatings::frmPlayerRatings(ProgramState& state, QWidget* parent)
    : QWidget(parent), state_(state)
{
    setObjectName(QStringLiteral("frmPlayerRatings"));
    setWindowTitle(QStringLiteral("Player Ratings"));
    Apply_Form_Font(*this);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));

    Label1 = new QLabel(QStringLiteral("Position:"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->adjustSize();
    Set_Left_Twips(*Label1, 120);
    Set_Top_Twips(*Label1, 280);

    cmbPosition = new QComboBox(Frame1);
    cmbPosition->setObjectName(QStringLiteral("cmbPosition"));
    for (int p = 0; p < PositionCount; ++p)
        cmbPosition->addItem(To_QString(Position_Name(p)));
    // The width is fixed at 855 twips, while the height comes from the size hint so the font's
    // text fits.
    cmbPosition->resize(Twips_To_Pixels(855), cmbPosition->sizeHint().height());
    Set_Left_Twips(*cmbPosition, 1080);
    Set_Top_Twips(*cmbPosition, 240);

    lsvPlayers = new ListView(Frame1);
    lsvPlayers->setObjectName(QStringLiteral("lsvPlayers"));
    // The column set is made once, with position 0's headers; later positions change only header
    // texts, so the column count stays the same.
    Add_Rating_Columns(*lsvPlayers, Player_Rating_Columns(0));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    Set_Width_Twips(*cmdOK, ButtonWidth);
    Set_Height_Twips(*cmdOK, ButtonHeight);

    // activated is sent only for the user's own choice, so setting the index by code does not
    // redraw through this connection.
    connect(cmbPosition, &QComboBox::activated, this, [this] { cmbPosition_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(lsvPlayers, &ListView::ColumnClick, this,
            [this](int column) { lsvPlayers_ColumnClick(column); });

    resize(Twips_To_Pixels(FormWidth), Twips_To_Pixels(FormHeight));
    // Runs last, once every control it touches exists.
    Form_Load();
}

void frmPlayerRatings::Form_Load()
{
    const std::vector<RatingColumn> columns = Player_Rating_Columns(0);
    // Headers are numbered from 1 and the column descriptions from 0, so header 1 takes
    // columns[0].
    for (int k = 1; k <= lsvPlayers->Column_Count(); ++k) {
        ColumnHeader header = lsvPlayers->ColumnHeaders(k);
        const RatingColumn& column = columns[static_cast<std::size_t>(k - 1)];
        header.Set_Width(column.Width);
        header.Set_Alignment(column.Centred ? ColumnAlignment::Center : ColumnAlignment::Left);
    }
    {
        // The blocker keeps the index change silent; the redraw then happens once, through the
        // explicit call below.
        const QSignalBlocker blocker(cmbPosition);
        cmbPosition->setCurrentIndex(0);
    }
    cmbPosition_Click();
}

void frmPlayerRatings::Refill()
{
    Form_Load();
}

void frmPlayerRatings::Redraw_Form()
{
    // currentIndex is -1 when nothing is chosen; the clamp turns that into 0, so p always indexes
    // a real position.
    const int p = std::clamp(cmbPosition->currentIndex(), 0, PositionCount - 1);
    const std::vector<RatingColumn> columns = Player_Rating_Columns(p);
    // Headers before FirstPositionColumn keep the text they were created with; from there to the
    // last column the text follows position p, header k taking columns[k - 1].
    for (int k = FirstPositionColumn; k <= lsvPlayers->Column_Count(); ++k)
        lsvPlayers->ColumnHeaders(k).Set_Text(
            To_QString(columns[static_cast<std::size_t>(k - 1)].Header));
    Show_Rating_Rows(*lsvPlayers, Player_Rating_Rows(state_, p));
}

void frmPlayerRatings::cmbPosition_Click()
{
    Redraw_Form();
}

void frmPlayerRatings::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmPlayerRatings::Form_Resize()
{
    // The list starts 600 twips down, below the Position label and list placed at 240 to 280.
    Lay_Out_Rating_Window(*this, *Frame1, *lsvPlayers, 600, *cmdOK);
}

void frmPlayerRatings::cmdOK_Click()
{
    Unload_Child_Window(*this);
}

void frmPlayerRatings::lsvPlayers_ColumnClick(int column)
{
    Sort_On_Column_Click(*lsvPlayers, column);
}

} // namespace grv
