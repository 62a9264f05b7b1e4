// frmTradePlayer, "Trade Player": picks one player of any team of the roster
// for the roster editor to exchange with its selected row. It changes nothing
// itself and answers through DialogResult: team * 70 + slot for OK on a
// listed player, -1 for Cancel, Esc, the close box, or OK with none listed.
// Each showing builds a new dialog; show it through Show_Modal.
#pragma once

#include "model/program_state.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace grv {

class frmTradePlayer : public QDialog
{
    Q_OBJECT

  public:
    explicit frmTradePlayer(ProgramState& state, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* lblTeam = nullptr;
    QComboBox* cmbTeams = nullptr;
    QLabel* lblPlayer = nullptr;
    QListWidget* cmbPlayer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

  public slots:
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Form_Load();
    void cmbTeams_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    ProgramState& state_;
};

} // namespace grv
