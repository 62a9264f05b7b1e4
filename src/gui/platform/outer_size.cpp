#include "platform/outer_size.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace grv {
namespace {

// Watches the window until its frame is known. A window manager frames a
// window some time after it is shown and tells of it by no event of its own,
// so each event that may follow is a moment to look; a window that becomes
// active without a frame has none, and keeps the usual one's client area.
class OuterSizeFit : public QObject
{
  public:
    OuterSizeFit(QWidget& window, QSize outer, std::function<void()> fitted)
        : QObject(&window), Window(window), Outer(outer), Fitted(std::move(fitted))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &Window) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Paint:
                Fit(false);
                break;
            case QEvent::WindowActivate:
                Fit(true);
                break;
            default:
                break;
            }
        }
        return false;
    }

  private:
    void Fit(bool last)
    {
        const QWindow* handle = Window.windowHandle();
        const QMargins frame = handle == nullptr ? QMargins() : handle->frameMargins();
        if (frame.isNull()) {
            if (last)
                Stop();
            return;
        }
        Stop();
        Window.resize(Outer.shrunkBy(frame));
        if (Fitted)
            Fitted();
    }

    void Stop()
    {
        Window.removeEventFilter(this);
        deleteLater();
    }

    QWidget& Window;
    QSize Outer;
    std::function<void()> Fitted;
};

} // namespace

void Set_Outer_Size(QWidget& window, QSize outer, std::function<void()> fitted, QMargins usualFrame)
{
    window.resize(outer.shrunkBy(usualFrame));
    new OuterSizeFit(window, outer, std::move(fitted));
}

} // namespace grv
