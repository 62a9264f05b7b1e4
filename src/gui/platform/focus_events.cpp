/*
 * Installs an event filter on the control that turns its focus-in and focus-out events into calls
 * of two handlers. The filter lets the widget handle each focus event itself, then calls the
 * matching handler and stops the event so the widget does not get it twice. Focus changes caused
 * by a pop-up or by window activation pass through untouched and call no handler.
 */
#include "platform/focus_events.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace grv {
namespace {

class FocusFilter : public QObject
{
  public:
    // The control becomes the filter's parent, so the filter is deleted along with the control.
    FocusFilter(QWidget& control, std::function<void()> gotFocus, std::function<void()> lostFocus)
        : QObject(&control), GotFocus(std::move(gotFocus)), LostFocus(std::move(lostFocus))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // These reasons move no focus between controls of the program, so the control receives
        // such events normally and no handler runs.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        // Let the control take or leave the focus first, as the platform's events follow it.
        watched->event(event);
        const auto& handler = event->type() == QEvent::FocusIn ? GotFocus : LostFocus;
        if (handler)
            handler();
        // The event is stopped here because the control has already processed it above.
        return true;
    }

  private:
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
};

} // namespace

void On_Focus_Events(QWidget& control, std::function<void()> gotFocus,
                     std::function<void()> lostFocus)
{
    control.installEventFilter(new FocusFilter(control, std::move(gotFocus), std::move(lostFocus)));
}

} // namespace grv
