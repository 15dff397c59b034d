// The main window: the glass, the preview, the buttons and labels beside it, and the wiring
// of keys, clicks, ticks and paints to the shared behaviour.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "frontend/Behaviour.h"
#include "frontend/MainWindowLayout.h"
#include "ui/WindowFrontEnd.h"

class QDialog;
class QPainter;
class QRegion;
class QLabel;
class QTimer;

namespace zelvor {

class PainterCanvas;
class SpeedButton;

class TMorvo1 : public QWidget {
    Q_OBJECT

public:
    TMorvo1();
    ~TMorvo1() override;

    // Help shows this dialog.
    void setHelpDialog(QDialog& dialog) { frontEnd_->setHelpDialog(dialog); }
    // Or the one made at the first Help: its picture and faces are no part of the first frame.
    void makeHelpDialogWith(std::function<QDialog&()> make) {
        frontEnd_->makeHelpDialogWith(std::move(make));
    }

    Behaviour& behaviour() { return *behaviour_; }
    const Game& game() const { return behaviour_->game(); }
    Game& game() { return behaviour_->game(); }
    GlassPainter& painter() { return behaviour_->painter(); }

    // The controls, in the order the window creates them. The bevels are the window's own
    // paint; their widgets paint nothing and are there for their place and for screen readers.
    QLabel* const Label1;
    QLabel* const Label2;
    QLabel* const Label3;
    QLabel* const Label4;
    QWidget* const Bevel3;
    SpeedButton* const SpeedButton1;
    SpeedButton* const SpeedButton2;
    SpeedButton* const SpeedButton3;
    SpeedButton* const SpeedButton4;
    SpeedButton* const SpeedButton5;
    SpeedButton* const SpeedButton6;
    SpeedButton* const SpeedButton7;
    SpeedButton* const SpeedButton8;
    QWidget* const Bevel1;
    QWidget* const Bevel2;
    SpeedButton* const SpeedButton9;
    QWidget* const Bevel4;
    QLabel* const Label5;
    QLabel* const Label6;
    // A bare precise timer: the shared behaviour keeps the rules of when it runs.
    QTimer* const Timer1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Qt's own title bar on Wayland offers maximise to every window; this one keeps its size.
    void changeEvent(QEvent* event) override;
    // The window looks the same with the keyboard as without it; Qt would repaint all of it.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    void FormCreate();
    void SetUpControls();
    // Each control in the order of Control.
    std::array<QWidget*, ControlCount> Controls() const;
    // Each speed button in the order of Button.
    std::array<SpeedButton*, ButtonCount> Buttons() const;
    void WireEvents();
    void PaintBackground(PainterCanvas& canvas, QPainter& painter, const QRegion& region) const;

    std::unique_ptr<WindowFrontEnd> frontEnd_;
    std::unique_ptr<Behaviour> behaviour_;
    bool shownBefore_ = false;
};

}  // namespace zelvor
