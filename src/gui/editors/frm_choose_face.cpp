#include "editors/frm_choose_face.h"

#include "platform/button_roles.h"
#include "platform/control_array.h"
#include "platform/face_pictures.h"
#include "platform/form_look.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace grv {
namespace {

// Places in pixels. The picture boxes keep their 540 twips and their pitch of
// 600; the client area is what they need.
constexpr int ClientWidth = 634;
constexpr int ClientHeight = 306;
constexpr int LeftX = 8;
constexpr int LeftWidth = 82;
constexpr int FaceFrameX = 96;
constexpr int FaceFrameY = 4;
constexpr int FaceFrameWidth = 532;
constexpr int FaceFrameHeight = 298;
constexpr int GridX = 8; // inside the frame
constexpr int GridY = 17;
constexpr int BoxPitch = 40; // 600 twips
constexpr int BoxSize = 36;  // 540 twips
constexpr int BoxBorder = 2; // the sunken edge leaves the 32 pixels of a picture
constexpr int Columns = 13;
constexpr int PreviewSize = 73; // 1095 twips

constexpr int FirstBlackFace = 128;

// A picture box: it shows a picture at its top left and tells of a click.
class PictureBox : public QLabel
{
  public:
    explicit PictureBox(QWidget* parent) : QLabel(parent)
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(BoxBorder);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    std::function<void()> Clicked;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A click is a press and a release of the left button over the box.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            Clicked)
            Clicked();
        QLabel::mouseReleaseEvent(event);
    }
};

} // namespace

frmChooseFace::frmChooseFace(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      state_(state)
{
    setObjectName(QStringLiteral("frmChooseFace"));
    setWindowTitle(QStringLiteral("Customize Player"));
    Apply_Form_Font(*this);
    setFixedSize(ClientWidth, ClientHeight);

    fraSkinColor = new QGroupBox(QStringLiteral("Skin Color"), this);
    fraSkinColor->setObjectName(QStringLiteral("fraSkinColor"));
    fraSkinColor->setGeometry(LeftX, FaceFrameY, LeftWidth, 58);
    radBlack = new QRadioButton(QStringLiteral("Black"), fraSkinColor);
    radBlack->setObjectName(QStringLiteral("radBlack"));
    radBlack->setGeometry(8, 17, LeftWidth - 12, 18);
    radWhite = new QRadioButton(QStringLiteral("White"), fraSkinColor);
    radWhite->setObjectName(QStringLiteral("radWhite"));
    radWhite->setGeometry(8, 36, LeftWidth - 12, 18);

    imgRealFace = new QLabel(this);
    imgRealFace->setObjectName(QStringLiteral("imgRealFace"));
    imgRealFace->setFrameStyle(QFrame::Box | QFrame::Plain);
    imgRealFace->setLineWidth(1);
    imgRealFace->setGeometry(LeftX + (LeftWidth - PreviewSize) / 2, 70, PreviewSize, PreviewSize);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(LeftX, 154, LeftWidth, 25);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(LeftX, 184, LeftWidth, 25);
    Set_Button_Roles(*this, cmdOK, cmdCancel);

    fraFace = new QGroupBox(QStringLiteral("Face"), this);
    fraFace->setObjectName(QStringLiteral("fraFace"));
    fraFace->setGeometry(FaceFrameX, FaceFrameY, FaceFrameWidth, FaceFrameHeight);
    picFace = Make_Control_Array<QLabel, FaceBoxCount>(
        fraFace, "picFace", [this](QWidget* owner, std::size_t k) {
            auto* box = new PictureBox(owner);
            const int index = static_cast<int>(k);
            box->setGeometry(GridX + (index % Columns) * BoxPitch,
                             GridY + (index / Columns) * BoxPitch, BoxSize, BoxSize);
            box->Clicked = [this, index] { picFace_Click(index); };
            return box;
        });

    connect(radWhite, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            radWhite_Click();
    });
    connect(radBlack, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            radBlack_Click();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    Form_Load();
}

int frmChooseFace::Picture_Of_Box(int k) const
{
    return k >= 0 && k < FaceBoxCount ? BoxPicture[k] : 0;
}

void frmChooseFace::Form_Load()
{
    // Selecting the option runs its handler, as it does for the user; the
    // signals stay blocked so that it runs exactly once.
    const int start = state_.DialogResult;
    const bool white = start < FirstBlackFace;
    {
        const QSignalBlocker blockWhite(radWhite);
        const QSignalBlocker blockBlack(radBlack);
        (white ? radWhite : radBlack)->setChecked(true);
    }
    if (white)
        radWhite_Click();
    else
        radBlack_Click();
    // A face that names no box (91 .. 127, 219 and above, negative) shows no
    // preview and stays as it is until a picture is clicked.
    Show_Preview(Picture_Of_Box(white ? start : start - FirstBlackFace));
}

void frmChooseFace::Show_Set(int firstPicture, int count)
{
    for (int k = 0; k < FaceBoxCount; ++k) {
        const bool shown = k < count;
        BoxPicture[k] = shown ? firstPicture + k : 0;
        picFace[k]->setPixmap(shown ? QPixmap::fromImage(Face_Picture(BoxPicture[k])) : QPixmap());
        picFace[k]->setVisible(shown);
    }
}

void frmChooseFace::radWhite_Click()
{
    Show_Set(1, WhiteFaceCount);
}

void frmChooseFace::radBlack_Click()
{
    Show_Set(WhiteFaceCount + 1, BlackFaceCount);
}

void frmChooseFace::Show_Preview(int picture)
{
    PreviewPicture = picture;
    const QImage& image = Face_Picture(picture);
    if (image.isNull()) {
        imgRealFace->clear();
        return;
    }
    // Stretched to fit, each pixel of the picture a block of the preview.
    imgRealFace->setPixmap(QPixmap::fromImage(image.scaled(
        imgRealFace->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void frmChooseFace::picFace_Click(int k)
{
    Show_Preview(BoxPicture[k]);
    state_.DialogResult = k + (radBlack->isChecked() ? FirstBlackFace : 0);
}

void frmChooseFace::cmdOK_Click()
{
    accept(); // DialogResult holds the face last clicked, or the starting face
}

void frmChooseFace::cmdCancel_Click()
{
    reject();
}

void frmChooseFace::reject()
{
    // Cancel and Esc answer -1; the close box, which comes through closeEvent, acts as OK.
    if (!ClosingByBox)
        state_.DialogResult = -1;
    QDialog::reject();
}

void frmChooseFace::closeEvent(QCloseEvent* event)
{
    ClosingByBox = true;
    QDialog::closeEvent(event);
    ClosingByBox = false;
}

void frmChooseFace::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Centre_On_Screen(*this);
}

} // namespace grv
