/*
 * Builds the "General Information" child window: month and day lists, a year box of at most four
 * typed characters and a credits box of at most fifty. Form_Load copies GeneralInformation into
 * these controls once, trimming blanks from the year and credits. cmdOK_Click writes all four
 * values back, the year through Set_Year, and then unloads the window.
 */
#include "editors/frm_general_information.h"

#include "model/text.h"
#include "platform/child_window.h"
#include "platform/form_look.h"
#include "platform/text_conversion.h"
#include "platform/twips.h"
#include "platform/typed_limit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace grv {
namespace {

// Places in pixels inside the client area of 309 x 82 that the child-window
// frame leaves of the form's 4755 x 1650 twips.
constexpr int FrameX = 4;
constexpr int FrameWidth = 301;
constexpr int FrameHeight = 57;
constexpr int LabelX = 8;
constexpr int FieldX = 92;
constexpr int FirstLineY = 9;
constexpr int SecondLineY = 32;
constexpr int BoxHeight = 21;
constexpr int ListWidth = 44;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 22;

constexpr int MaxYearTyped = 4;
constexpr int MaxCreditsTyped = 50;

} // namespace

frmGeneralInformation::frmGeneralInformation(ProgramState& state, QWidget* parent)
    : QWidget(parent), state_(state)
{
    setObjectName(QStringLiteral("frmGeneralInformation"));
    setWindowTitle(QStringLiteral("General Information"));
    Apply_Form_Font(*this);

    QFont bold = font();
    bold.setBold(true);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(FrameX, 0, FrameWidth, FrameHeight);

    lblRosterDate = new QLabel(QStringLiteral("Roster Date:"), Frame1);
    lblRosterDate->setObjectName(QStringLiteral("lblRosterDate"));
    lblRosterDate->setFont(bold);
    lblRosterDate->setGeometry(LabelX, FirstLineY + 2, FieldX - LabelX, 17);

    // Month, day, year from left to right.
    cmbMonth = new QComboBox(Frame1);
    cmbMonth->setObjectName(QStringLiteral("cmbMonth"));
    cmbMonth->setGeometry(FieldX, FirstLineY, ListWidth, BoxHeight);
    // Item i holds the number i + 1, so a month's index is one less than its number: March, 3, is
    // index 2. The day list follows the same rule.
    for (int month = 1; month <= 12; ++month)
        cmbMonth->addItem(QString::number(month));
    cmbDay = new QComboBox(Frame1);
    cmbDay->setObjectName(QStringLiteral("cmbDay"));
    // Each field sits 4 pixels after the one before it. The day list starts at 92 + 44 + 4 = 140
    // and the year box at 92 + 2 * 48 = 188.
    cmbDay->setGeometry(FieldX + ListWidth + 4, FirstLineY, ListWidth, BoxHeight);
    for (int day = 1; day <= 31; ++day)
        cmbDay->addItem(QString::number(day));
    txtYear = new QLineEdit(Frame1);
    txtYear->setObjectName(QStringLiteral("txtYear"));
    txtYear->setGeometry(FieldX + 2 * (ListWidth + 4), FirstLineY, 44, BoxHeight);
    Limit_Typed_Length(*txtYear, MaxYearTyped);

    lblCredits = new QLabel(QStringLiteral("Credits:"), Frame1);
    lblCredits->setObjectName(QStringLiteral("lblCredits"));
    lblCredits->setFont(bold);
    lblCredits->setGeometry(LabelX, SecondLineY + 2, FieldX - LabelX, 17);
    txtCredits = new QLineEdit(Frame1);
    txtCredits->setObjectName(QStringLiteral("txtCredits"));
    // The credits box is 301 - 92 - 6 = 203 pixels wide, so it ends at 295, 6 pixels short of the
    // frame's inner right edge.
    txtCredits->setGeometry(FieldX, SecondLineY, FrameWidth - FieldX - 6, BoxHeight);
    Limit_Typed_Length(*txtCredits, MaxCreditsTyped);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK sits just under the frame, right-aligned with it: x = 4 + 301 - 75 = 230, y = 57 + 2 =
    // 59.
    cmdOK->setGeometry(FrameX + FrameWidth - ButtonWidth, FrameHeight + 2, ButtonWidth,
                       ButtonHeight);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // The form's size is the window's outer size, frame and title bar included.
    resize(Twips_To_Pixels(WidthTwips), Twips_To_Pixels(HeightTwips));
    Form_Load();
}

void frmGeneralInformation::Form_Load()
{
    const GeneralInformationRecord& info = state_.GeneralInformation;
    txtYear->setText(To_QString(Trim_Blanks(info.Year)));
    // Trimming applies only to what is shown; the stored texts keep their blanks until OK writes
    // the typed ones back.
    txtCredits->setText(To_QString(Trim_Blanks(info.Credits)));
    // A month or day the lists do not hold (only a data file has one) shows no selection.
    cmbMonth->setCurrentIndex(info.Month >= 1 && info.Month <= 12 ? info.Month - 1 : -1);
    // Day d selects index d - 1. A value outside 1..31 selects -1, which shows an empty box.
    cmbDay->setCurrentIndex(info.Day >= 1 && info.Day <= 31 ? info.Day - 1 : -1);
}

void frmGeneralInformation::cmdOK_Click()
{
    GeneralInformationRecord& info = state_.GeneralInformation;
    // The year goes through Set_Year, while the credits text is stored exactly as typed.
    Set_Year(info, From_QString(txtYear->text()));
    info.Credits = From_QString(txtCredits->text());
    // Adding one undoes the mapping in Form_Load. A list with no selection (index -1) writes 0.
    info.Month = static_cast<int16_t>(cmbMonth->currentIndex() + 1);
    info.Day = static_cast<int16_t>(cmbDay->currentIndex() + 1);
    // The controls are read before the window unloads, because the typed values exist only in
    // them.
    Unload_Child_Window(*this);
}

} // namespace grv
