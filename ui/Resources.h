// The program icon in the form the desktop takes it.
#pragma once

#include <QIcon>

namespace zelvor {

QIcon ProgramIcon();

}  // namespace zelvor
