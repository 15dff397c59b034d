// The main window as the soak reads it off the screen: what its Start and Reset buttons show,
// whether the level box shows the fastest level, and how fast the glass changes.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace zelvor::soak {

// Stopped: before the first start or after a game over, when Start is enabled.
enum class Phase { Stopped, Running, Paused };

class GameScreen {
public:
    explicit GameScreen(const QString& windowId);

    QImage Grab() const;

    // Takes what Start and the level box look like before the first start.
    void LearnStopped(const QImage& picture);
    // Takes what Reset looks like enabled; call while a game runs.
    void LearnRunning(const QImage& picture);
    // Takes what the level box shows once the glass was seen changing at the fastest ticks;
    // false when it shows what it showed at the first level.
    bool LearnFastest(const QImage& picture);
    bool KnowsFastest() const { return !fastestLevel_.isNull(); }

    Phase PhaseOf(const QImage& picture) const;
    bool ShowsFastestLevel(const QImage& picture) const;
    // True when the preview shows another figure than at the last call: the one it showed has
    // come in. A figure followed by its like goes unseen.
    bool FigureCameIn(const QImage& picture);
    // True when the glass changes between nearly every two of a row of quick pictures, as it
    // does only with ticks 10 ms apart; the caller sends no input meanwhile.
    bool ChangesAtFastestTicks() const;

private:
    quintptr window_;
    QImage startEnabled_;
    QImage firstLevel_;
    QImage resetEnabled_;
    QImage fastestLevel_;
    QImage preview_;
};

}  // namespace zelvor::soak
