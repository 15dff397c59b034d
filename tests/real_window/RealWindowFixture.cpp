// Looking at the game's window over and over until what a test waits for shows.
#include "tests/real_window/RealWindowFixture.h"

#include <QElapsedTimer>
#include <QThread>

namespace zelvor::testing {

std::string Describe(const Seen& seen) {
    return "window " + std::to_string(seen.image.width()) + "x" +
           std::to_string(seen.image.height()) + ", glass seen:\n" + seen.glass.text() +
           "preview seen:\n" + seen.preview.text();
}

::testing::AssertionResult SameFigure(const SeenFigure& seen, const SeenFigure& expected) {
    if (seen.cells.size() == CellsPerFigure && seen.pattern() == expected.pattern() &&
        seen.colour == expected.colour)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "saw " << seen.cells.size() << " cells shaped " << seen.pattern() << " in colour "
           << seen.colour << ", expected " << expected.pattern() << " in colour "
           << expected.colour;
}

Seen RealWindowFixture::Look() const {
    const QImage image = game_.Grab();
    return {image, ReadGlass(image), ReadPreview(image)};
}

Seen RealWindowFixture::LookUntil(const std::function<bool(const Seen&)>& done,
                                  int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    Seen seen = Look();
    while (!done(seen) && !clock.hasExpired(timeoutMs)) {
        QThread::msleep(PollMs);
        seen = Look();
    }
    if (!done(seen)) return seen;
    QThread::msleep(SettleMs);
    return Look();
}

Seen RealWindowFixture::LookAtStartUp() const {
    return LookUntil(
        [](const Seen& seen) {
            return seen.glass.count(EmptyCode) == GlassCells &&
                   FigureInPreview(seen.preview).cells.size() == CellsPerFigure;
        },
        ShowTimeoutMs);
}

Seen RealWindowFixture::LookUntilFalling(const std::function<bool(const SeenFigure&)>& done,
                                         int timeoutMs) const {
    return LookUntil([&](const Seen& seen) { return done(Falling(seen)); }, timeoutMs);
}

Seen RealWindowFixture::LookForNextFigure() const {
    return LookUntilFalling([](const SeenFigure& figure) { return !figure.cells.empty(); },
                            ArrivalTimeoutMs);
}

bool RealWindowFixture::WaitForWindowToClose(const QString& titlePattern) {
    QElapsedTimer clock;
    clock.start();
    while (game_.IsShown(titlePattern) && !clock.hasExpired(ShowTimeoutMs))
        QThread::msleep(PollMs);
    return !game_.IsShown(titlePattern);
}

}  // namespace zelvor::testing
