// Every size of the installed icon shows the same picture as the hand-drawn 32-pixel one.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

constexpr int DesignSize = 32;
constexpr int ArgbDigits = 8;
constexpr int Hexadecimal = 16;

QImage LoadArgb(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QString IconPath(int size) {
    return QStringLiteral(ZELVOR_ICON_DIR "/%1x%1/apps/" ZELVOR_APP_ID ".png").arg(size);
}

// The design cell a pixel of an icon of this size lies in, or none when the pixel straddles two
// cells, where smoothing may blend them.
std::optional<int> DesignCellOf(int pixel, int size) {
    const int first = pixel * DesignSize / size;
    const int last = ((pixel + 1) * DesignSize - 1) / size;
    if (first != last) return std::nullopt;
    return first;
}

bool SameColour(QRgb design, QRgb drawn) {
    if (qAlpha(design) == 0) return qAlpha(drawn) == 0;
    return design == drawn;
}

std::string Hex(QRgb colour) {
    return QStringLiteral("#%1")
        .arg(colour, ArgbDigits, Hexadecimal, QLatin1Char('0'))
        .toStdString();
}

class IconSizeTest : public testing::TestWithParam<int> {};

TEST_P(IconSizeTest, MatchesTheHandDrawnIconInEveryWholeCell) {
    const int size = GetParam();
    const QImage design = LoadArgb(QStringLiteral(ZELVOR_BITMAP_ICON));
    ASSERT_EQ(design.width(), DesignSize);
    ASSERT_EQ(design.height(), DesignSize);
    const QImage icon = LoadArgb(IconPath(size));
    ASSERT_FALSE(icon.isNull()) << "cannot read " << IconPath(size).toStdString();
    ASSERT_EQ(icon.width(), size);
    ASSERT_EQ(icon.height(), size);

    std::array<bool, DesignSize * DesignSize> cellCompared{};
    for (int y = 0; y < size; ++y) {
        const std::optional<int> designY = DesignCellOf(y, size);
        if (!designY) continue;
        for (int x = 0; x < size; ++x) {
            const std::optional<int> designX = DesignCellOf(x, size);
            if (!designX) continue;
            const QRgb want = design.pixel(*designX, *designY);
            const QRgb got = icon.pixel(x, y);
            ASSERT_TRUE(SameColour(want, got))
                << "pixel " << x << "," << y << " is " << Hex(got) << ", design cell " << *designX
                << "," << *designY << " is " << Hex(want);
            cellCompared[*designY * DesignSize + *designX] = true;
        }
    }
    // A size where some cell never fills a whole pixel could hide that cell's colour.
    EXPECT_TRUE(std::ranges::all_of(cellCompared, [](bool seen) { return seen; }));
}

INSTANTIATE_TEST_SUITE_P(EverySize, IconSizeTest, testing::Values(ZELVOR_ICON_SIZES));

}  // namespace
