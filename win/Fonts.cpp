// Faces are chosen by name among those installed, so a missing one falls to the next choice
// rather than to whatever the font mapper picks.
#include "win/Fonts.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>

namespace zelvor {
namespace {

// "MS Sans Serif" ships with every Windows; its outline successor stands in where it is gone.
constexpr std::initializer_list<const char*> SansFaces{"MS Sans Serif", "Microsoft Sans Serif"};
// The title's face is rare; the others are brush scripts of the same weight.
constexpr std::initializer_list<const char*> ScriptFaces{"Mercurius Script MT Bold",
                                                         "Script MT Bold", "Segoe Script"};

struct FontLook {
    std::initializer_list<const char*> faces;
    // Character height in pixels, without the internal leading.
    int pixels;
    bool bold;
    bool underlined;
};

// In the order of FontName.
constexpr std::array<FontLook, FontCount> Looks{{
    {SansFaces, 12, false, false},
    {SansFaces, 12, true, false},
    {ScriptFaces, 21, true, false},
    {ScriptFaces, 15, true, false},
    {SansFaces, 11, false, false},
    {SansFaces, 9, true, false},
    {SansFaces, 11, false, true},
}};

std::array<HFONT, FontCount> fonts{};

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
const char* ChooseFace(std::initializer_list<const char*> faces) {
    for (const char* face : faces)
        if (IsInstalled(face)) return face;
    return *faces.begin();
}

HFONT MakeFont(const FontLook& look) {
    LOGFONTA font{};
    font.lfHeight = -look.pixels;
    font.lfWeight = look.bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = look.underlined ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(font.lfFaceName, ChooseFace(look.faces), LF_FACESIZE - 1);
    return CreateFontIndirectA(&font);
}

}  // namespace

void MakeFonts() {
    for (std::size_t i = 0; i < fonts.size(); ++i)
        fonts[i] = MakeFont(Looks[i]);
}

HFONT FontOf(FontName name) {
    return fonts[static_cast<std::size_t>(name)];
}

}  // namespace zelvor
