/*
 * Exercises the weight-ratings dialog, which edits State.RatingScale one position at a time.
 * cmbPosition picks the position, eleven sliders show its weights, and cmbDepthA and cmbDepthB
 * show its depths. Showing a position only reads the stored values; moving a slider or choosing a
 * depth writes at once, so closing has nothing left to save. Each test fills State before Open()
 * and reads back both the controls and the stored values. The last test runs the dialog modally
 * through ModalHook, whose queued handlers act on it once it is shown.
 */
#include "ratings/rating_scale_editor.h"

#include "gui/ratings/ratings_test_support.h"
#include "platform/modal.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <memory>

namespace grv {
namespace {

using namespace grv::testing;

// Indexes shared by cmbPosition and RatingScale.
constexpr int QB = 0, RB = 1, OL = 4, K = 8;

class RatingScaleEditorTest : public PlatformTest
{
  protected:
    frmWeightRatings& Open()
    {
        Dialog = std::make_unique<frmWeightRatings>(State);
        Dialog->show();
        return *Dialog;
    }
    // Looks a control up by object name and dereferences it, so it can only be used after Open().
    QComboBox& List(const char* name) const { return *Dialog->findChild<QComboBox*>(name); }
    QSlider& Slider(int k) const
    {
        // Sliders and labels carry their attribute index, 0 to 10, in parentheses in their object
        // names.
        return *Dialog->findChild<QSlider*>(QStringLiteral("sliWeight(%1)").arg(k));
    }
    QLabel& Label(int k) const
    {
        return *Dialog->findChild<QLabel*>(QStringLiteral("lblAtt(%1)").arg(k));
    }
    std::vector<int> Slider_Values() const
    {
        std::vector<int> values;
        for (int k = 0; k < AttributeCount; ++k)
            values.push_back(Slider(k).value());
        return values;
    }
    // Indexes 6 and up are the position's own attributes; 0 to 5 are common to all positions.
    std::vector<QString> Own_Labels() const
    {
        std::vector<QString> labels;
        for (int k = 6; k < AttributeCount; ++k)
            labels.push_back(Label(k).text());
        return labels;
    }
    std::vector<bool> Own_Sliders_Shown() const
    {
        std::vector<bool> shown;
        for (int k = 6; k < AttributeCount; ++k)
            shown.push_back(Slider(k).isVisible());
        return shown;
    }
    // The texts the two depth lists show.
    std::pair<QString, QString> Depths() const
    {
        return {List("cmbDepthA").currentText(), List("cmbDepthB").currentText()};
    }
    void Store_Depths(int position, int16_t a, int16_t b)
    {
        // Writes the raw stored depths with no check, so a test can start from any pair, even one
        // the lists cannot show.
        State.RatingScale[position].DepthA = a;
        State.RatingScale[position].DepthB = b;
    }
    std::pair<int, int> Stored_Depths(int position) const
    {
        return {State.RatingScale[position].DepthA, State.RatingScale[position].DepthB};
    }

