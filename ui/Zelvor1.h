// The main window: the glass, the preview, the buttons and labels beside it, and the wiring
// of keys, clicks, ticks and paints to the game.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "frontend/GlassPainter.h"
#include "frontend/MainWindowLayout.h"
#include "game/Game.h"
#include "ui/WindowPlatform.h"

class QDialog;
class QLabel;

namespace zelvor {

class Bevel;
class SpeedButton;
class TickTimer;

class TMorvo1 : public QWidget, public RepaintRequest {
    Q_OBJECT

public:
    TMorvo1();
    ~TMorvo1() override;

    // Help shows this dialog; it is created after the window, as the program starts.
    void setHelpDialog(QDialog& dialog) { helpDialog_ = &dialog; }

    const Game& game() const { return *game_; }
    Game& game() { return *game_; }
    GlassPainter& painter() { return painter_; }

    // Draws the cells that changed and the preview before it returns.
    void PaintChanges() override;

    // The controls, in the order the window creates them.
    QLabel* const Label1;
    QLabel* const Label2;
    QLabel* const Label3;
    QLabel* const Label4;
    Bevel* const Bevel3;
    SpeedButton* const SpeedButton1;
    SpeedButton* const SpeedButton2;
    SpeedButton* const SpeedButton3;
    SpeedButton* const SpeedButton4;
    SpeedButton* const SpeedButton5;
    SpeedButton* const SpeedButton6;
    SpeedButton* const SpeedButton7;
    SpeedButton* const SpeedButton8;
    Bevel* const Bevel1;
    Bevel* const Bevel2;
    SpeedButton* const SpeedButton9;
    Bevel* const Bevel4;
    QLabel* const Label5;
    QLabel* const Label6;
    TickTimer* const Timer1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void SetUpControls();
    // Each control in the order of Control.
    std::array<QWidget*, ControlCount> Controls() const;
    // Each speed button in the order of Button.
    std::array<SpeedButton*, ButtonCount> Buttons() const;
    void WireEvents();
    void ClickAccelerator(const QKeyEvent& event);
    // Keeps the preview's words in step with its picture.
    void DescribeNextFigure();
    void SpeedButton8Click();
    void SpeedButton9Click();

    GlassPainter painter_;
    std::unique_ptr<WindowPlatform> platform_;
    std::unique_ptr<Game> game_;
    QDialog* helpDialog_ = nullptr;
    bool shownBefore_ = false;
    std::uint8_t describedShape_ = ShapeCount;
    ColorCode describedColor_ = EmptyCell;
};

}  // namespace zelvor
