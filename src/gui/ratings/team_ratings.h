// frmTeamRatings, "Team Ratings": a child window of the main window with one
// row per team, its overall rating and its ten position ratings under the
// rating scale, each position's best value in bold red. "Settings..." opens
// the rating-scale editor and recomputes the list when it closes.
#pragma once

#include "model/program_state.h"

#include <QWidget>

class QGroupBox;
class QPushButton;
class QResizeEvent;

namespace grv {

class ListView;

class frmTeamRatings : public QWidget
{
    Q_OBJECT

  public:
    // Loads the window: the list is filled once, sorted by "Team" ascending.
    explicit frmTeamRatings(ProgramState& state, QWidget* parent = nullptr);

    // Rebuilds every row and the highlight from the roster and the rating scale.
    void Update_lsvTeams();

    // Fills the list again as the window's load does, for a roster that has
    // replaced the one shown.
    void Refill();

    QGroupBox* Frame1 = nullptr;
    ListView* lsvTeams = nullptr;
    QPushButton* cmdSettings = nullptr;
    QPushButton* cmdOK = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Form_Load();
    void Form_Resize();
    void cmdSettings_Click();
    void cmdOK_Click();
    void lsvTeams_ColumnClick(int column);

    ProgramState& state_;
};

} // namespace grv
