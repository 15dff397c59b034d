// Points, level thresholds and tick lengths.
#pragma once

#include <array>
#include <cstdint>

namespace zelvor {

inline constexpr std::uint8_t FirstLevel = 1;
inline constexpr std::uint8_t LastLevel = 7;

// Points for a landing, by shape index.
inline constexpr std::array<std::int32_t, 7> LandingPoints{10, 30, 30, 25, 25, 15, 20};
inline constexpr std::int32_t DropPoints = 5;

// A score above LevelThresholds[i] reaches level i + 2.
inline constexpr std::array<std::int32_t, 6> LevelThresholds{300, 700, 1300, 2000, 3000, 5000};

// round((7.1 - level) x 100) ms, in whole numbers.
constexpr int TickLengthForLevel(int level) {
    return 710 - 100 * level;
}

// The first figure after start-up falls a little faster than later ones at level 1.
inline constexpr int FirstTickLength = 650 - 100 * FirstLevel;

constexpr std::uint8_t LevelForScore(std::int32_t score, std::uint8_t level) {
    for (std::size_t i = 0; i < LevelThresholds.size(); ++i)
        if (score > LevelThresholds[i]) level = static_cast<std::uint8_t>(i + 2);
    return level;
}

}  // namespace zelvor
