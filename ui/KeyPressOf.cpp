// Qt names a letter key by the letter the layout gives it, so a key reads as what it types.
#include "ui/KeyPressOf.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace zelvor {
namespace {

constexpr std::array<std::pair<int, NamedKey>, 8> NamedKeys{{
    {Qt::Key_Left, NamedKey::Left},
    {Qt::Key_Up, NamedKey::Up},
    {Qt::Key_Right, NamedKey::Right},
    {Qt::Key_Down, NamedKey::Down},
    {Qt::Key_Space, NamedKey::Space},
    {Qt::Key_Return, NamedKey::Enter},
    {Qt::Key_Enter, NamedKey::Enter},
    {Qt::Key_Escape, NamedKey::Escape},
}};

}  // namespace

KeyPress KeyPressOf(const QKeyEvent& event) {
    KeyPress press;
    const int key = event.key();
    for (const auto& [qtKey, named] : NamedKeys)
        if (qtKey == key) press.named = named;
    // The event's text is empty or a control character with Ctrl, and varies with Alt.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) press.character = static_cast<char32_t>(key);
    press.alt = event.modifiers().testFlag(Qt::AltModifier);
    press.control = event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    return press;
}

}  // namespace zelvor
