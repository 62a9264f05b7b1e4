/*
 * Builds the Team Ratings child window and fills its list from state_ through the core's team
 * rows, given the user's decimal separator. The editor behind Settings writes the rating scale
 * directly, so the list is rebuilt as soon as that editor is closed. Resizing lays out frame, list
 * and both buttons again, and column clicks change the sort.
 */
#include "ratings/team_ratings.h"

#include "platform/child_window.h"
#include "platform/form_look.h"
#include "platform/list_view.h"
#include "platform/modal.h"
#include "platform/text_conversion.h"
#include "platform/twips.h"
#include "ratings/rating_list_view.h"
#include "ratings/rating_lists.h"
#include "ratings/rating_scale_editor.h"

#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QResizeEvent>
#include <string>

namespace grv {
namespace {

// The window's size as designed, frame and title bar included.
constexpr int FormWidth = 4710;
constexpr int FormHeight = 3315;
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 375;

// The user's decimal separator, where the code page can hold it.
char Decimal_Separator()
{
    const QString point = QLocale().decimalPoint();
    const std::string bytes = From_QString(point);
    // One byte is required: a result of another length, or a '?' from a separator that is not
    // itself '?', is taken as a character the code page cannot hold and gives '.'; a ',' stays
    // ','.
    if (bytes.size() != 1 || (bytes[0] == '?' && point != QStringLiteral("?")))
        return '.';
    return bytes[0];
}

} // namespace

frmTeamRatings::frmTeamRatings(ProgramState& state, QWidget* parent)
    : QWidget(parent), state_(state)
{
    setObjectName(QStringLiteral("frmTeamRatings"));
    setWindowTitle(QStringLiteral("Team Ratings"));
    Apply_Form_Font(*this);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lsvTeams = new ListView(Frame1);
    lsvTeams->setObjectName(QStringLiteral("lsvTeams"));
    Add_Rating_Columns(*lsvTeams, Team_Rating_Columns());

    cmdSettings = new QPushButton(QStringLiteral("Settings..."), this);
    cmdSettings->setObjectName(QStringLiteral("cmdSettings"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    for (QPushButton* button : {cmdSettings, cmdOK}) {
        Set_Width_Twips(*button, ButtonWidth);
        Set_Height_Twips(*button, ButtonHeight);
    }
    // Only the left edge is set here; the tops of both buttons come from the layout on resize.
    Set_Left_Twips(*cmdSettings, 120);

    connect(cmdSettings, &QPushButton::clicked, this, [this] { cmdSettings_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(lsvTeams, &ListView::ColumnClick, this,
            [this](int column) { lsvTeams_ColumnClick(column); });

    resize(Twips_To_Pixels(FormWidth), Twips_To_Pixels(FormHeight));
    // Fills the list once, with every control already made.
    Form_Load();
}

void frmTeamRatings::Form_Load()
{
    Update_lsvTeams();
}

void frmTeamRatings::Refill()
{
    Form_Load();
}

void frmTeamRatings::Update_lsvTeams()
{
    // Columns 2..12 are set again at every fill.
    const std::vector<RatingColumn> columns = Team_Rating_Columns();
    // Column 1 keeps the width and alignment it was created with; from column 2 on, every header
    // is centred, header k taking columns[k - 1].
    for (int k = 2; k <= lsvTeams->Column_Count(); ++k) {
        ColumnHeader header = lsvTeams->ColumnHeaders(k);
        header.Set_Width(columns[static_cast<std::size_t>(k - 1)].Width);
        header.Set_Alignment(ColumnAlignment::Center);
    }
    Show_Rating_Rows(*lsvTeams, Team_Rating_Rows(state_, Decimal_Separator()));
}

void frmTeamRatings::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmTeamRatings::Form_Resize()
{
    // The list starts 200 twips down, and Settings leads the button row at its left place.
    Lay_Out_Rating_Window(*this, *Frame1, *lsvTeams, 200, *cmdOK, cmdSettings);
}

void frmTeamRatings::cmdSettings_Click()
{
    {
        // The editor lives only in this block, so it is destroyed before the list is rebuilt from
        // the scale it changed.
        frmWeightRatings editor(state_, this);
        Show_Modal(editor);
    }
    Update_lsvTeams();
}

void frmTeamRatings::cmdOK_Click()
{
    Unload_Child_Window(*this);
}

void frmTeamRatings::lsvTeams_ColumnClick(int column)
{
    Sort_On_Column_Click(*lsvTeams, column);
}

} // namespace grv
