// Caption storage of the do-nothing platform: fixed arrays, so play allocates nothing here.
#include "bench/NullPlatform.h"

#include <algorithm>

namespace zelvor::bench {

CaptionText NullPlatform::caption(Counter which) const {
    return captions_[static_cast<std::size_t>(which)];
}

void NullPlatform::setCaption(Counter which, std::string_view text) {
    CaptionText& caption = captions_[static_cast<std::size_t>(which)];
    caption.length = std::min(text.size(), caption.chars.size());
    std::copy_n(text.begin(), caption.length, caption.chars.begin());
}

}  // namespace zelvor::bench
