/*
 * Filters Qt's selection commands so that the single selection can move but can never be cleared.
 */
#include "platform/list_box.h"

namespace grv {

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const
{
    const auto command = QListWidget::selectionCommand(index, event);
    // A click beside the entries gives an invalid index, and Ctrl on the selected entry gives
    // Deselect or Toggle.
    if (!index.isValid() ||
        (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::NoUpdate;
    return command;
}

} // namespace grv