    // Default-constructed, so every weight and depth starts at zero. The first test relies on
    // this.
    ProgramState State;
    std::unique_ptr<frmWeightRatings> Dialog;
};

TEST_F(RatingScaleEditorTest, OpensAtQuarterbackWithTheStoredScale)
{
    Open();
    EXPECT_EQ(Dialog->windowTitle(), "Weight Ratings");
    EXPECT_EQ(List("cmbPosition").currentText(), "QB");
    EXPECT_EQ(List("cmbPosition").count(), 10);
    EXPECT_EQ(List("cmbPosition").itemText(9), "P");
    // DepthA lists 1 to 7, one more than the stored value. DepthB lists 0 to 6, exactly as stored.
    EXPECT_EQ(List("cmbDepthA").itemText(0), "1");
    EXPECT_EQ(List("cmbDepthA").itemText(6), "7");
    EXPECT_EQ(List("cmbDepthB").itemText(0), "0");
    EXPECT_EQ(List("cmbDepthB").itemText(6), "6");

    // An all-zero scale: every slider at 0, one starter and no backups.
    EXPECT_EQ(Slider_Values(), std::vector<int>(11, 0));
    EXPECT_EQ(Depths(), std::make_pair(QString("1"), QString("0")));

    const char* common[] = {"RS", "RP", "MS", "HP", "BB", "AG"};
    const char* tips[] = {"Running Speed", "Rushing Power", "Maximum Speed",
                          "Hitting Power", "Body Balance",  "Agility"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Label(k).text(), common[k]);
        EXPECT_EQ(Label(k).toolTip(), tips[k]);
        EXPECT_TRUE(Label(k).font().underline());
        EXPECT_TRUE(Slider(k).isVisible());
    }
    EXPECT_EQ(Own_Labels(), (std::vector<QString>{"PS", "PC", "PA", "AR", "CO"}));
    EXPECT_EQ(Label(6).toolTip(), "Passing Speed");
    EXPECT_EQ(Own_Sliders_Shown(), std::vector<bool>(5, true));
    for (int k = 0; k < AttributeCount; ++k) {
        EXPECT_EQ(Slider(k).minimum(), 0);
        EXPECT_EQ(Slider(k).maximum(), 15);
    }
}

TEST_F(RatingScaleEditorTest, IsAFixedToolWindowWithItsControlsInside)
{
    Open();
    // A tool window with no minimize or maximize button. Equal minimum and maximum sizes keep it
    // from being resized.
    EXPECT_TRUE(Dialog->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(Dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(Dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Dialog->minimumSize(), Dialog->maximumSize());
    auto* ok = Dialog->findChild<QPushButton*>("cmdOK");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->geometry(), QRect(Twips_To_Pixels(3600), Twips_To_Pixels(2280),
                                    Twips_To_Pixels(1215), Twips_To_Pixels(375)));
    // Its channel drawn a little inside its place, as the common controls draw it.
    EXPECT_EQ(Slider(10).geometry(), QRect(Twips_To_Pixels(2760), Twips_To_Pixels(1560),
                                           Twips_To_Pixels(1935), Twips_To_Pixels(255))
                                         .adjusted(6, 0, -6, 0));
    // Every control can be seen whole.
    auto* frame = Dialog->findChild<QGroupBox*>("Frame1");
    EXPECT_TRUE(Dialog->rect().contains(ok->geometry()));
    EXPECT_TRUE(Dialog->rect().contains(frame->geometry()));
    // Only the frame's direct children are checked, each against the frame's own rectangle.
    for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(frame->rect().contains(control->geometry()))
            << control->objectName().toStdString();
}

TEST_F(RatingScaleEditorTest, ShowingAPositionWritesNothing)
{
    // Stored QB depths (0, 6) show as 1 and 6, because only DepthA is offset by one.
    Store_Depths(QB, 0, 6);
    Store_Depths(RB, 3, 1);
    for (int k = 0; k < AttributeCount; ++k)
        State.RatingScale[RB].Weight[k] = static_cast<int16_t>(15 - k);
    // A copy taken before opening. Any write made merely by showing QB or RB would make the final
    // comparison fail.
    const RatingScaleArray stored = State.RatingScale;

    Open();
    EXPECT_EQ(Depths(), std::make_pair(QString("1"), QString("6")));
    Choose(List("cmbPosition"), RB);
    EXPECT_EQ(Depths(), std::make_pair(QString("4"), QString("1")));
    EXPECT_EQ(Slider_Values(), (std::vector<int>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5}));
    // RB has two attributes of its own, so the other three labels are blank.
    EXPECT_EQ(Own_Labels(), (std::vector<QString>{"BC", "RE", "", "", ""}));
    EXPECT_EQ(State.RatingScale, stored);
}

TEST_F(RatingScaleEditorTest, DepthListsKeepAtMostSixBesideTheFirstStarter)
{
    struct Case
    {
        const char* What;
        int16_t StoredA, StoredB;
        const char* List;
        int Chosen;
        const char* ShownA;
        const char* ShownB;
        int StoredAfterA, StoredAfterB;
    };
    // The list just chosen keeps its value, and the other list is cut to six minus it. Choosing 6
    // backups leaves stored DepthA at 0, and choosing DepthA 4 cuts DepthB from 6 to 2. A pair
    // whose sum is already six or less is left as it is.
    const Case cases[] = {
        {"6 backups with 3 starters: the starters give way", 2, 0, "cmbDepthB", 6, "1", "6", 0, 6},
        {"5 starters with 6 backups: the backups give way", 0, 6, "cmbDepthA", 4, "5", "2", 4, 2},
        {"3 starters with 2 backups: nothing gives way", 0, 2, "cmbDepthA", 2, "3", "2", 2, 2},
        {"7 starters: no backups are left", 1, 3, "cmbDepthA", 6, "7", "0", 6, 0},
        {"backups only where they fit", 3, 1, "cmbDepthB", 3, "4", "3", 3, 3},
    };
    // Each case reopens the dialog on freshly stored values. RB stays at (5, 1) to show that only
    // the open position is written.
    for (const Case& c : cases) {
        Store_Depths(QB, c.StoredA, c.StoredB);
        Store_Depths(RB, 5, 1);
        Open();
        Choose(List(c.List), c.Chosen);
        EXPECT_EQ(Depths(), std::make_pair(QString(c.ShownA), QString(c.ShownB))) << c.What;
        EXPECT_EQ(Stored_Depths(QB), std::make_pair(c.StoredAfterA, c.StoredAfterB)) << c.What;
        EXPECT_EQ(Stored_Depths(RB), std::make_pair(5, 1)) << c.What << ": another position";
    }
}

TEST_F(RatingScaleEditorTest, OffensiveLineHidesTheRightHandSlidersAndKeepsTheirWeights)
{
    // OL's own attributes get weights 1 to 5, so the test can show that hiding their sliders
    // leaves these weights untouched.
    for (int k = 6; k < AttributeCount; ++k)
        State.RatingScale[OL].Weight[k] = static_cast<int16_t>(k - 5);
    Open();
    Choose(List("cmbPosition"), OL);
    EXPECT_EQ(Own_Sliders_Shown(), std::vector<bool>(5, false));
    EXPECT_EQ(Own_Labels(), std::vector<QString>(5, QString()));
    EXPECT_EQ(Label(6).toolTip(), QString());
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(Slider(k).isVisible()) << k;
    for (int k = 6; k < AttributeCount; ++k)
        EXPECT_EQ(State.RatingScale[OL].Weight[k], k - 5) << k;

    // The kicker has three attributes of its own, so sliders 6 to 8 reappear while 9 and 10 stay
    // hidden.
    Choose(List("cmbPosition"), K);
    EXPECT_EQ(Own_Sliders_Shown(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(Own_Labels(), (std::vector<QString>{"KP", "KA", "AB", "", ""}));
    EXPECT_EQ(Label(7).toolTip(), "Kicking Accuracy");
}

TEST_F(RatingScaleEditorTest, MovingASliderStoresItsWeightAtOnce)
{
    // From 4, the Right key steps one to 5 and End jumps to the maximum of 15. Each keystroke
    // writes immediately.
    State.RatingScale[K].Weight[7] = 4;
    Open();
    Choose(List("cmbPosition"), K);
    QSlider& slider = Slider(7);
    slider.setFocus();
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(State.RatingScale[K].Weight[7], 5);
    QTest::keyClick(&slider, Qt::Key_End);
    EXPECT_EQ(State.RatingScale[K].Weight[7], 15);
    // Only the weight of the position being shown changes.
    EXPECT_EQ(State.RatingScale[QB].Weight[7], 0);

    // Closing with the close box undoes nothing.
    Dialog->close();
    // Nothing is held back for a later save, so closing leaves the 15 in place.
    EXPECT_EQ(State.RatingScale[K].Weight[7], 15);
}

TEST_F(RatingScaleEditorTest, StoredValuesTheControlsCannotShowStayUntilTheUserMovesThem)
{
    // These stored values lie outside what the controls can show: weights of 20 and -3 against a 0
    // to 15 range, QB depths whose sum passes six, and RB depths beyond both lists.
    State.RatingScale[QB].Weight[0] = 20;
    State.RatingScale[QB].Weight[1] = -3;
    Store_Depths(QB, 5, 4);
    Store_Depths(RB, 9, -2);
    Open();
    // The sliders clamp the shown values to 15 and 0, while the stored weights stay unchanged.
    EXPECT_EQ(Slider(0).value(), 15);
    EXPECT_EQ(Slider(1).value(), 0);
    // QB's (5, 4) shows as 6 and 4 even though 5 + 4 is more than six. The rule applies only when
    // the user makes a choice.
    EXPECT_EQ(Depths(), std::make_pair(QString("6"), QString("4")));
    Choose(List("cmbPosition"), RB);
    // RB's (9, -2) is shown clamped to the ends of the lists, 7 and 0.
    EXPECT_EQ(Depths(), std::make_pair(QString("7"), QString("0")));
    Choose(List("cmbPosition"), QB);
    EXPECT_EQ(State.RatingScale[QB].Weight[0], 20);
    EXPECT_EQ(State.RatingScale[QB].Weight[1], -3);
    EXPECT_EQ(Stored_Depths(QB), std::make_pair(5, 4));
    EXPECT_EQ(Stored_Depths(RB), std::make_pair(9, -2));

    // The user's choice applies the rule to what the lists show.
    Choose(List("cmbDepthB"), 3);
    // Choosing 3 backups cuts DepthA, shown as 6 and stored as 5, to 3. Both values are then
    // stored as the lists show them.
    EXPECT_EQ(Depths(), std::make_pair(QString("4"), QString("3")));
    EXPECT_EQ(Stored_Depths(QB), std::make_pair(3, 3));
    Slider(1).setFocus();
    // Right moves the slider up from its shown 0, not from the stored -3, so 1 is stored.
    // Weight[0] keeps its 20 because its slider never moved.
    QTest::keyClick(&Slider(1), Qt::Key_Right);
    EXPECT_EQ(State.RatingScale[QB].Weight[1], 1);
    EXPECT_EQ(State.RatingScale[QB].Weight[0], 20);
}

TEST_F(RatingScaleEditorTest, EveryOpeningStartsAtQuarterback)
{
    Open();
    Choose(List("cmbPosition"), K);
    Dialog->findChild<QPushButton*>("cmdOK")->click();
    // OK hides the dialog, even with a position other than QB chosen.
    EXPECT_FALSE(Dialog->isVisible());

    State.RatingScale[QB].Weight[3] = 9;
    frmWeightRatings again(State);
    // The handler runs once the modal dialog is shown. It checks the fresh dialog and then closes
    // it with OK; afterwards the queue is found empty.
    ModalHook::Handlers.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QComboBox*>("cmbPosition")->currentText(), "QB");
        EXPECT_EQ(dialog.findChild<QSlider*>("sliWeight(3)")->value(), 9);
        dialog.findChild<QPushButton*>("cmdOK")->click();
    });
    Show_Modal(again);
    EXPECT_TRUE(ModalHook::Handlers.empty());
    EXPECT_FALSE(again.isVisible());
}

} // namespace
} // namespace grv
