// The faces the game's texts are set in.
#pragma once

#include <QFont>

namespace zelvor {

// A plain sans close in size and weight to the small system face of the original.
QFont WindowFont();
// A bold brush script for the title and the version.
QFont TitleFont();
QFont VersionFont();
// The help dialog's text, and the bold face of its key names.
QFont DialogFont();
QFont KeyFont();

}  // namespace zelvor
