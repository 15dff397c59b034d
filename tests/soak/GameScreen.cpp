// Compares parts of the window's picture with what they showed in a known state.
#include "tests/soak/GameScreen.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include "tests/real_window/WindowPicture.h"

namespace zelvor::soak {

namespace {

// Where the window draws these, in its client area.
constexpr QRect StartButton{282, 44, 62, 20};
constexpr QRect ResetButton{282, 89, 62, 20};
constexpr QRect LevelBox{282, 225, 62, 18};
const QRect GlassArea(testing::GlassTopLeft,
                      QSize(testing::GlassCols, testing::GlassRows) * testing::GlassCellPixels);
const QRect PreviewArea(testing::PreviewTopLeft, QSize(testing::PreviewCols, testing::PreviewRows) *
                                                     testing::PreviewCellPixels);

// At 10 ms ticks the glass changes between any two pictures this far apart; at the next
// slower level, 110 ms, between at most a third of them.
constexpr int SpeedPictures = 12;
constexpr int SpeedGapMs = 15;
constexpr int FastestChanges = (SpeedPictures - 1) * 2 / 3;

QImage Part(const QImage& picture, const QRect& area) {
    return picture.copy(area).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

GameScreen::GameScreen(const QString& windowId) : window_(windowId.toULongLong()) {}

QImage GameScreen::Grab() const {
    return QGuiApplication::primaryScreen()->grabWindow(static_cast<WId>(window_)).toImage();
}

void GameScreen::LearnStopped(const QImage& picture) {
    startEnabled_ = Part(picture, StartButton);
    firstLevel_ = Part(picture, LevelBox);
}

void GameScreen::LearnRunning(const QImage& picture) {
    resetEnabled_ = Part(picture, ResetButton);
}

bool GameScreen::LearnFastest(const QImage& picture) {
    const QImage level = Part(picture, LevelBox);
    if (level == firstLevel_) return false;
    fastestLevel_ = level;
    return true;
}

Phase GameScreen::PhaseOf(const QImage& picture) const {
    if (Part(picture, StartButton) == startEnabled_) return Phase::Stopped;
    return Part(picture, ResetButton) == resetEnabled_ ? Phase::Running : Phase::Paused;
}

bool GameScreen::ShowsFastestLevel(const QImage& picture) const {
    return KnowsFastest() && Part(picture, LevelBox) == fastestLevel_;
}

bool GameScreen::FigureCameIn(const QImage& picture) {
    QImage preview = Part(picture, PreviewArea);
    if (preview == preview_) return false;
    preview_ = std::move(preview);
    return true;
}

bool GameScreen::ChangesAtFastestTicks() const {
    QImage last = Part(Grab(), GlassArea);
    int changes = 0;
    for (int i = 1; i < SpeedPictures; ++i) {
        QThread::msleep(SpeedGapMs);
        QImage next = Part(Grab(), GlassArea);
        if (next != last) ++changes;
        last = std::move(next);
    }
    return changes >= FastestChanges;
}

}  // namespace zelvor::soak
