// Cells are told by their colour at the centre; a preview cell is filled when its left edge has
// the grey of a bevel. A new figure stands at its entry column, in its entry turn.
#include "bench/ScreenPlayer.h"

#include <X11/keysym.h>

#include <cstdlib>

#include "frontend/GlassPainter.h"
#include "frontend/MainWindowLayout.h"
#include "frontend/Palette.h"
#include "harness/SteadyPlayer.h"

namespace zelvor::bench {

using harness::SteadyStyle;
using harness::XSession;

using harness::Placement;

namespace {

// Turns run from 0 to NewFigureTurn, so this is also the modulus for the Up presses in steer. If
// NewFigureTurn were 3, an aim of turn 1 would need (3 - 1 + 4) % 4 = 2 presses.
constexpr int TurnCount = NewFigureTurn + 1;

// Packs a colour as 0xRRGGBB, the form WindowCopy::pixel returns, so that the two compare
// directly.
constexpr unsigned long Pixel(Rgb colour) {
    constexpr int Byte = 8;
    return (static_cast<unsigned long>(colour.red) << (2 * Byte)) |
           (static_cast<unsigned long>(colour.green) << Byte) | colour.blue;
}

// The first and last cells are opposite corners, so their union bounds the whole glass in window
// coordinates.
Rect GlassArea() {
    return GlassPainter::GlassCellRect(0, 0).united(
        GlassPainter::GlassCellRect(GlassRows - 1, GlassCols - 1));
}

Point Centre(const Rect& cell) {
    return {cell.x + cell.width / 2, cell.y + cell.height / 2};
}

// The entry row at or below the top where the figure's cells all show its colour.
std::optional<std::uint8_t> FigureRow(const GlassGrid& glass, const FigureBox& box,
                                      ColorCode colour) {
    // The figure may have fallen a little before the glass was read, so rows 0 to 3 are tried from
    // the top. Box cells count from 1: with row 2, box row 3 is looked for in glass row 2 + 3 - 1
    // = 4. The test against GlassRows comes first and keeps glass.at within the grid.
    constexpr int RowsToLook = 4;
    for (int row = 0; row < RowsToLook; ++row) {
        bool found = true;
        for (int r = 1; r <= BoxSide && found; ++r)
            for (int c = 1; c <= BoxSide && found; ++c)
                if (IsFilled(box.at(r, c)))
                    found = row + r - 1 < GlassRows &&
                            glass.at(row + r - 1, NewFigureCol + c - 1) == colour;
        if (found) return static_cast<std::uint8_t>(row);
    }
    return std::nullopt;
}

}  // namespace

// Both copies use the session's connection and are placed in window coordinates, so the session
// must outlive the player.
ScreenPlayer::ScreenPlayer(XSession& x, Window window)
    : x_(x),
      preview_(x.display(), window, MainWindowLayout::PreviewOrigin().x,
               MainWindowLayout::PreviewOrigin().y, PreviewCols * PreviewCellSize,
               PreviewRows * PreviewCellSize),
      glass_(x.display(), window, GlassArea().x, GlassArea().y, GlassArea().width,
             GlassArea().height) {}

// Only an exact palette colour counts. The glass copy must have been refreshed first, as steer
// does.
std::optional<ColorCode> ScreenPlayer::readCell(Point centre) {
    const unsigned long pixel = glass_.pixel(centre.x, centre.y);
    for (std::size_t code = 0; code < Palette::CellColours.size(); ++code)
        if (Pixel(Palette::CellColours[code]) == pixel) return static_cast<ColorCode>(code);
    return std::nullopt;
}

// Gives a figure only when the filled cells equal a whole template and the colour is a figure's. A
// preview caught half painted will usually match none and give nothing, and look then waits for a
// later call.
std::optional<ScreenPlayer::NextFigure> ScreenPlayer::readPreview() {
    if (!preview_.refresh()) return std::nullopt;
    ShapeTemplate seen{};
    std::optional<unsigned long> colour;
    const Point origin = MainWindowLayout::PreviewOrigin();
    for (int row = 0; row < PreviewRows; ++row)
        for (int col = 0; col < PreviewCols; ++col) {
            const int x = origin.x + col * PreviewCellSize;
            const int y = origin.y + row * PreviewCellSize;
            if (preview_.pixel(x, y + PreviewCellSize / 2) != Pixel(Palette::Gray)) continue;
            // Templates are stored row by row, BoxSide cells to a row, so the cell in row 1,
            // column 2 has index BoxSide + 2.
            seen[static_cast<std::size_t>(row * BoxSide + col)] = 1;
            // Each filled cell overwrites this, so the last one read decides the colour; it stays
            // unset when no cell is filled.
            colour = preview_.pixel(x + PreviewCellSize / 2, y + PreviewCellSize / 2);
        }
    if (!colour) return std::nullopt;
    for (std::size_t shape = 0; shape < ShapeTemplates.size(); ++shape) {
        if (ShapeTemplates[shape] != seen) continue;
        for (std::size_t code = FirstFigureColour; code <= LastFigureColour; ++code)
            if (Pixel(Palette::CellColours[code]) == *colour)
                return NextFigure{static_cast<std::uint8_t>(shape), static_cast<ColorCode>(code)};
    }
    return std::nullopt;
}

bool ScreenPlayer::look(bool steer) {
    const std::optional<NextFigure> now = readPreview();
    // An unreadable preview leaves shown_ alone, so the change is still noticed by the next call
    // that can read it.
    if (!now || now == shown_) return false;
    // Kept before shown_ is overwritten, since the figure that left the preview is the one now in
    // the glass. The first successful read has no such figure: it only fills shown_ and returns
    // false.
    const std::optional<NextFigure> cameIn = shown_;
    shown_ = now;
    if (cameIn && steer) this->steer(*cameIn);
    return cameIn.has_value();
}

void ScreenPlayer::steer(const NextFigure& figure) {
    // Each early return below sends no keys and leaves figuresSteered_ as it was, though look
    // still reports that the figure came in.
    if (!glass_.refresh()) return;
    GlassGrid glass;
    for (int row = 0; row < GlassRows; ++row)
        for (int col = 0; col < GlassCols; ++col) {
            // A cell caught half painted counts as filled, which only makes the player careful.
            glass.at(row, col) =
                readCell(Centre(GlassPainter::GlassCellRect(row, col))).value_or(HighestColourCode);
        }
    FigureBox box;
    box.load(ShapeTemplates[figure.shape]);
    ColorFigure(box, figure.colour);
    // The search assumes the entry column and entry turn, so it has to come before any key is
    // sent.
    const std::optional<std::uint8_t> row = FigureRow(glass, box, figure.colour);
    if (!row) return;
    const FigureFields fields{.FigShape = figure.shape,
                              .FigCol = NewFigureCol,
                              .FigRow = *row,
                              .FigTurn = NewFigureTurn,
                              .FigColor = figure.colour};
    const std::optional<Placement> aim =
        harness::BestPlacement(harness::LandedGlass(glass, fields, box), fields, SteadyStyle);
    if (!aim) return;
    // Each Up takes the turn one down; a turn keeps the box's column.
    press(XK_Up, (NewFigureTurn - aim->turn + TurnCount) % TurnCount);
    // The sign of the difference picks the key and its size the number of taps: an aim two columns
    // left of entry gives two Lefts, and an aim at the entry column gives none.
    press(aim->col < NewFigureCol ? XK_Left : XK_Right, std::abs(aim->col - NewFigureCol));
    ++figuresSteered_;
}

void ScreenPlayer::press(unsigned long keysym, int times) {
    for (int i = 0; i < times; ++i)
        x_.tap(keysym);
    keyPresses_ += times;
}

}  // namespace zelvor::bench
