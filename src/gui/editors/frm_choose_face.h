// frmChooseFace, "Customize Player": picks a player's face from one of the two
// picture sets, chosen by the skin-colour option, with a large preview. It
// starts from the face in DialogResult and answers there: the face last
// clicked (or the starting face) for OK and the close box, -1 for Cancel and
// Esc. Each showing builds a new dialog; show it through Show_Modal.
#pragma once

#include "model/program_state.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace grv {

constexpr int FaceBoxCount = 91; // 13 columns, 7 rows

class frmChooseFace : public QDialog
{
    Q_OBJECT

  public:
    explicit frmChooseFace(ProgramState& state, QWidget* parent = nullptr);

    // The picture number of imlGRVNES that box k shows, 0 for none.
    int Picture_Of_Box(int k) const;
    // The picture number the preview shows, 0 for none.
    int Preview_Picture() const { return PreviewPicture; }

    QGroupBox* fraSkinColor = nullptr;
    QRadioButton* radBlack = nullptr;
    QRadioButton* radWhite = nullptr;
    QLabel* imgRealFace = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QGroupBox* fraFace = nullptr;
    std::array<QLabel*, FaceBoxCount> picFace{};

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Form_Load();
    void radWhite_Click();
    void radBlack_Click();
    void picFace_Click(int k);
    void cmdOK_Click();
    void cmdCancel_Click();

    void Show_Set(int firstPicture, int count);
    void Show_Preview(int picture);

    ProgramState& state_;
    std::array<int, FaceBoxCount> BoxPicture{};
    int PreviewPicture = 0;
    bool ClosingByBox = false;
};

} // namespace grv
