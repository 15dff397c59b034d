// How the game scales on high-density screens; must run before the application is created.
#pragma once

#include <QGuiApplication>

namespace zelvor {

// The game draws whole cells: a fractional scale would blur their one-pixel bevels, so the
// scale rounds to a whole factor and every pixel becomes a square of device pixels. Qt's Round
// policy is the shared rule, WholeScaleFactor (frontend/Scaling.h), halves up; Qt applies it
// itself, since only Qt knows each screen's density and follows a window across screens.
inline void UseWholeScaleFactors() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

}  // namespace zelvor
