// The glass with the current figure in it, and everything that can be done to the figure.
#pragma once

#include <cstdint>

#include "glass/FigureBox.h"
#include "glass/GlassGrid.h"
#include "glass/RepaintRequest.h"

namespace zelvor {

// Which one-cell step the caller of PutFigure has just made, and so which it undoes.
enum class MoveKind : std::uint8_t { mkFall, mkLeft, mkRight };

// The current figure: its shape, the glass cell of its box's top-left corner, its
// orientation counter and its colour.
struct FigureFields {
    std::uint8_t FigShape = 0;
    std::uint8_t FigCol = 0;
    std::uint8_t FigRow = 0;
    std::uint8_t FigTurn = 0;
    ColorCode FigColor = EmptyCell;

    friend bool operator==(const FigureFields&, const FigureFields&) = default;
};

inline constexpr std::uint8_t NewFigureCol = 5;
inline constexpr std::uint8_t NewFigureRow = 0;
inline constexpr std::uint8_t NewFigureTurn = 3;

// The figure lives in the glass itself: every move takes it out, changes its place by one
// and writes it back where it fits.
class GlassModel {
public:
    explicit GlassModel(RepaintRequest& repaint) : repaint_(repaint) {}
    GlassModel(const GlassModel&) = delete;
    GlassModel& operator=(const GlassModel&) = delete;

    const GlassGrid& glass() const { return glass_; }
    // Landed content is cleared by the game and laid out by tests.
    GlassGrid& glass() { return glass_; }
    const FigureBox& box() const { return figureBox_; }
    const FigureFields& figure() const { return figure_; }

    std::uint8_t FigureWidth() const { return zelvor::FigureWidth(figureBox_); }
    std::uint8_t FigureHeight() const { return zelvor::FigureHeight(figureBox_); }

    // Loads a new figure at the top of the glass without placing it.
    void loadFigure(std::uint8_t shape, ColorCode colour);

    void EraseFigure();
    bool PutFigure(MoveKind kind);
    void WriteFigure();

    bool StepFigureDown();
    void MoveFigureLeft();
    void MoveFigureRight();
    void DropFigure();
    bool RemoveFullLines();
    void RotateFigure();

private:
    bool FitsAtPlace() const;
    void RemoveRow(int fullRow);

    RepaintRequest& repaint_;
    GlassGrid glass_;
    FigureBox figureBox_;
    FigureBox turnBox_;
    FigureFields figure_;
};

}  // namespace zelvor
