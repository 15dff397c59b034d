// Taking, reading and comparing snapshots of the game.
#include "tests/play/GameSnapshot.h"

#include <algorithm>

#include "tests/GlassText.h"
#include "tests/KnownRules.h"
#include "tests/play/PlayInput.h"

namespace zelvor::testing {

namespace {

// Calls visit(glassRow, glassCol) for every filled cell of the figure's box.
template <typename Visit>
void ForFigureCells(const GameSnapshot& snapshot, Visit visit) {
    // Box rows and columns count from 1, hence the - 1: with FigRow 5, box row 1 is glass row 5.
    // No bounds are tested here, so each visitor must do that before it reads the glass.
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c)
            if (IsFilled(snapshot.box.at(r, c)))
                visit(snapshot.figure.FigRow + r - 1, snapshot.figure.FigCol + c - 1);
}

bool InGlass(int row, int col) {
    return row >= 0 && row < GlassRows && col >= 0 && col < GlassCols;
}

// Appends nothing when the values agree. Otherwise it adds a comma only if text already holds
// something, giving for example "level 1 -> 2, score 90 -> 95".
template <typename T>
void AddIfDifferent(std::string& text, const char* name, const T& before, const T& after) {
    if (before == after) return;
    text += std::string(text.empty() ? "" : ", ") + name + " " + std::to_string(before) + " -> " +
            std::to_string(after);
}

std::string FigureText(const FigureFields& f) {
    return "shape " + std::to_string(f.FigShape) + " row " + std::to_string(f.FigRow) + " col " +
           std::to_string(f.FigCol) + " turn " + std::to_string(f.FigTurn) + " colour " +
           std::to_string(f.FigColor);
}

}  // namespace

// The snapshot holds copies, so later steps of the game do not change it. The initialisers must
// follow the order in which the fields are declared; buttons is left out there and starts as all
// false.
GameSnapshot TakeSnapshot(const Game& game, const FakePlatform& platform) {
    GameSnapshot snapshot{
        .glass = game.model().glass(),
        .figure = game.model().figure(),
        .box = game.model().box(),
        .level = game.Level(),
        .score = game.Score(),
        .falling = game.Falling(),
        .nextShape = game.NextShape(),
        .nextColour = game.NextColor(),
        .tickEnabled = platform.tickEnabled(),
        .tickLength = platform.tickLength(),
        .levelCaption = platform.shownCaption(Counter::Level),
        .scoreCaption = platform.shownCaption(Counter::Score),
        .gameOverCount = platform.gameOverCount(),
        .forgetCount = platform.forgetCount(),
        .paintCount = platform.paintCount(),
        .paintCountAtForget = platform.paintCountAtForget(),
        .shownGlass = platform.shownGlass(),
    };
    // Relies on the Button values running from 0 to ButtonCount - 1, the same order in which
    // Difference reads them back.
    for (int b = 0; b < ButtonCount; ++b)
        snapshot.buttons[static_cast<std::size_t>(b)] =
            platform.buttonEnabled(static_cast<Button>(b));
    return snapshot;
}

// With no figure falling the glass comes back unchanged, because the last figure's cells then
// belong to the landed content.
GlassGrid LandedGlass(const GameSnapshot& snapshot) {
    GlassGrid landed = snapshot.glass;
    if (snapshot.falling)
        ForFigureCells(snapshot, [&](int row, int col) {
            // A wrongly placed figure may reach outside the glass. Those cells are skipped here,
            // so the checks can still report the figure instead of reading out of range.
            if (InGlass(row, col)) landed.at(row, col) = EmptyCell;
        });
    return landed;
}

int FullRows(const GlassGrid& glass) {
    int full = 0;
    for (int row = 0; row < GlassRows; ++row) {
        // A row is read as GlassCols cells lying next to each other.
        const ColorCode* cells = glass.row(row);
        if (std::all_of(cells, cells + GlassCols, IsFilled)) ++full;
    }
    return full;
}

