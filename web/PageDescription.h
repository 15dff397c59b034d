// The window and dialogs as the page builds them: texts, places and picture sizes, as JSON.
#pragma once

#include <string>

namespace zelvor {

// Made once, at start-up.
std::string PageDescription();

}  // namespace zelvor
