// frmWeightRatings, "Weight Ratings": the modal editor of the rating scale,
// one position at a time: the eleven attribute weights on sliders and the
// numbers of starters and backups. Every change goes straight into
// RatingScale; there is nothing to cancel. Every opening starts at QB.
// Show it through Show_Modal.
#pragma once

#include "model/program_state.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
class QSlider;

namespace grv {

class frmWeightRatings : public QDialog
{
    Q_OBJECT

  public:
    explicit frmWeightRatings(ProgramState& state, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cmbPosition = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cmbDepthA = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* cmbDepthB = nullptr;
    std::array<QLabel*, AttributeCount> lblAtt{};
    std::array<QSlider*, AttributeCount> sliWeight{};
    QPushButton* cmdOK = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Form_Load();
    void cmbPosition_Click();
    void cmbDepthA_Click();
    void cmbDepthB_Click();
    void sliWeight_Change(int k);
    void cmdOK_Click();

    RatingScaleRecord& Shown_Record();

    ProgramState& state_;
};

} // namespace grv
