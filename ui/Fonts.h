// The faces the game's texts are set in.
#pragma once

#include <QFont>

namespace zelvor {

QFont WindowFont();
// "Level" and "Score".
QFont CounterFont();
// The title and the version.
QFont TitleFont();
QFont VersionFont();
// The help dialog's text, and the bold face of its key names.
QFont DialogFont();
QFont KeyFont();

}  // namespace zelvor
