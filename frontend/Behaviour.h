// What the player's input does and what the game asks of the screen, written once for every
// front end: the mid end between the game and a front end's few primitives.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "frontend/FrontEnd.h"
#include "frontend/GameStates.h"
#include "frontend/GlassPainter.h"
#include "frontend/KeyPress.h"
#include "game/Game.h"

namespace zelvor {

class Canvas;

// What became of a key press.
struct KeyResult {
    // The key meant something here, so the front end keeps it from going further.
    bool taken = false;
    // The button of the open dialog the key presses; the front end closes the dialog with it.
    std::optional<Answer> answer;
};

class Behaviour final : public Platform {
public:
    // Shows the starting captions and enabled states through the front end, which must be
    // ready for its calls.
    Behaviour(FrontEnd& frontEnd, Point previewOrigin);
    Behaviour(FrontEnd& frontEnd, Point previewOrigin, std::uint32_t seed);
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    // Input.
    void tick();
    KeyResult key(const KeyPress& press);
    // A click on the button; a disabled button or one under a dialog does nothing.
    void click(Button which);
    void closed(Dialog which, Answer answer);
    // A window the player cannot see pauses the game, as the Pause button would.
    void pauseWhileHidden();

    // Draws the glass and the preview: every cell for a system paint; while the game repaints,
    // the changed cells and every cell in the areas the front end repaints.
    void paint(Canvas& canvas) { paint(canvas, {}); }
    void paint(Canvas& canvas, const RepaintAreas& repainted);

    bool buttonEnabled(Button which) const { return buttons_[Index(which)]; }
    int tickLength() const { return tickLength_; }
    Dialog openDialog() const { return dialog_; }
    bool ended() const { return ended_; }
    std::string_view shownCaption(Counter which) const { return captions_[Index(which)].view(); }

    const Game& game() const { return game_; }
    // Tests lay out the glass through this.
    Game& game() { return game_; }
    GlassPainter& painter() { return painter_; }

    // The game's platform; tests hurry the game through setTickLength.
    bool tickEnabled() const override { return timerEnabled_; }
    void setTickEnabled(bool enabled) override;
    void setTickLength(int milliseconds) override;
    CaptionText caption(Counter which) const override { return captions_[Index(which)]; }
    void setCaption(Counter which, std::string_view text) override;
    void setButtonEnabled(Button which, bool enabled) override;
    void showGameOver() override;
    void forgetShownGlass() override { painter_.forgetShownGlass(); }
    // The changed cells and the preview, if anything changed.
    void PaintChanges() override;

private:
    template <typename E>
    static std::size_t Index(E which) {
        return static_cast<std::size_t>(which);
    }

    // The preview's place and the buttons' starting states.
    void setUp(Point previewOrigin);
    KeyResult dialogKey(const KeyPress& press) const;
    void press(Button which);
    // Tells the front end the game's state when an input has left it changed.
    void describeGameState();
    // Runs a figure command, whose placements reach the screen as one repaint once it is done:
    // a drop puts its figure in every row on its way down.
    template <typename Command>
    void asOnePaint(Command command);
    void showHelp();
    void end();

    FrontEnd& frontEnd_;
    GlassPainter painter_;
    std::array<CaptionText, 2> captions_{};
    std::array<bool, ButtonCount> buttons_{};
    bool timerEnabled_ = false;
    int tickLength_ = 0;
    bool repaintingChanges_ = false;
    bool holdingPaints_ = false;
    bool paintOwed_ = false;
    Dialog dialog_ = Dialog::None;
    bool timerBeforeHelp_ = false;
    bool ended_ = false;
    bool aGameHasEnded_ = false;
    std::optional<GameState> describedState_;
    std::uint8_t describedShape_ = ShapeCount;
    ColorCode describedColour_ = EmptyCell;
    // Last: it speaks to the platform above as it is made.
    Game game_;
};

}  // namespace zelvor
