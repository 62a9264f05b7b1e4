/*
 * Builds the fixed-size Weight Ratings dialog and ties its controls to the RatingScaleRecord of
 * the shown position in state_. cmbPosition_Click copies the record into the controls with their
 * signals blocked, so showing a position writes nothing; each user change to a slider or depth
 * list is then written back at once through Shown_Record, which picks the record by the current
 * position. The depth handlers keep DepthA plus DepthB at most MaxDepth by moving the other list.
 * The six common attributes sit on the left with fixed labels, the rest in a right column labelled
 * per position.
 */
#include "ratings/rating_scale_editor.h"

#include "model/tables.h"
#include "platform/button_roles.h"
#include "platform/control_array.h"
#include "platform/form_look.h"
#include "platform/text_conversion.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

namespace grv {
namespace {

// The inner size: the controls' places leave it no room to spare.
constexpr int FormWidth = 4845;
constexpr int FormHeight = 2685;

// The slider range: each weight shows as a level from 0 to 15.
constexpr int MaxLevel = 15;
constexpr int MaxDepth = DepthCount - 1; // DepthA + DepthB never exceeds it

constexpr int CommonAttributeCount = 6;
constexpr std::array<const char*, CommonAttributeCount> CommonLabels = {"RS", "RP", "MS",
                                                                        "HP", "BB", "AG"};
constexpr std::array<const char*, CommonAttributeCount> CommonTips = {
    "Running Speed", "Rushing Power", "Maximum Speed", "Hitting Power", "Body Balance", "Agility"};

constexpr int AttributeTop = 600;
constexpr int AttributeStep = 240;
constexpr int SliderWidth = 1935;
constexpr int SliderHeight = 255;
constexpr int SliderInset = 6; // pixels

void Place(QWidget& widget, int left, int top)
{
    Set_Left_Twips(widget, left);
    Set_Top_Twips(widget, top);
}

// A combo box at its place and width, as tall as its font needs.
void Place_List(QComboBox& list, int left, int top, int width)
{
    list.resize(Twips_To_Pixels(width), list.sizeHint().height());
    Place(list, left, top);
}

QLabel* Place_Label(QLabel& label, int left, int top)
{
    // Sized to its text before placing, so the label is exactly as wide as what it shows.
    label.adjustSize();
    Place(label, left, top);
    return &label;
}

} // namespace

// A tool window whose title bar has only a close box, with a fixed-size frame on Windows.
frmWeightRatings::frmWeightRatings(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state)
{
    setObjectName(QStringLiteral("frmWeightRatings"));
    setWindowTitle(QStringLiteral("Weight Ratings"));
    Apply_Form_Font(*this);
    // The dialog cannot be resized, so no layout step follows and every control keeps the place
    // set here.
    setFixedSize(Twips_To_Pixels(FormWidth), Twips_To_Pixels(FormHeight));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The frame spans the full width and stops at 2205 twips, above the OK button placed at 2280.
    Frame1->setGeometry(0, 0, Twips_To_Pixels(FormWidth), Twips_To_Pixels(2205));

    QFont bold = font();
    bold.setBold(true);
    QFont underlined = font();
    underlined.setUnderline(true);

    Label1 = new QLabel(QStringLiteral("Position:"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(bold);
    Place_Label(*Label1, 120, 280);

    cmbPosition = new QComboBox(Frame1);
    cmbPosition->setObjectName(QStringLiteral("cmbPosition"));
    for (int p = 0; p < PositionCount; ++p)
        cmbPosition->addItem(To_QString(Position_Name(p)));
    Place_List(*cmbPosition, 1080, 240, 855);

    Label2 = new QLabel(QStringLiteral("Depth:"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(bold);
    Place_Label(*Label2, 2040, 280);

    cmbDepthA = new QComboBox(Frame1);
    cmbDepthA->setObjectName(QStringLiteral("cmbDepthA"));
    // The index, not the text, is what gets stored, so index 0 (shown as 1) stands for DepthA 0.
    for (int a = 0; a <= MaxDepth; ++a)
        cmbDepthA->addItem(QString::number(a + 1)); // starters: DepthA + 1
    Place_List(*cmbDepthA, 2760, 240, 495);

    Label3 = new QLabel(QStringLiteral("-"), Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Place_Label(*Label3, 3360, 285);

    cmbDepthB = new QComboBox(Frame1);
    cmbDepthB->setObjectName(QStringLiteral("cmbDepthB"));
    for (int b = 0; b <= MaxDepth; ++b)
        cmbDepthB->addItem(QString::number(b));
    Place_List(*cmbDepthB, 3600, 240, 495);

    lblAtt = Make_Control_Array<QLabel, AttributeCount>(Frame1, "lblAtt");
    sliWeight = Make_Control_Array<QSlider, AttributeCount>(
        Frame1, "sliWeight",
        [](QWidget* owner, std::size_t) { return new QSlider(Qt::Horizontal, owner); });
    for (int k = 0; k < AttributeCount; ++k) {
        const bool common = k < CommonAttributeCount;
        // Right-column rows restart at 0: k = 7 is row 1, top 600 + 240 = 840 twips at left 2280,
        // level with common row 1 (k = 1) at left 120.
        const int row = common ? k : k - CommonAttributeCount;
        const int top = AttributeTop + row * AttributeStep;
        QLabel& label = *lblAtt[static_cast<std::size_t>(k)];
        label.setFont(underlined);
        // Only the common labels have fixed text; the others get theirs from the position in
        // cmbPosition_Click.
        if (common) {
            label.setText(QString::fromLatin1(CommonLabels[static_cast<std::size_t>(k)]));
            label.setToolTip(QString::fromLatin1(CommonTips[static_cast<std::size_t>(k)]));
        }
        if (common)
            label.adjustSize();
        else // room up to the slider for whichever label the position gives it
            label.resize(Twips_To_Pixels(480), label.sizeHint().height());
        Place(label, common ? 120 : 2280, top);

        QSlider& slider = *sliWeight[static_cast<std::size_t>(k)];
        // Single and page steps of 1 make each key press move exactly one level.
        slider.setRange(0, MaxLevel);
        slider.setSingleStep(1);
        slider.setPageStep(1);
        slider.setTickPosition(QSlider::TicksBelow);
        slider.setTickInterval(1);
        // The common controls draw a slider's channel a little inside its
        // place, so that the label just left of it stays clear.
        slider.setGeometry(Twips_To_Pixels(common ? 360 : 2760) + SliderInset, Twips_To_Pixels(top),
                           Twips_To_Pixels(SliderWidth) - 2 * SliderInset,
                           Twips_To_Pixels(SliderHeight));
        // k is captured by value, so each slider writes its own weight.
        connect(&slider, &QSlider::valueChanged, this, [this, k] { sliWeight_Change(k); });
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Twips_To_Pixels(3600), Twips_To_Pixels(2280), Twips_To_Pixels(1215),
                       Twips_To_Pixels(375));
    // OK is neither default nor cancel button; the close box still closes.
    Set_Button_Roles(*this, nullptr, nullptr);

    // The user's choices only; showing a position sets the lists by code.
    connect(cmbPosition, &QComboBox::activated, this, [this] { cmbPosition_Click(); });
    connect(cmbDepthA, &QComboBox::activated, this, [this] { cmbDepthA_Click(); });
    connect(cmbDepthB, &QComboBox::activated, this, [this] { cmbDepthB_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // Called last, once every list and slider exists, so each opening shows position 0.
    Form_Load();
}

void frmWeightRatings::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Centre_On_Screen(*this);
}

void frmWeightRatings::Form_Load()
{
    {
        const QSignalBlocker blocker(cmbPosition);
        // Silent, so that showing the position runs only once, through the call below.
        cmbPosition->setCurrentIndex(0);
    }
    cmbPosition_Click();
}

RatingScaleRecord& frmWeightRatings::Shown_Record()
{
    // currentIndex is -1 when nothing is chosen; the clamp maps it to 0, so the record index is
    // always in range.
    const int p = std::clamp(cmbPosition->currentIndex(), 0, PositionCount - 1);
    return state_.RatingScale[static_cast<std::size_t>(p)];
}

// Shows the chosen position and changes nothing: a stored value the controls
// cannot show appears as the nearest one they can, and stays as stored.
void frmWeightRatings::cmbPosition_Click()
{
    const int p = std::clamp(cmbPosition->currentIndex(), 0, PositionCount - 1);
    const RatingScaleRecord& record = Shown_Record();
    for (int k = 0; k < AttributeCount; ++k) {
        QSlider& slider = *sliWeight[static_cast<std::size_t>(k)];
        // With the slider silent, setting a clamped value does not reach sliWeight_Change: a
        // stored 20 shows as 15 and stays 20.
        const QSignalBlocker blocker(slider);
        slider.setValue(std::clamp<int>(record.Weight[static_cast<std::size_t>(k)], 0, MaxLevel));
    }
    for (int j = 0; j < AttributeCount - CommonAttributeCount; ++j) {
        const std::size_t k = static_cast<std::size_t>(CommonAttributeCount + j);
        // AttributeLabel's last argument 0 gives the caption and 1 the tooltip; j counts the
        // position's own attributes from 0.
        const std::string_view caption = AttributeLabel(p, j, 0);
        lblAtt[k]->setText(To_QString(caption));
        lblAtt[k]->setToolTip(To_QString(AttributeLabel(p, j, 1)));
        // An empty caption hides the row's slider while its label shows nothing.
        sliWeight[k]->setVisible(!caption.empty());
    }
    {
        const QSignalBlocker blocker(cmbDepthA);
        // Stored depths outside 0..MaxDepth show clamped and stay as stored until the user picks a
        // depth.
        cmbDepthA->setCurrentIndex(std::clamp<int>(record.DepthA, 0, MaxDepth));
    }
    {
        const QSignalBlocker blocker(cmbDepthB);
        cmbDepthB->setCurrentIndex(std::clamp<int>(record.DepthB, 0, MaxDepth));
    }
}

// The list the user touched keeps its choice; the other gives way, and its
// new value is stored through its own rule.
void frmWeightRatings::cmbDepthA_Click()
{
    const int a = cmbDepthA->currentIndex();
    const int b = cmbDepthB->currentIndex();
    // When the sum exceeds MaxDepth, B drops to MaxDepth - a, so the sum becomes exactly MaxDepth
    // and the nested cmbDepthB_Click finds nothing to correct and does not call back. If MaxDepth
    // were 4, picking a = 3 with b = 2 sets b to 1.
    if (a + b > MaxDepth) {
        {
            const QSignalBlocker blocker(cmbDepthB);
            cmbDepthB->setCurrentIndex(MaxDepth - a);
        }
        // Stores the new B through its own handler, before A is stored below.
        cmbDepthB_Click();
    }
    // Stored after any correction of B; the list index is at most MaxDepth, so the narrowing keeps
    // it.
    Shown_Record().DepthA = static_cast<int16_t>(a);
}

void frmWeightRatings::cmbDepthB_Click()
{
    const int a = cmbDepthA->currentIndex();
    const int b = cmbDepthB->currentIndex();
    // Mirror of cmbDepthA_Click: here A gives way, dropping to MaxDepth - b.
    if (a + b > MaxDepth) {
        {
            const QSignalBlocker blocker(cmbDepthA);
            cmbDepthA->setCurrentIndex(MaxDepth - b);
        }
        cmbDepthA_Click();
    }
    Shown_Record().DepthB = static_cast<int16_t>(b);
}

void frmWeightRatings::sliWeight_Change(int k)
{
    // The slider's range 0..15 fits int16_t, so the narrowing keeps the value.
    Shown_Record().Weight[static_cast<std::size_t>(k)] =
        static_cast<int16_t>(sliWeight[static_cast<std::size_t>(k)]->value());
}

void frmWeightRatings::cmdOK_Click()
{
    accept();
}

} // namespace grv
