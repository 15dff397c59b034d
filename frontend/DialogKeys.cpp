// Dialog answers by key, read from the same captions the buttons show.
#include "frontend/DialogKeys.h"

#include "frontend/Accelerators.h"
#include "frontend/Texts.h"

namespace zelvor {

// Reduces a key press to an upper-case letter, then matches it with the letter marked in the open
// dialog's captions, with Esc as a second way to answer.
std::optional<char> LetterOf(const KeyPress& press) {
    if (press.control) return std::nullopt;
    const char32_t c = press.character;
    // Only the 26 unaccented letters pass, so narrowing to char loses nothing: 'q' gives 'Q', 'é'
    // gives none.
    if (c >= U'a' && c <= U'z') return static_cast<char>(c - U'a' + U'A');
    if (c >= U'A' && c <= U'Z') return static_cast<char>(c);
    return std::nullopt;
}

std::optional<Answer> DialogAnswer(Dialog which, const KeyPress& press) {
    const std::optional<char> letter = LetterOf(press);
    const bool escape = press.named == NamedKey::Escape;
    switch (which) {
        case Dialog::Help:
            // The letter is tested first because two empty optionals compare equal: without that,
            // a digit key would match a caption with no mark.
            if (escape || (letter && letter == AcceleratorOf(Texts::CancelCaption)))
                return Answer::Cancel;
            break;
        case Dialog::ExitQuestion:
            if (letter && letter == AcceleratorOf(Texts::YesCaption)) return Answer::Yes;
            if (escape || (letter && letter == AcceleratorOf(Texts::NoCaption))) return Answer::No;
            break;
        case Dialog::GameOver:
            if (escape) return Answer::Ok;
            break;
        case Dialog::None:
            break;
    }
    return std::nullopt;
}

}  // namespace zelvor
