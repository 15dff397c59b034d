// How the game scales on high-density screens; must run before the application is created.
#pragma once

#include <QGuiApplication>

namespace zelvor {

// The game draws whole cells: a fractional scale would blur their one-pixel bevels, so the
// scale rounds to a whole factor and every pixel becomes a square of device pixels.
inline void UseWholeScaleFactors() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

}  // namespace zelvor
