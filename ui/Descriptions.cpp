// Shape and colour names as a player would say them.
#include "ui/Descriptions.h"

#include <array>

namespace zelvor {

namespace {

constexpr std::array<const char*, 7> ShapeNames{
    "three in a row, one above the middle",
    "three in a row, one below the left end",
    "three in a row, one below the right end",
    "two over two, shifted right",
    "two over two, shifted left",
    "four in a row",
    "a square",
};

// One name for each code from 0 up. Raising HighestColorCode without adding a name here still
// compiles, but leaves a null pointer at the end.
constexpr std::array<const char*, HighestColorCode + 1> ColorNames{
    "none", "silver", "red", "lime", "blue", "fuchsia", "aqua", "yellow", "white",
};

}  // namespace

QString GlassDescription() {
    return QStringLiteral("The glass, 19 cells wide and 23 deep, where the figures fall");
}

// The shape must be below 7 and the colour no higher than HighestColorCode, as both index the
// tables directly.
QString NextFigureDescription(std::uint8_t shape, ColorCode color) {
    return QStringLiteral("Next figure: %1, %2")
        .arg(QString::fromLatin1(ShapeNames[shape]), QString::fromLatin1(ColorNames[color]));
}

}  // namespace zelvor
