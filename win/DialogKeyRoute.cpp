// A message filter hook sees the messages of every dialog loop, the system's message boxes'
// included, before the dialog manager does: Enter and Space, which the behaviour leaves, stay
// the focused button's.
#include "win/DialogKeyRoute.h"

#include "frontend/Behaviour.h"
#include "win/KeyPressOf.h"

namespace zelvor {
namespace {

// The hook has no place for data of its own; the game has one window, and one thread.
Behaviour* Routed = nullptr;

int CommandOf(Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return IDOK;
        case Answer::Yes:
            return IDYES;
        case Answer::No:
            return IDNO;
        case Answer::Cancel:
            return IDCANCEL;
    }
    return IDCANCEL;
}

bool IsKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_CHAR ||
           message == WM_SYSCHAR;
}

KeyPress PressOf(const MSG& message) {
    const bool alt = message.message == WM_SYSKEYDOWN || message.message == WM_SYSCHAR;
    KeyPress press = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN
                         ? KeyPress{.named = NamedKeyOf(message.wParam), .alt = alt}
                         : Typed(message.wParam, alt);
    press.control = GetKeyState(VK_CONTROL) < 0;
    return press;
}

}  // namespace

DialogKeyRoute::DialogKeyRoute(Behaviour& behaviour)
    : hook_(SetWindowsHookExA(WH_MSGFILTER, Filter, nullptr, GetCurrentThreadId())) {
    Routed = &behaviour;
}

DialogKeyRoute::~DialogKeyRoute() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    Routed = nullptr;
}

LRESULT CALLBACK DialogKeyRoute::Filter(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code != MSGF_DIALOGBOX || Routed == nullptr || !IsKeyMessage(message->message))
        return CallNextHookEx(nullptr, code, wParam, lParam);
    const KeyResult result = Routed->key(PressOf(*message));
    if (!result.taken) return CallNextHookEx(nullptr, code, wParam, lParam);
    if (result.answer)
        SendMessageA(GetAncestor(message->hwnd, GA_ROOT), WM_COMMAND, CommandOf(*result.answer), 0);
    return TRUE;
}

}  // namespace zelvor