// Only meaningful while snapshot.falling is set. Otherwise LandedGlass keeps the figure's cells,
// and a figure two cells tall would be blocked by its own lower cell.
bool FigureCanFall(const GameSnapshot& snapshot) {
    const GlassGrid landed = LandedGlass(snapshot);
    bool fits = true;
    ForFigureCells(snapshot, [&](int row, int col) {
        // The order of the tests matters: a cell on the bottom row fails InGlass, and the glass
        // below it is never read.
        fits = fits && InGlass(row + 1, col) && !IsFilled(landed.at(row + 1, col));
    });
    return fits;
}

// One cell outside is enough to make this false; a box with no filled cells counts as inside.
bool FigureInsideGlass(const GameSnapshot& snapshot) {
    bool inside = true;
    ForFigureCells(snapshot, [&](int row, int col) { inside = inside && InGlass(row, col); });
    return inside;
}

// Looks at the glass as it stands, with any falling figure still in it. There is no bounds test,
// so the known shapes must lie inside the glass at the spawn place.
bool NextFigureFits(const GameSnapshot& snapshot) {
    bool fits = true;
    ForOrientationCells(OrientationOf(snapshot.nextShape, SpawnTurn), [&](int r, int c) {
        fits = fits && !IsFilled(snapshot.glass.at(SpawnRow + r, SpawnCol + c));
    });
    return fits;
}

bool FigureStandsInGlass(const GameSnapshot& snapshot) {
    bool stands = true;
    ForFigureCells(snapshot, [&](int row, int col) {
        // The colour itself is compared, so a cell filled with another colour fails just as an
        // empty one does.
        stands =
            stands && InGlass(row, col) && snapshot.glass.at(row, col) == snapshot.figure.FigColor;
    });
    return stands;
}

// The parts are added in a fixed order, and each puts its own separator in front only when text is
// not empty. The glass part comes first and needs none.
std::string Difference(const GameSnapshot& before, const GameSnapshot& after) {
    std::string text;
    // Equal grids end the loop before any row is turned into text.
    for (int row = 0; row < GlassRows && before.glass != after.glass; ++row)
        if (RowText(before.glass, row) != RowText(after.glass, row)) {
            text += "glass row " + std::to_string(row) + " " + RowText(before.glass, row) + " -> " +
                    RowText(after.glass, row);
            // One row is enough to point at the change; removing a full row can shift many others.
            break;
        }
    // The box is compared too, since a turn or a new figure can change its cells.
    if (before.figure != after.figure || before.box != after.box)
        text += std::string(text.empty() ? "" : ", ") + "figure " + FigureText(before.figure) +
                " " + BoxText(before.box) + " -> " + FigureText(after.figure) + " " +
                BoxText(after.box);
    AddIfDifferent(text, "level", int{before.level}, int{after.level});
    AddIfDifferent(text, "score", before.score, after.score);
    AddIfDifferent(text, "falling", int{before.falling}, int{after.falling});
    AddIfDifferent(text, "next shape", int{before.nextShape}, int{after.nextShape});
    AddIfDifferent(text, "next colour", int{before.nextColour}, int{after.nextColour});
    AddIfDifferent(text, "timer", int{before.tickEnabled}, int{after.tickEnabled});
    AddIfDifferent(text, "tick length", before.tickLength, after.tickLength);
    // The temporary string from ButtonName lives until the call ends, so the pointer from c_str()
    // stays valid inside it.
    for (std::size_t b = 0; b < before.buttons.size(); ++b)
        AddIfDifferent(text, ButtonName(static_cast<Button>(b)).c_str(), int{before.buttons[b]},
                       int{after.buttons[b]});
    if (before.levelCaption != after.levelCaption || before.scoreCaption != after.scoreCaption)
        text += std::string(text.empty() ? "" : ", ") + "captions " + before.levelCaption + "/" +
                before.scoreCaption + " -> " + after.levelCaption + "/" + after.scoreCaption;
    AddIfDifferent(text, "game overs", before.gameOverCount, after.gameOverCount);
    AddIfDifferent(text, "full repaints", before.forgetCount, after.forgetCount);
    AddIfDifferent(text, "paints", before.paintCount, after.paintCount);
    // Only the fact is reported here, without rows, unlike the glass above.
    if (before.shownGlass != after.shownGlass)
        text += std::string(text.empty() ? "" : ", ") + "shown glass changed";
    return text;
}

}  // namespace zelvor::testing
