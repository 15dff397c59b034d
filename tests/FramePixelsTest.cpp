// The box frames of both windows read off the screen: a lowered frame is dark above and on the
// left and light below and on the right, a raised one the other way round.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <vector>

#include "tests/KnownColours.h"
#include "ui/Zelvor1.h"
#include "ui/Zelvor2.h"

namespace zelvor::testing {
namespace {

struct Frame {
    const char* name;
    QRect rect;
    bool raised = false;
};

QImage ShownPixels(QWidget& window) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return window.screen()->grabWindow(window.winId()).toImage();
}

// The middle of each edge, away from the corners where two edges meet.
void ExpectFrames(const QImage& screen, const std::vector<Frame>& frames) {
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.name);
        const QRect& r = frame.rect;
        const QColor& upper = frame.raised ? BevelLight : BevelDark;
        const QColor& lower = frame.raised ? BevelDark : BevelLight;
        const int middleX = r.left() + r.width() / 2;
        const int middleY = r.top() + r.height() / 2;
        EXPECT_EQ(screen.pixelColor(middleX, r.top()), upper) << "top edge";
        EXPECT_EQ(screen.pixelColor(r.left(), middleY), upper) << "left edge";
        EXPECT_EQ(screen.pixelColor(middleX, r.bottom()), lower) << "bottom edge";
        EXPECT_EQ(screen.pixelColor(r.right(), middleY), lower) << "right edge";
    }
}

TEST(FramePixels, MainWindowFramesAreLoweredBoxes) {
    TMorvo1 window;
    const QImage screen = ShownPixels(window);
    ExpectFrames(screen, {{"glass", {1, 2, 274, 330}},
                          {"level", {282, 225, 62, 18}},
                          {"score", {282, 260, 62, 17}},
                          {"preview", {293, 136, 44, 31}}});
    // A frame draws its lines only: the silver gap inside the glass frame stays silver.
    EXPECT_EQ(screen.pixelColor(3, 4), Silver);
}

// A frame stands over the controls created before it, though they paint after the window: the
// score's frame over the bottom of its number, the preview's over the top of the figure buttons.
TEST(FramePixels, MainWindowFramesAreWholeOverTheControlsTheyCross) {
    TMorvo1 window;
    const QImage screen = ShownPixels(window);
    struct Edge {
        const char* name;
        int y;
        int fromX;
        int toX;
        const QColor& colour;
    };
    for (const Edge& edge : {Edge{"score bottom", 276, 282, 343, BevelLight},
                             Edge{"preview bottom", 166, 293, 336, BevelLight},
                             Edge{"level top", 225, 282, 342, BevelDark}})
        for (int x = edge.fromX; x <= edge.toX; ++x)
            EXPECT_EQ(screen.pixelColor(x, edge.y), edge.colour) << edge.name << " at x " << x;
}

TEST(FramePixels, HelpDialogFramesTheIconRaisedAndTheRestLowered) {
    TMorvo2 dialog;
    ExpectFrames(ShownPixels(dialog), {{"keys", {2, 2, 279, 64}},
                                       {"copyright", {2, 69, 279, 23}},
                                       {"icon", {10, 13, 40, 41}, true},
                                       {"credit", {0, 96, 281, 33}},
                                       {"link", {0, 136, 281, 33}}});
}

}  // namespace
}  // namespace zelvor::testing
