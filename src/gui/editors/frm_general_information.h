// frmGeneralInformation, "General Information": the child window that edits
// the roster's date (month, day, year) and credits line. It reads the fields
// once, when it loads, and writes them only on OK, which unloads it; closing
// it any other way drops what was typed. Show it in the main window's
// workspace with Show_Child_Window.
#pragma once

#include "model/program_state.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grv {

class frmGeneralInformation : public QWidget
{
    Q_OBJECT

  public:
    // The outer size of the child window, frame and title bar included.
    static constexpr int WidthTwips = 4755;
    static constexpr int HeightTwips = 1650;

    explicit frmGeneralInformation(ProgramState& state, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* lblRosterDate = nullptr;
    QComboBox* cmbMonth = nullptr;
    QComboBox* cmbDay = nullptr;
    QLineEdit* txtYear = nullptr;
    QLabel* lblCredits = nullptr;
    QLineEdit* txtCredits = nullptr;
    QPushButton* cmdOK = nullptr;

  private:
    void Form_Load();
    void cmdOK_Click();

    ProgramState& state_;
};

} // namespace grv
