// The game's two message boxes.
#pragma once

class QWidget;

namespace zelvor {

class Behaviour;

// Waits for OK; the window's timers keep running meanwhile. The behaviour answers the keys.
void ShowGameOverMessage(QWidget* parent, Behaviour& behaviour);
// True when the player answers Yes.
bool AskExit(QWidget* parent, Behaviour& behaviour);

}  // namespace zelvor
