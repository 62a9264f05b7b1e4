// frmChooseTeam, "Select a Team": picks one program team from a sorted list.
// Its answer goes to DialogResult: the team's index, -2 for "-- No Change --",
// -1 when it closes any other way. Show it through Show_Modal.
#pragma once

#include "model/program_state.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace grv {

class frmChooseTeam : public QDialog
{
    Q_OBJECT

  public:
    explicit frmChooseTeam(ProgramState& state, QWidget* parent = nullptr);

    QListWidget* lstTeams = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    ProgramState& state_;
};

} // namespace grv
