// The layers as constant tables.
#include "frontend/CaptionLayers.h"

#include <array>

namespace zelvor {
namespace {

// Constant tables of static storage, so a returned span stays valid after the call; the white copy
// comes first so the gray text covers it.
constexpr std::array EnabledLayers{CaptionLayer{{0, 0}, Palette::Black}};
constexpr std::array DisabledLayers{CaptionLayer{{1, 1}, Palette::White},
                                    CaptionLayer{{0, 0}, Palette::Gray}};

}  // namespace

std::span<const CaptionLayer> CaptionLayers(bool enabled) {
    if (enabled) return EnabledLayers;
    return DisabledLayers;
}

}  // namespace zelvor
