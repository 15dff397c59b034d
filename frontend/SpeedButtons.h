// What each speed button shows and where it stands.
#pragma once

#include <optional>

#include "frontend/MainWindowLayout.h"
#include "frontend/Pictures.h"
#include "game/Platform.h"

namespace zelvor {

Control ControlOf(Button which);
// Pause and Reset have captions only.
std::optional<PictureName> PictureOfButton(Button which);

}  // namespace zelvor
