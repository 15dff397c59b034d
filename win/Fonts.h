// The faces the windows' texts are set in: the forms' "MS Sans Serif" where the system has it,
// and a script face for the title; sizes and weights are the shared text styles.
#pragma once

#include <windows.h>

#include "frontend/TextStyles.h"

namespace zelvor {

// Makes every font at the scale factor's size: once before any window is created, and again
// whenever the factor changes.
void MakeFonts();
HFONT FontOf(TextRole role);
// The help dialog's link while the pointer is over it.
HFONT UnderlinedDialogFont();

}  // namespace zelvor
