// A text in fixed storage with the NUL the C API wants at its end.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace zelvor {

template <std::size_t Capacity = 128>
class CText {
public:
    // Cuts a text longer than the capacity; every text of the game is far shorter.
    explicit CText(std::string_view text) {
        const std::size_t length = std::min(text.size(), Capacity - 1);
        std::copy_n(text.data(), length, chars_.begin());
        chars_[length] = '\0';
    }

    const char* c_str() const { return chars_.data(); }
    char* data() { return chars_.data(); }

private:
    std::array<char, Capacity> chars_{};
};

}  // namespace zelvor
