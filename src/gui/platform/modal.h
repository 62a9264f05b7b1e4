// Every modal dialog is shown through Show_Modal, so that a test can let the
// dialog's handlers run and close it as a user would.
#pragma once

#include <deque>
#include <functional>

class QDialog;

namespace grv {

// Shows dialog modally and returns when it has closed.
void Show_Modal(QDialog& dialog);

// Test hook: while handlers are queued, Show_Modal shows the dialog without a
// nested event loop, runs the next handler on it (which clicks, types, or
// closes it), and closes it with its close box if the handler left it open.
struct ModalHook
{
    static std::deque<std::function<void(QDialog&)>> Handlers;
};

} // namespace grv
