#include "platform/button_roles.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace grv {
namespace {

bool Is_Enter(const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return enter && (key.modifiers() == Qt::NoModifier ||
                     (key.key() == Qt::Key_Enter && key.modifiers() == Qt::KeypadModifier));
}

class ButtonRoles : public QObject
{
  public:
    ButtonRoles(QDialog& dialog, QPushButton* cancelButton)
        : QObject(&dialog), Dialog(&dialog), Cancel(cancelButton)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == Dialog) {
            // Reached the dialog: no control took the key. Enter is left to
            // QDialog, which presses the default button when there is one.
            if (!key.matches(QKeySequence::Cancel))
                return false;
            if (Cancel && Cancel->isVisible() && Cancel->isEnabled())
                Cancel->click();
            return true; // never QDialog's own reject()
        }
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || !Is_Enter(key))
            return false;
        if (button->isEnabled())
            button->click();
        return true;
    }

  private:
    QPointer<QDialog> Dialog;
    QPointer<QPushButton> Cancel;
};

} // namespace

void Set_Button_Roles(QDialog& dialog, QPushButton* defaultButton, QPushButton* cancelButton)
{
    auto* roles = new ButtonRoles(dialog, cancelButton);
    dialog.installEventFilter(roles);
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        // Without autoDefault no button becomes the default by being first or
        // by having had the focus once.
        button->setAutoDefault(false);
        button->setDefault(button == defaultButton);
        button->installEventFilter(roles);
    }
}

} // namespace grv
