/*
 * Drives the face chooser dialog through Qt Test and checks four things: its layout, which
 * pictures fill its 91 boxes for each skin-colour set, the face number it leaves in
 * ProgramState::DialogResult for each way of closing it, and the picture cache. FaceAnswerTest
 * shows the dialog through Show_Modal and does all of its clicking and closing inside a ModalHook
 * handler that receives the shown dialog. The cases follow one numbering. White faces 0..90 name
 * boxes 0..90, and black faces 128..218 name boxes 0..90 of the black set. Box k shows picture k+1
 * in the white set and picture k+85 in the black set.
 */
#include "editors/frm_choose_face.h"

#include "dialogs_test_support.h"
#include "platform/face_pictures.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <set>

namespace grv::dialogs_test {
namespace {

class FaceChooserTest : public DialogsTest
{
};

TEST_F(FaceChooserTest, LooksAsDesigned)
{
    ProgramState state;
    frmChooseFace chooser(state);
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Customize Player"));
    EXPECT_DOUBLE_EQ(chooser.font().pointSizeF(), 8.25);
    EXPECT_EQ(chooser.minimumSize(), chooser.maximumSize()) << "a fixed border";
    EXPECT_FALSE(chooser.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(chooser.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Find<QGroupBox>(chooser, "fraSkinColor")->title(), QStringLiteral("Skin Color"));
    EXPECT_EQ(Find<QGroupBox>(chooser, "fraFace")->title(), QStringLiteral("Face"));
    EXPECT_EQ(Find<QRadioButton>(chooser, "radBlack")->text(), QStringLiteral("Black"));
    EXPECT_EQ(Find<QRadioButton>(chooser, "radWhite")->text(), QStringLiteral("White"));
    EXPECT_TRUE(Find<QPushButton>(chooser, "cmdOK")->isDefault());

    // Black above White; OK above Cancel under the preview, which lies below the frame.
    EXPECT_LT(chooser.radBlack->y(), chooser.radWhite->y());
    EXPECT_GT(chooser.imgRealFace->y(), chooser.fraSkinColor->geometry().bottom());
    EXPECT_GT(chooser.cmdOK->y(), chooser.imgRealFace->geometry().bottom());
    EXPECT_GT(chooser.cmdCancel->y(), chooser.cmdOK->geometry().bottom());
    // The sizes are compared after Twips_To_Pixels, so the expected pixel values follow whatever
    // scale that conversion applies.
    EXPECT_EQ(chooser.imgRealFace->size(), QSize(Twips_To_Pixels(1095), Twips_To_Pixels(1095)));

    // 91 boxes of 540 twips, 600 apart, in 13 columns and 7 rows.
    const QPoint origin = chooser.picFace[0]->pos();
    // Box k lies in column k % 13 and row k / 13. Box 27, for example, is at column 1, row 2, so
    // it sits 1 and 2 steps of 600 twips from box 0.
    for (int k = 0; k < FaceBoxCount; ++k) {
        auto* box = Find<QLabel>(chooser, "picFace", k);
        ASSERT_EQ(box, chooser.picFace[k]);
        EXPECT_EQ(box->size(), QSize(Twips_To_Pixels(540), Twips_To_Pixels(540))) << k;
        EXPECT_EQ(box->pos(), origin + QPoint(k % 13, k / 13) * Twips_To_Pixels(600)) << k;
        // Each 540-twip box leaves a 32 x 32 drawing area, the size the picture test below
        // requires of every face picture.
        EXPECT_EQ(box->contentsRect().size(), QSize(32, 32)) << k;
    }
    // The regular expression counts every child label whose name begins with picFace, so an extra
    // box beyond FaceBoxCount would fail here.
    EXPECT_EQ(chooser.findChildren<QLabel*>(QRegularExpression("^picFace")).size(), FaceBoxCount);
}

// The white set fills boxes 0..83 with pictures 1..84, and the black set fills boxes 0..84 with
// pictures 85..169. Every other box must be hidden, and Picture_Of_Box must report 0 for it.
TEST_F(FaceChooserTest, EachSetFillsItsBoxesAndHidesTheRest)
{
    ProgramState state;
    // A start of 0 is a white face, so the white set is the one shown first.
    state.DialogResult = 0;
    frmChooseFace chooser(state);
    // Children of a hidden window report isVisible() false, so the dialog must be shown before
    // visibility can tell filled boxes from empty ones.
    chooser.show();
    // check(first, count) expects box k below count to show picture first + k. For example,
    // check(85, 85) wants picture 95 in box 10 and boxes 85..90 hidden with Picture_Of_Box 0.
    auto check = [&](int first, int count) {
        for (int k = 0; k < FaceBoxCount; ++k) {
            const bool shown = k < count;
            EXPECT_EQ(chooser.picFace[k]->isVisible(), shown) << k;
            EXPECT_EQ(chooser.Picture_Of_Box(k), shown ? first + k : 0) << k;
            if (shown) {
                // Both sides are compared as RGB32 images, so only the pixel contents of the
                // label's pixmap and the cached picture must agree.
                EXPECT_EQ(chooser.picFace[k]->pixmap().toImage(),
                          Face_Picture(first + k).convertToFormat(QImage::Format_RGB32))
                    << k;
            }
        }
    };
    check(1, 84);
    QTest::mouseClick(chooser.radBlack, Qt::LeftButton);
    EXPECT_TRUE(chooser.radBlack->isChecked());
    check(85, 85);
    QTest::mouseClick(chooser.radWhite, Qt::LeftButton);
    EXPECT_TRUE(chooser.radWhite->isChecked());
    check(1, 84);
}

// One showing of the chooser through Show_Modal, as the roster editor shows it.
struct FaceCase
{
    const char* Label;
    int Start;
    std::function<void(frmChooseFace&)> Act; // what the user does before closing
    const char* Close;                       // "OK", "Enter", "Cancel", "Esc", "box"
    bool Black;                              // the option selected when it closes
    int Preview;                             // the picture the preview shows then
    // The DialogResult expected once Show_Modal returns: the start kept, the face number of the
    // last box clicked, or -1 for Cancel and Esc.
    int Answer;
};

// Lets gtest name a failing case by its label instead of dumping the struct's bytes.
void PrintTo(const FaceCase& c, std::ostream* os)
{
    *os << c.Label;
}

// Fails the case at once if the box is hidden, since a click on a hidden box would test nothing.
void Click_Box(frmChooseFace& chooser, int k)
{
    ASSERT_TRUE(chooser.picFace[k]->isVisible()) << k;
    QTest::mouseClick(chooser.picFace[k], Qt::LeftButton);
}

void Choose_Set(frmChooseFace& chooser, bool black)
{
    QTest::mouseClick(black ? chooser.radBlack : chooser.radWhite, Qt::LeftButton);
}

class FaceAnswerTest : public DialogsTest, public ::testing::WithParamInterface<FaceCase>
{
};

TEST_P(FaceAnswerTest, AnswersThroughDialogResult)
{
    const FaceCase& c = GetParam();
    ProgramState state;
    state.DialogResult = c.Start;
    bool ran = false;
    // The handler gets the dialog that Show_Modal shows. The user's actions, the checks on the
    // open dialog and the closing step all happen inside it, before the state is read below.
    ModalHook::Handlers.push_back([&](QDialog& dialog) {
        auto& chooser = static_cast<frmChooseFace&>(dialog);
        ran = true;
        if (c.Act)
            c.Act(chooser);
        // The option shows the last set chosen or, with no action, the set the start falls in: 128
        // and above is black, and anything else, negatives included, is white.
        EXPECT_EQ(chooser.radBlack->isChecked(), c.Black);
        EXPECT_EQ(chooser.radWhite->isChecked(), !c.Black);
        EXPECT_EQ(chooser.Preview_Picture(), c.Preview);
        EXPECT_EQ(chooser.imgRealFace->pixmap().isNull(), c.Preview == 0);
        const std::string close = c.Close;
        // Any Close value other than the four named ones, "box" in the table, closes the dialog as
        // its close box would.
        if (close == "OK")
            Click(chooser, "cmdOK");
        else if (close == "Cancel")
            Click(chooser, "cmdCancel");
        else if (close == "Enter")
            QTest::keyClick(&chooser, Qt::Key_Return);
        else if (close == "Esc")
            QTest::keyClick(&chooser, Qt::Key_Escape);
        else
            chooser.close();
        EXPECT_FALSE(chooser.isVisible());
    });
    frmChooseFace chooser(state);
    Show_Modal(chooser);
    // Without this flag, a handler that never ran would leave every expectation inside it
    // unchecked and the case passing.
    EXPECT_TRUE(ran);
    EXPECT_EQ(state.DialogResult, c.Answer);
}

// An empty function: the `if (c.Act)` test skips it, so these cases close the dialog untouched.
const auto Nothing = std::function<void(frmChooseFace&)>();

// Traced numbers: for White5, face 5 selects box 5 and previews picture 6. For Black130, the black
// box is 130 - 128 = 2 and the picture is 85 + 2 = 87. NoBoxThenClick starts at 300, which has no
// box but selects black, and box 0 then gives 128 with picture 85. A start with no box previews
// nothing and is returned unchanged unless a box is clicked.
INSTANTIATE_TEST_SUITE_P(
    Cases, FaceAnswerTest,
    ::testing::Values(
        FaceCase{"White5", 5, Nothing, "OK", false, 6, 5},
        FaceCase{"Black130", 130, Nothing, "OK", true, 87, 130},
        FaceCase{"Box10Black", 130, [](frmChooseFace& f) { Click_Box(f, 10); }, "OK", true, 95,
                 138},
        FaceCase{"Box10White", 5, [](frmChooseFace& f) { Click_Box(f, 10); }, "OK", false, 11, 10},
        FaceCase{"SwitchingKeepsTheFace", 130, [](frmChooseFace& f) { Choose_Set(f, false); }, "OK",
                 false, 87, 130},
        FaceCase{"SwitchThenClick", 5,
                 [](frmChooseFace& f) {
                     // Box 3 of the white set is overridden: after switching to black, box 84
                     // gives face 128 + 84 = 212 and picture 85 + 84 = 169.
                     Click_Box(f, 3);
                     Choose_Set(f, true);
                     Click_Box(f, 84);
                 },
                 "OK", true, 169, 212},
        FaceCase{"LastClickCounts", 5,
                 [](frmChooseFace& f) {
                     // Only the second click counts: box 83 answers 83 and previews picture 84.
                     Click_Box(f, 40);
                     Click_Box(f, 83);
                 },
                 "OK", false, 84, 83},
        FaceCase{"Enter", 0, [](frmChooseFace& f) { Click_Box(f, 12); }, "Enter", false, 13, 12},
        FaceCase{"Cancel", 5, [](frmChooseFace& f) { Click_Box(f, 10); }, "Cancel", false, 11, -1},
        FaceCase{"Esc", 130, [](frmChooseFace& f) { Click_Box(f, 1); }, "Esc", true, 86, -1},
        FaceCase{"CloseBoxActsAsOK", 130, [](frmChooseFace& f) { Click_Box(f, 2); }, "box", true,
                 87, 130},
        FaceCase{"CloseBoxKeepsTheStart", 42, Nothing, "box", false, 43, 42},
        // Boxes that exist but hold no picture.
        FaceCase{"White84", 84, Nothing, "OK", false, 0, 84},
        FaceCase{"White90", 90, Nothing, "box", false, 0, 90},
        FaceCase{"Black213", 213, Nothing, "OK", true, 0, 213},
        FaceCase{"Black218", 218, Nothing, "OK", true, 0, 218},
        // Faces that name no box.
        FaceCase{"White91", 91, Nothing, "OK", false, 0, 91},
        FaceCase{"White127", 127, Nothing, "box", false, 0, 127},
        FaceCase{"Negative", -7, Nothing, "OK", false, 0, -7},
        FaceCase{"Black219", 219, Nothing, "OK", true, 0, 219},
        FaceCase{"Black32767", 32767, Nothing, "OK", true, 0, 32767},
        FaceCase{"NoBoxThenClick", 300, [](frmChooseFace& f) { Click_Box(f, 0); }, "OK", true, 85,
                 128},
        FaceCase{"NoBoxCancel", 100, Nothing, "Cancel", false, 0, -1}),
    [](const auto& info) { return std::string(info.param.Label); });

// Neither a right click nor a left press released off the box may change DialogResult or move the
// preview from picture 6, the one face 5 selects.
TEST_F(FaceChooserTest, OnlyALeftClickOnTheBoxChoosesIt)
{
    ProgramState state;
    state.DialogResult = 5;
    frmChooseFace chooser(state);
    chooser.show();
    QTest::mouseClick(chooser.picFace[7], Qt::RightButton);
    EXPECT_EQ(state.DialogResult, 5);
    // Pressed on the box, released beside it.
    QTest::mousePress(chooser.picFace[7], Qt::LeftButton);
    // The release point (-5, -5) lies outside the box's rectangle, so the press and release do not
    // make a click on it.
    QTest::mouseRelease(chooser.picFace[7], Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    EXPECT_EQ(state.DialogResult, 5);
    EXPECT_EQ(chooser.Preview_Picture(), 6);
}

// Checks the shared picture cache: the size of each picture, that it is stored once and drawn the
// same every time, the two skin colours, and that no two faces are alike.
TEST(FacePictures, AreDrawnOnceTheSameAndAllLookDifferent)
{
    std::vector<QImage> pictures;
    for (int n = 1; n <= FacePictureCount; ++n) {
        const QImage& picture = Face_Picture(n);
        ASSERT_EQ(picture.size(), QSize(32, 32)) << n;
        // Equal addresses show that Face_Picture returns a reference into storage filled once
        // rather than a new image per call.
        EXPECT_EQ(&picture, &Face_Picture(n)) << "drawn once";
        EXPECT_EQ(picture, Draw_Face_Picture(n)) << "the same every time " << n;
        pictures.push_back(picture);
    }
    // Numbers 0, 170 and -1 give a null image, which the chooser's boxes without a picture rely
    // on.
    EXPECT_TRUE(Face_Picture(0).isNull());
    EXPECT_TRUE(Face_Picture(170).isNull());
    EXPECT_TRUE(Face_Picture(-1).isNull());

    // Two skin colours: the cheek of every face of a set has its set's colour.
    const QRgb white = pictures[0].pixel(11, 19);
    // Indexes 0 and 84 hold pictures 1 and 85, the first face of each set. (11, 19) is the cheek
    // pixel the comment above names.
    const QRgb black = pictures[84].pixel(11, 19);
    EXPECT_NE(white, black);
    for (int n = 1; n <= FacePictureCount; ++n)
        EXPECT_EQ(pictures[n - 1].pixel(11, 19), n <= 84 ? white : black) << n;

    // No two faces alike: every pair differs in a good number of pixels.
    for (int a = 0; a < FacePictureCount; ++a)
        for (int b = a + 1; b < FacePictureCount; ++b) {
            // Every pair of pictures is compared over all 1024 pixels, and at least 12 must
            // differ. With n pictures that is n(n-1)/2 comparisons of whole images.
            int differing = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    differing += pictures[a].pixel(x, y) != pictures[b].pixel(x, y);
            EXPECT_GE(differing, 12) << "pictures " << a + 1 << " and " << b + 1;
        }
}

} // namespace
} // namespace grv::dialogs_test
