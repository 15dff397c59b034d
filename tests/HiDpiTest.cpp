// On a screen of device pixel ratio 2, or of 144 dpi (a ratio of 1.5, rounded to 2), every pixel
// of a cell becomes a 2 x 2 square.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "frontend/GlassPainter.h"
#include "ui/QtTypes.h"
#include "ui/Scaling.h"
#include "ui/Zelvor1.h"

namespace zelvor::testing {
namespace {

// Grabs a fresh paint of the window after one figure was dropped and compares it device pixel by
// device pixel. In each glass cell the top left pixel of every 2 x 2 square must match the other
// three, and the cell's own corner must tell filled from empty. The coordinates hold only at a
// ratio of 2, so the test stops early at any other.
constexpr int Factor = 2;

TEST(HiDpiTest, WindowDoublesAndCellsStayCrisp) {
    TMorvo1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.devicePixelRatio(), Factor);

    QTest::keyClick(&window, Qt::Key_S);
    // The tick is called by hand, so the first figure is there for Space to drop without a real
    // wait.
    window.game().Timer1Timer();
    QTest::keyClick(&window, Qt::Key_Space);

    // A fresh paint of the whole window, in device pixels.
    const QImage screen = window.grab().toImage();
    ASSERT_EQ(screen.size(), QSize(348, 338) * Factor);

    const GlassGrid& glass = window.game().model().glass();
    int filledChecked = 0;
    for (int row = 0; row < GlassRows; ++row)
        for (int col = 0; col < GlassCols; ++col) {
            // QRect counts its bottom and right edges as inside, hence the <= in both pixel loops.
            const QRect cell = ToQRect(GlassPainter::GlassCellRect(row, col));
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const QColor pixel = screen.pixelColor(x * Factor, y * Factor);
                    for (int dy = 0; dy < Factor; ++dy)
                        for (int dx = 0; dx < Factor; ++dx)
                            ASSERT_EQ(screen.pixelColor(x * Factor + dx, y * Factor + dy), pixel)
                                << "cell " << row << "," << col << " pixel " << x << "," << y;
                }
            const QColor corner = screen.pixelColor(cell.left() * Factor, cell.top() * Factor);
            if (IsFilled(glass.at(row, col))) {
                // The corner lies on the dark bevel line, so one grey serves for every figure
                // colour.
                EXPECT_EQ(corner, QColor(128, 128, 128));
                ++filledChecked;
            } else {
                EXPECT_EQ(corner, QColor(0, 0, 128));
            }
        }
    // One figure has four cells; without this count an empty glass would pass too.
    EXPECT_EQ(filledChecked, 4);
}

}  // namespace
}  // namespace zelvor::testing

int main(int argc, char** argv) {
    // Comes before the QApplication, since Qt settles its scaling when that object is made.
    zelvor::UseWholeScaleFactors();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
