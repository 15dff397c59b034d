// Key translation: letters and digits keep their character codes, as on the original platform.
#include "ui/VirtualKey.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace zelvor {

namespace {

// Return and the keypad's Enter share code 13, so callers cannot tell them apart.
constexpr std::array<std::pair<int, std::uint16_t>, 16> NamedKeys{{
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Delete, 46},
}};

}  // namespace

std::uint16_t VirtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    // Qt numbers these keys by their upper-case ASCII codes, so the value passes through
    // unchanged: A gives 65, shifted or not, and 0 gives 48.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<std::uint16_t>(key);
    for (const auto& [qtKey, code] : NamedKeys)
        if (qtKey == key) return code;
    return 0;
}

QChar AcceleratorLetter(const QKeyEvent& event) {
    // Shift and Alt pass this test. Qt reports a letter key by its capital, so a small s and
    // Shift+S both return S.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return {};
    if (event.key() < Qt::Key_A || event.key() > Qt::Key_Z) return {};
    return QChar(event.key());
}

}  // namespace zelvor
