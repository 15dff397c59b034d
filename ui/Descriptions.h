// Words for what the window shows only as pictures, for screen readers.
#pragma once

#include <QString>
#include <cstdint>

#include "glass/ColorCode.h"

namespace zelvor {

QString GlassDescription();
QString NextFigureDescription(std::uint8_t shape, ColorCode color);

}  // namespace zelvor
