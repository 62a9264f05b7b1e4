/*
 * Sounds the application beep through QApplication unless the hook is active; then each beep only
 * increments Count, which Activate resets to zero.
 */
#include "platform/beep.h"

#include <QApplication>

namespace grv {

int BeepHook::Count = 0;

namespace {
bool HookActive = false;
}

void BeepHook::Activate()
{
    HookActive = true;
    Count = 0;
}

void BeepHook::Deactivate()
{
    // Count keeps its last value, so it can still be read after deactivation.
    HookActive = false;
}

bool BeepHook::Active()
{
    return HookActive;
}

void Beep()
{
    if (HookActive) {
        ++BeepHook::Count;
        return;
    }
    QApplication::beep();
}

} // namespace grv
