// The shared behaviour's primitives, carried out by the main window's timer, labels, buttons
// and Qt's modal dialogs.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <array>
#include <functional>

#include "frontend/Behaviour.h"
#include "frontend/FrontEnd.h"

namespace zelvor {

class SpeedButton;

struct WindowControls {
    QWidget& window;
    QTimer& timer;
    QLabel& levelLabel;
    QLabel& scoreLabel;
    // In the order of Button.
    std::array<SpeedButton*, ButtonCount> buttons;
    QWidget& preview;
};

class WindowFrontEnd final : public FrontEnd {
public:
    explicit WindowFrontEnd(const WindowControls& controls) : controls_(controls) {}

    // The behaviour is made with its front end, so it is told of it afterwards.
    void attach(Behaviour& behaviour) { behaviour_ = &behaviour; }
    void setHelpDialog(QDialog& dialog) { help_ = &dialog; }
    // Without a dialog set, Help makes one with this the first time it is pressed.
    void makeHelpDialogWith(std::function<QDialog&()> make) { makeHelp_ = std::move(make); }

    // The areas the game's repaint asked the window for while it runs, else null.
    const RepaintAreas* repainting() const { return repainting_; }

    void startTimer(int milliseconds) override { controls_.timer.start(milliseconds); }
    void stopTimer() override { controls_.timer.stop(); }
    void repaint(const RepaintAreas& areas) override;
    void setCaption(Counter which, std::string_view text) override;
    void setButtonEnabled(Button which, bool enabled) override;
    void describeNextFigure(std::string_view text) override;
    void describeGameState(std::string_view text) override;
    void showGameOver() override;
    void open(Dialog which) override;
    void close() override;

private:
    WindowControls controls_;
    Behaviour* behaviour_ = nullptr;
    QDialog* help_ = nullptr;
    std::function<QDialog&()> makeHelp_;
    const RepaintAreas* repainting_ = nullptr;
};

}  // namespace zelvor
