// Qt's key events as the shared behaviour reads them: named keys and the letters typed.
#pragma once

#include "frontend/KeyPress.h"

class QKeyEvent;

namespace zelvor {

KeyPress KeyPressOf(const QKeyEvent& event);

}  // namespace zelvor
