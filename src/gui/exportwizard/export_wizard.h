// frmExportData, "Export Data": maps program teams onto the 30 team slots of
// CurrentEdition, six division pages of five rows. Finish stores the mapping
// in every team's EditionSlot and leaves 1 in DialogResult; closing it any
// other way stores nothing and leaves -1 there. Show it through Show_Modal.
#pragma once

#include "image/export_mapping.h"
#include "model/program_state.h"
#include "model/records.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace grv {

class frmExportData : public QDialog
{
    Q_OBJECT

  public:
    static constexpr int RowCount = 5;
    static constexpr int PageCount = WizardSlotCount / RowCount;

    explicit frmExportData(ProgramState& state, QWidget* parent = nullptr);

    // Shows the current page: its division, the image's teams and the chosen ones.
    void Update_Team_List();

    QLabel* lblDivision = nullptr;
    QLabel* lblHeader = nullptr;
    std::array<QLabel*, RowCount> lblOriginalTeam{};
    std::array<QPushButton*, RowCount> cmdChangeTeam{};
    QPushButton* cmdAuto = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdFinish = nullptr;

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdAuto_Click();
    void cmdChangeTeam_Click(int row);
    void cmdFinish_Click();

    QString Chosen_Team_Text(int wizardSlot) const;

    ProgramState& state_;
    ExportMapping SlotTeam{};
    int16_t PageIndex = 0;
    std::array<QString, PageCount> DivisionName;
    bool finished_ = false;  // set by Finish just before the wizard closes
    bool needsLoad_ = false; // closed once: the next showing starts afresh
};

} // namespace grv
