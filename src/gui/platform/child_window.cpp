#include "platform/child_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace grv {

QMdiSubWindow* Find_Child_Window(const QMdiArea& workspace, const QString& name)
{
    for (QMdiSubWindow* window : workspace.subWindowList())
        if (window->widget() != nullptr && window->widget()->objectName() == name)
            return window;
    return nullptr;
}

QMdiSubWindow* Show_Child_Window(QMdiArea& workspace, const QString& name,
                                 const std::function<QWidget*()>& load)
{
    QMdiSubWindow* window = Find_Child_Window(workspace, name);
    if (window == nullptr) {
        QWidget* form = load();
        const QSize designed = form->size();
        window = workspace.addSubWindow(form);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(designed);
    }
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    workspace.setActiveSubWindow(window);
    window->raise();
    return window;
}

void Unload_Child_Window(QWidget& form)
{
    // Closing the form alone would leave its sub-window behind, empty.
    if (auto* window = qobject_cast<QMdiSubWindow*>(form.parentWidget()))
        window->close();
    else
        form.close();
}

} // namespace grv
