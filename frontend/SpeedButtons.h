// What each speed button shows, where it stands, and where its picture and caption go inside it.
#pragma once

#include <optional>

#include "frontend/Geometry.h"
#include "frontend/MainWindowLayout.h"
#include "frontend/Pictures.h"
#include "game/Platform.h"

namespace zelvor {

Control ControlOf(Button which);
// Pause and Reset have captions only.
std::optional<PictureName> PictureOfButton(Button which);

struct ButtonContent {
    Point picture;
    // The caption's box: as wide as the caption's text and as high as the button.
    Rect caption;
};

// The picture left of the caption, the two centred together; a held-down button shows them one
// pixel further right and down. An empty size stands for a missing picture or caption.
ButtonContent LayOutButtonContent(Size button, Size picture, Size caption, bool down);

}  // namespace zelvor
