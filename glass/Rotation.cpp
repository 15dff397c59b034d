// Turning the figure a quarter turn about its box's top-left corner.
#include "glass/GlassModel.h"

namespace zelvor {

void GlassModel::RotateFigure() {
    EraseFigure();
    const FigureFields before = figure_;
    figure_.FigTurn = figure_.FigTurn == 0 ? NewFigureTurn : figure_.FigTurn - 1;
    BuildFigure(figureBox_, turnBox_, figure_.FigShape, figure_.FigTurn, figure_.FigColor);
    if (PutFigure(MoveKind::mkFall)) return;
    figure_ = before;
    BuildFigure(figureBox_, turnBox_, figure_.FigShape, figure_.FigTurn, figure_.FigColor);
    WriteFigure();
}

}  // namespace zelvor
