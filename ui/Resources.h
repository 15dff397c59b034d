// The pictures compiled into the program.
#pragma once

#include <QIcon>

namespace zelvor {

// Makes the pictures reachable under ":/"; safe to call any number of times.
void RegisterPictures();

// The program icon.
QIcon ProgramIcon();

}  // namespace zelvor
