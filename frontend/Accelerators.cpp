// Accelerator letters read from the button captions, so a caption and its key never disagree.
#include "frontend/Accelerators.h"

#include "frontend/Texts.h"

namespace zelvor {
namespace {

constexpr char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace

std::optional<char> AcceleratorOf(std::string_view caption) {
    const std::size_t marker = caption.find('&');
    if (marker == std::string_view::npos || marker + 1 >= caption.size()) return std::nullopt;
    return Upper(caption[marker + 1]);
}

std::optional<Button> ButtonForLetter(char letter) {
    const char wanted = Upper(letter);
    for (int i = 0; i < ButtonCount; ++i)
        if (AcceleratorOf(Texts::Buttons[static_cast<std::size_t>(i)].caption) == wanted)
            return static_cast<Button>(i);
    return std::nullopt;
}

}  // namespace zelvor
