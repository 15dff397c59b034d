// The real main window's paints on Qt's offscreen platform: the repaint after a one-row fall,
// a Left key from the window's key handler to the repainted figure, and the full paint of the
// glass.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <iostream>

#include "bench/LandedRows.h"
#include "bench/Load.h"
#include "bench/MedianReporter.h"
#include "bench/Probe.h"
#include "bench/ProbeLimits.h"
#include "bench/WindowDriving.h"
#include "harness/Clock.h"
#include "ui/Fonts.h"
#include "ui/PainterCanvas.h"
#include "ui/QtTypes.h"
#include "ui/Scaling.h"
#include "ui/Zelvor1.h"

namespace zelvor::bench {

using harness::Clock;
using harness::SecondsSince;

namespace {

constexpr std::chrono::milliseconds ExposeTimeout{5000};
// The figure is measured a few rows down, clear of the top and of the landed rows.
constexpr int FigureRow = 4;
constexpr int FirstLandedRow = GlassRows - 4;

// Starts the game if need be, empties the glass, lays a few landed rows and brings a new figure
// in, then lets it fall to FigureRow; false when the game does not get there.
bool BringFigureIn(TMorvo1& window) {
    Game& game = window.game();
    if (!window.Timer1->isActive()) game.Start();
    game.Reset();
    LayRows(game.model().glass(), FirstLandedRow);
    game.Timer1Timer();
    for (int row = 0; row < FigureRow; ++row)
        game.Timer1Timer();
    return game.Falling() && game.model().figure().FigRow == FigureRow;
}

// Whether the painter's record of what it last drew matches the glass: the paint has run.
bool ShowsModel(TMorvo1& window) {
    return window.painter().changedAreas(window.game()).empty();
}

// Whether the window's pixels show every glass cell in its colour.
bool ScreenShowsGlass(TMorvo1& window) {
    const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
    const GlassGrid& glass = window.game().model().glass();
    for (int row = 0; row < GlassRows; ++row)
        for (int col = 0; col < GlassCols; ++col)
            if (screen.pixelColor(ToQRect(GlassPainter::GlassCellRect(row, col)).center()) !=
                ToQColor(Palette::CellColours[glass.at(row, col)]))
                return false;
    return true;
}

void GameRepaint(benchmark::State& state, TMorvo1& window) {
    if (!BringFigureIn(window)) return state.SkipWithError("no figure came into the glass");
    Game& game = window.game();
    const GlassGrid above = game.model().glass();
    game.Timer1Timer();
    const GlassGrid below = game.model().glass();
    if (above == below) return state.SkipWithError("the figure did not fall");
    for (auto _ : state) {
        // Untimed: the window shows the figure a row higher again.
        game.model().glass() = above;
        window.behaviour().PaintChanges();
        game.model().glass() = below;
        const Clock::time_point start = Clock::now();
        window.behaviour().PaintChanges();
        const double seconds = SecondsSince(start);
        if (!ShowsModel(window)) return state.SkipWithError("the fall was not painted");
        state.SetIterationTime(seconds);
    }
    if (!ScreenShowsGlass(window)) state.SkipWithError("the screen does not show the glass");
}

void KeyHandlerToFlush(benchmark::State& state, TMorvo1& window) {
    if (!BringFigureIn(window)) return state.SkipWithError("no figure came into the glass");
    const FigureFields& figure = window.game().model().figure();
    const int col = figure.FigCol;
    QWindow& target = *window.windowHandle();
    for (auto _ : state) {
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        const Clock::time_point start = Clock::now();
        QCoreApplication::sendEvent(&target, &left);
        const double seconds = SecondsSince(start);
        const bool shown = figure.FigCol == col - 1 && ShowsModel(window);
        // Untimed: Right takes the figure back, so every Left moves it.
        PressKey(window, Qt::Key_Right);
        if (!shown || figure.FigCol != col)
            return state.SkipWithError("Left did not move and repaint the figure");
        state.SetIterationTime(seconds);
    }
    PressKey(window, Qt::Key_Left);
    if (!ScreenShowsGlass(window)) state.SkipWithError("the screen does not show the glass");
}

void FullRepaint(benchmark::State& state, TMorvo1& window) {
    if (!BringFigureIn(window)) return state.SkipWithError("no figure came into the glass");
    // A canvas of the window's own size, scale and pixel format.
    QImage canvas = window.screen()->grabWindow(window.winId()).toImage();
    QPainter painter(&canvas);
    PainterCanvas painterCanvas(painter);
    GlassPainter& glassPainter = window.painter();
    for (auto _ : state) {
        glassPainter.FullRepaint = true;
        const Clock::time_point start = Clock::now();
        glassPainter.FormPaint(painterCanvas, window.game(), {});
        const double seconds = SecondsSince(start);
        if (glassPainter.cellsPaintedLast() != GlassCells)
            return state.SkipWithError("not every cell was painted");
        state.SetIterationTime(seconds);
    }
    painter.end();
    benchmark::DoNotOptimize(canvas.constBits());
}

}  // namespace
}  // namespace zelvor::bench

int main(int argc, char** argv) {
    using namespace zelvor;
    using namespace zelvor::bench;
    const LoadWatch load;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    UseWholeScaleFactors();
    QApplication application(argc, argv);
    QApplication::setFont(WindowFont());
    benchmark::Initialize(&argc, argv);

    TMorvo1 window;
    const auto on = [&window](void (*function)(benchmark::State&, TMorvo1&)) {
        return [&window, function](benchmark::State& state) { function(state, window); };
    };
    const MedianFigure figures[] = {
        {"game repaint", "PaintChanges after a one-row fall to the end of its paint, offscreen",
         on(GameRepaint), benchmark::kMicrosecond, "us", 60},
        {"key handler to offscreen flush",
         "a Left QKeyEvent sent to the window to its repainted figure, offscreen, no X server",
         on(KeyHandlerToFlush), benchmark::kMicrosecond, "us", 150},
        {"full repaint", "FormPaint of every glass cell and the preview into an image",
         on(FullRepaint), benchmark::kMillisecond, "ms", 1},
    };
    std::vector<ProbeFigure> named;
    for (const MedianFigure& figure : figures)
        named.push_back({figure.name, MedianBudget(figure)});
    const Probe probe(std::move(named), WindowBenchLimit);
    window.show();
    if (!WaitFor([&] { return window.windowHandle()->isExposed(); }, ExposeTimeout))
        return probe.notMeasured("the window was not shown");
    return RunMedianFigures(figures, load) ? 0 : 1;
}
