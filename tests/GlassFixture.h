// A glass model with a counting painter, and a way to bring a figure in.
#pragma once

#include <gtest/gtest.h>

#include "glass/GlassModel.h"
#include "tests/GlassText.h"

namespace zelvor::testing {

struct CountingRepaint : RepaintRequest {
    void PaintChanges() override { ++count; }
    int count = 0;
};

class GlassFixture : public ::testing::Test {
protected:
    // A new figure at row 0, column 5, placed as the tick places it.
    bool Spawn(std::uint8_t shape, ColorCode colour = 3) {
        model.loadFigure(shape, colour);
        return model.PutFigure(MoveKind::mkFall);
    }

    void MoveRightTimes(int times) {
        for (int i = 0; i < times; ++i)
            model.MoveFigureRight();
    }

    GlassGrid& glass() { return model.glass(); }
    const FigureFields& figure() const { return model.figure(); }

    CountingRepaint repaint;
    GlassModel model{repaint};
};

}  // namespace zelvor::testing
