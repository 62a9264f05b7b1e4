#include "platform/modal.h"

#include <QDialog>
#include <QPointer>

namespace grv {

std::deque<std::function<void(QDialog&)>> ModalHook::Handlers;

void Show_Modal(QDialog& dialog)
{
    if (ModalHook::Handlers.empty()) {
        dialog.exec();
        return;
    }
    // Taken before it runs, so that a dialog the handler opens gets the next one.
    const std::function<void(QDialog&)> handler = std::move(ModalHook::Handlers.front());
    ModalHook::Handlers.pop_front();

    QPointer<QDialog> guard(&dialog);
    const bool wasShowModal = dialog.testAttribute(Qt::WA_ShowModal);
    dialog.setAttribute(Qt::WA_ShowModal, true);
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    handler(dialog);
    // Left open: the close box, which goes through closeEvent and reject().
    if (guard && dialog.isVisible())
        dialog.close();
    if (guard)
        dialog.setAttribute(Qt::WA_ShowModal, wasShowModal);
}

} // namespace grv
