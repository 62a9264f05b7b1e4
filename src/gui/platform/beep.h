// The system beep, the one signal some windows give instead of a message.
#pragma once

namespace grv {

void Beep();

// Test hook: while active, a beep is only counted.
struct BeepHook
{
    static void Activate();   // start counting from 0
    static void Deactivate(); // back to the real beep
    static bool Active();
    static int Count;
};

} // namespace grv
