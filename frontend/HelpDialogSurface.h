// The help dialog's own painting, under its texts, link and button: the peach surface, the
// bevels and the program icon.
#pragma once

#include "frontend/Canvas.h"

namespace zelvor {

// The whole surface, in the dialog's coordinates; the texts are the front end's, drawn after.
void PaintHelpDialogSurface(Canvas& canvas);

}  // namespace zelvor
