// The game's two message boxes.
#pragma once

class QWidget;

namespace zelvor {

// Waits for OK; the window's timers keep running meanwhile.
void ShowGameOverMessage(QWidget* parent);
// True when the player answers Yes.
bool AskExit(QWidget* parent);

}  // namespace zelvor
