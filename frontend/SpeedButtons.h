// What each speed button shows and where it stands.
#pragma once

#include <optional>
#include <string_view>

#include "frontend/MainWindowLayout.h"
#include "frontend/Pictures.h"
#include "game/Platform.h"

namespace zelvor {

Control ControlOf(Button which);
// Pause and Reset have captions only.
std::optional<PictureName> PictureOfButton(Button which);
// The hint a button shows under the pointer, enabled or not: a greyed button still says what it
// is for. Every front end reads its hints here, at each change of the button's state.
std::string_view ShownHint(Button which, bool enabled);

}  // namespace zelvor
