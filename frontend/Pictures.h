// The pictures compiled into the program, decoded once and shared by every paint.
#pragma once

#include <cstdint>

#include "frontend/Picture.h"

namespace zelvor {

enum class PictureName : std::uint8_t {
    MoveLeft,
    Rotate,
    MoveRight,
    Put,
    Start,
    Close,
    Help,
    // The program icon; its disabled image is the same as its normal one.
    ProgramIcon,
};
inline constexpr int PictureCount = 8;

// The first call decodes every picture; the program makes it at start-up, before play.
const Picture& PictureOf(PictureName name);

}  // namespace zelvor
