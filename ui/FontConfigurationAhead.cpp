#include "ui/FontConfigurationAhead.h"

#include <fontconfig/fontconfig.h>

namespace zelvor {

// Fontconfig keeps the configuration it loads as its current one, where Qt's font database
// finds it; a failure here is met again, and reported, when Qt loads it.
FontConfigurationAhead::FontConfigurationAhead() : reader_([] { FcInit(); }) {}

void FontConfigurationAhead::wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace zelvor
