// Faces are chosen by name among those installed, so a missing one falls to the next choice
// rather than to whatever the font mapper picks.
#include "win/Fonts.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "win/Scale.h"

namespace zelvor {
namespace {

// "MS Sans Serif" ships with every Windows; its outline successor stands in where it is gone.
constexpr std::initializer_list<const char*> SansFaces{"MS Sans Serif", "Microsoft Sans Serif"};
// The title's face is rare; the others are brush scripts of the same weight.
constexpr std::initializer_list<const char*> ScriptFaces{"Mercurius Script MT Bold",
                                                         "Script MT Bold", "Segoe Script"};

std::array<HFONT, TextStyles.size()> fonts{};
HFONT underlinedDialog = nullptr;

int CALLBACK NoteFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool IsInstalled(const char* face) {
    LOGFONTA wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(screen, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The first installed face; the font mapper's nearest to the first one when none is.
const char* ChooseFace(Typeface face) {
    const std::initializer_list<const char*> faces =
        face == Typeface::Sans ? SansFaces : ScriptFaces;
    for (const char* name : faces)
        if (IsInstalled(name)) return name;
    return *faces.begin();
}

HFONT MakeFont(const TextStyle& style, bool underlined) {
    LOGFONTA font{};
    // Negative: the character height, without the internal leading.
    font.lfHeight = -style.pixels * ScaleFactor();
    font.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = underlined ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(font.lfFaceName, ChooseFace(style.face), LF_FACESIZE - 1);
    return CreateFontIndirectA(&font);
}

}  // namespace

void MakeFonts() {
    for (HFONT& font : fonts)
        if (font != nullptr) DeleteObject(font);
    if (underlinedDialog != nullptr) DeleteObject(underlinedDialog);
    for (std::size_t i = 0; i < fonts.size(); ++i)
        fonts[i] = MakeFont(TextStyles[i], false);
    underlinedDialog = MakeFont(StyleOf(TextRole::Dialog), true);
}

HFONT FontOf(TextRole role) {
    return fonts[static_cast<std::size_t>(role)];
}

HFONT UnderlinedDialogFont() {
    return underlinedDialog;
}

}  // namespace zelvor
