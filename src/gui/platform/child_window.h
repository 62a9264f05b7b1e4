// The child windows of the main window's workspace: each exists once, is
// loaded on first use and only brought to the front afterwards, and closes
// with its sub-window when it unloads itself.
#pragma once

#include <QString>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace grv {

// The workspace's child window whose form is named name, or null.
QMdiSubWindow* Find_Child_Window(const QMdiArea& workspace, const QString& name);

// Shows the child window whose form is named name: an open one is brought to
// the front as it is; otherwise load() makes the form (which fills itself),
// the form's own size becomes the window's outer size, frame included, and
// the window opens cascaded from the top-left of the visible workspace.
QMdiSubWindow* Show_Child_Window(QMdiArea& workspace, const QString& name,
                                 const std::function<QWidget*()>& load);

// Closes and destroys the child window of form; a form shown on its own just closes.
void Unload_Child_Window(QWidget& form);

} // namespace grv
