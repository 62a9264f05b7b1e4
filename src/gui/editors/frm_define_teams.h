// frmDefineTeams, "Define Teams": adds teams to the roster and changes the
// four texts of a team, one team per Apply. "-- New Team --" (always first)
// adds a team at the end of Teams; any other entry edits that team. The
// dialog loads from Teams when it is built: build one for each showing, and
// show it through Show_Modal.
#pragma once

#include "model/program_state.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grv {

class frmDefineTeams : public QDialog
{
    Q_OBJECT

  public:
    static constexpr int WidthTwips = 4590;
    static constexpr int HeightTwips = 2850;
    static constexpr int AbbreviationLength = 4; // typed characters

    // Centred on owner when shown.
    explicit frmDefineTeams(ProgramState& state, QWidget* owner = nullptr);

    // The index in Teams of the team being edited; -1 for a new team.
    int16_t Selected_Team() const { return SelectedTeam; }

    QGroupBox* Frame1 = nullptr;
    QLabel* lblTeam = nullptr;
    QComboBox* cmbTeams = nullptr;
    QLabel* lblCity = nullptr;
    QLineEdit* txtCity = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblAbbreviation = nullptr;
    QLineEdit* txtAbbreviation = nullptr;
    QLabel* lblSchedule = nullptr;
    QLineEdit* txtSchedule = nullptr;
    QPushButton* cmdApply = nullptr; // the default button (Enter)
    QPushButton* cmdOK = nullptr;    // closes, as Esc does

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Form_Load();
    void cmbTeams_Click();
    void cmdApply_Click();
    void cmdOK_Click();
    void Empty_Boxes();

    ProgramState& state_;
    int16_t SelectedTeam = -1;
};

} // namespace grv
