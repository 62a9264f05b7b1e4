// A list box of the platform's single-selection kind: once an entry is
// selected the user cannot remove the selection, only move it (Ctrl+click or
// Ctrl+Space on the selected entry and clicks beside the entries change nothing).
#pragma once

#include <QListWidget>

namespace grv {

class ListBox : public QListWidget
{
  public:
    explicit ListBox(QWidget* parent = nullptr);

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

} // namespace grv
