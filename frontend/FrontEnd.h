// What a front end does for the shared behaviour, and nothing more:
//
//   startTimer(ms), stopTimer()  a bare periodic timer that calls Behaviour::tick()
//   repaint(areas)               paints the areas through Behaviour::paint() before it returns,
//                                handing it the areas it repaints (these or wider ones)
//   setCaption(counter, text)    shows a counter's number
//   setButtonEnabled(button, on) greys a button out or back
//   describeNextFigure(text)     words for the preview, for screen readers
//   describeGameState(text)      words for the game's state, for screen readers, at each change
//   showGameOver()               the modal game-over message; returns once it is answered
//   open(dialog)                 the exit question or help; reports to Behaviour::closed()
//   close()                      ends the program (a page shows that the game has ended)
//
// Input goes the other way, as meaning: Behaviour::key(), click() and closed().
#pragma once

#include <cstdint>
#include <string_view>

#include "frontend/RepaintAreas.h"
#include "game/Platform.h"

namespace zelvor {

enum class Dialog : std::uint8_t { None, Help, ExitQuestion, GameOver };

enum class Answer : std::uint8_t { Ok, Yes, No, Cancel };

class FrontEnd {
public:
    // Periodic until stopped; starting a started timer starts a new period.
    virtual void startTimer(int milliseconds) = 0;
    virtual void stopTimer() = 0;

    virtual void repaint(const RepaintAreas& areas) = 0;
    virtual void setCaption(Counter which, std::string_view text) = 0;
    virtual void setButtonEnabled(Button which, bool enabled) = 0;
    virtual void describeNextFigure(std::string_view text) = 0;
    virtual void describeGameState(std::string_view text) = 0;

    // Modal: ticks keep arriving while the message is open.
    virtual void showGameOver() = 0;
    // Help or the exit question; Behaviour::closed() hears the answer, before this returns
    // or later.
    virtual void open(Dialog which) = 0;
    virtual void close() = 0;

protected:
    ~FrontEnd() = default;
};

}  // namespace zelvor
