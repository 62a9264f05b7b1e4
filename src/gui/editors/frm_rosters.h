// frmRosters, "Rosters": the roster editor, a child window of the main
// window. It shows the seven players of one position of one team as rows and
// writes the rows back into Teams on a change of team or position, before a
// move, and on OK (also Esc); the close box drops what was typed since.
// Loading it (the constructor) saves team 0's QB rows once, as the program
// always has. Show it in the main window's workspace with Show_Child_Window;
// its size is the window's outer size of WidthTwips x HeightTwips.
#pragma once

#include "model/program_state.h"
#include "model/records.h"

#include <QRgb>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grv {

class UpDown;

class frmRosters : public QWidget
{
    Q_OBJECT

  public:
    static constexpr int WidthTwips = 8190;
    static constexpr int HeightTwips = 3960;
    static constexpr int RowCount = DepthCount;
    static constexpr int AttBoxCount = DepthCount * AttributeCount;

    explicit frmRosters(ProgramState& state, QWidget* parent = nullptr);

    // The highest row whose option button is selected; 0 when none is.
    int16_t Selected_Radio() const;
    // Fills the rows from Teams(CurrentTeam) at the position selected in
    // cmbPosition; what was typed and not saved is replaced.
    void Update_Player_Display();
    // The background of the row's number, name and attribute boxes.
    void Highlight(int16_t row, QRgb colour);
    // Enables the attribute boxes of the rows whose two names are filled in;
    // a box so enabled without a level takes the lowest one.
    void Validate();
    // Writes the rows into Teams(CurrentTeam) at CurrentPosition.
    void Save_Information();

    // Form-level state: the team shown, and the position the rows were last
    // displayed for, which Save_Information writes into.
    int16_t Current_Team() const { return CurrentTeam; }
    int16_t Current_Position() const { return CurrentPosition; }

    QGroupBox* Frame1 = nullptr;
    QLabel* lblTeam = nullptr;
    QComboBox* cmbTeams = nullptr;
    QLabel* lblPosition = nullptr;
    QComboBox* cmbPosition = nullptr;
    QLabel* lblNumber = nullptr;
    QLabel* lblFirstName = nullptr;
    QLabel* lblLastName = nullptr;
    std::array<QLabel*, AttributeCount> lblAtt{};
    std::array<QRadioButton*, RowCount> radPlayer{};
    std::array<QLineEdit*, RowCount> txtNumber{};
    std::array<QLineEdit*, RowCount> txtFirstName{};
    std::array<QLineEdit*, RowCount> txtLastName{};
    std::array<QComboBox*, AttBoxCount> cmbAtt{}; // row * 11 + j holds Att(j) of the row
    UpDown* UpDown1 = nullptr;
    QPushButton* cmdDetails = nullptr; // the face chooser
    QPushButton* cmdTrade = nullptr;   // the trade dialog
    QPushButton* cmdOK = nullptr;

  private:
    void Build_Controls();
    void Form_Load();
    void cmbTeams_Click();
    void cmbPosition_Click();
    void Row_GotFocus(int row);
    void Row_LostFocus(int row);
    void cmbAtt_LostFocus(int k);
    void UpDown1_DownClick();
    void UpDown1_UpClick();
    void cmdDetails_Click();
    void cmdTrade_Click();
    void cmdOK_Click();

    bool Team_Valid() const;
    bool Holds_Player(int row) const;
    // The level a box stands for: the item selected, or the item its typed
    // text names exactly; -1 for none.
    int Box_Level(int k) const;
    // What Save_Information stores for a box.
    int16_t Saved_Level(int k) const;
    void Show_Level(int k, int level); // by code: no typed text, no kept level
    void Apply_Typed_Text(int k);      // the typed-text rule
    void Move_Selected(int direction);

    ProgramState& state_;
    int16_t CurrentTeam = -1;
    int16_t CurrentPosition = -1;
    // A box the user typed into since its level was last set.
    std::array<bool, AttBoxCount> Typed{};
    // A stored level beyond -1..15 (only a data file holds one): shown as no
    // item, and written back as it was unless the user edits the box.
    std::array<std::optional<int16_t>, AttBoxCount> Kept{};
};

} // namespace grv
