#include "platform/child_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace grv {
namespace {

// The platform's multiple-document window cascades its new children: each a
// title bar's height down and right of the last one opened, and back at the
// top-left when it would not lie wholly in the visible workspace there. Qt's
// own placement may put a window partly outside, where the user cannot reach
// its buttons.
QPoint Cascade_Position(const QMdiArea& workspace, const QMdiSubWindow& window)
{
    QStyleOptionTitleBar options;
    options.initFrom(&window);
    const int step = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &options, &window);
    const QRect visible = workspace.viewport()->rect();

    const QList<QMdiSubWindow*> open = workspace.subWindowList(QMdiArea::CreationOrder);
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        const QMdiSubWindow* previous = *it;
        // A minimized or maximized window lies where it was not opened.
        if (previous == &window || !previous->isVisible() || previous->isMinimized() ||
            previous->isMaximized())
            continue;
        const QPoint next = previous->pos() + QPoint(step, step);
        if (visible.contains(QRect(next, window.size())))
            return next;
        break;
    }
    return visible.topLeft();
}

} // namespace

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
        // Placed once, when it opens; brought to the front later, it stays
        // wherever it is.
        window->move(Cascade_Position(workspace, *window));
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
