// frmPlayerRatings, "Player Ratings": a child window of the main window that
// lists every player with a first name at the position chosen in
// cmbPosition, across all teams: number, name and team, the player rating
// under the rating scale and the shown value of each attribute the position uses.
#pragma once

#include "model/program_state.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QResizeEvent;

namespace grv {

class ListView;

class frmPlayerRatings : public QWidget
{
    Q_OBJECT

  public:
    // Loads the window showing the quarterbacks, sorted by "#" ascending.
    explicit frmPlayerRatings(ProgramState& state, QWidget* parent = nullptr);

    // Rebuilds the list and its position headers for the chosen position.
    void Redraw_Form();

    // Fills the list again as the window's load does (the quarterbacks), for
    // a roster that has replaced the one shown.
    void Refill();

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cmbPosition = nullptr;
    ListView* lsvPlayers = nullptr;
    QPushButton* cmdOK = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Form_Load();
    void Form_Resize();
    void cmbPosition_Click();
    void cmdOK_Click();
    void lsvPlayers_ColumnClick(int column);

    ProgramState& state_;
};

} // namespace grv
