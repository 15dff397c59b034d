// Every text the program shows, once, for every front end.
#pragma once

#include <array>
#include <string_view>

#include "game/Platform.h"

namespace zelvor::Texts {

// From the build: the version record and the help dialog's link.
inline constexpr std::string_view Version = ZELVOR_VERSION;
inline constexpr std::string_view WebsiteAddress = ZELVOR_WEBSITE;

// The main window.
inline constexpr std::string_view WindowTitle = "Zelvor 2.0";
// What the game is, in a line, where a store or a search shows it.
inline constexpr std::string_view Summary =
    "Steer falling figures into full rows before the glass fills up";
inline constexpr std::string_view Title = "Zelvor";
inline constexpr std::string_view VersionLabel = "Ver:2.0";
inline constexpr std::string_view LevelLabel = "Level";
inline constexpr std::string_view ScoreLabel = "Score";
// What the level and score labels hold before the game sets them.
inline constexpr std::string_view LevelPlaceholder = "99";
inline constexpr std::string_view ScorePlaceholder = "99999";

// A caption marks its accelerator letter with '&'; a picture-only button has none.
struct ButtonText {
    std::string_view caption;
    std::string_view hint;
};
// In the order of Button.
inline constexpr std::array<ButtonText, ButtonCount> Buttons{{
    {"", "Move left"},
    {"", "Rotate"},
    {"", "Move right"},
    {"", "Put"},
    {"&Start", "Start game"},
    {"&Pause", "Pause game"},
    {"&Reset", "Reset game"},
    {"&Close", "Exit program"},
    {"&Help", "Show help"},
}};

// The two message boxes.
inline constexpr std::string_view GameOverTitle = "Information";
inline constexpr std::string_view GameOverText = "Glass is full... Game over!";
inline constexpr std::string_view ExitQuestionTitle = "Confirm";
inline constexpr std::string_view ExitQuestionText = "Exit programm?";
// Their buttons, as the system's message boxes caption them.
inline constexpr std::string_view OkCaption = "OK";
inline constexpr std::string_view YesCaption = "&Yes";
inline constexpr std::string_view NoCaption = "&No";

// The help dialog.
inline constexpr std::string_view HelpTitle = "Help";
struct KeyRow {
    std::string_view key;
    std::string_view action;
};
inline constexpr std::array<KeyRow, 4> KeyTable{{
    {"Left Arrow", "move figure left"},
    {"Right Arrow", "move figure right"},
    {"Down Arrow or Space", "put figure"},
    {"Up Arrow", "rotate figure"},
}};
inline constexpr std::string_view CopyrightLine =
    "Copyright (C) Ravik Software. All rights reserved.";
inline constexpr std::string_view CreditLine = "Zelvor 2.0 by the Zelvor developers";
inline constexpr std::string_view LinkText = "Ravik Software Website";
inline constexpr std::string_view CancelCaption = "&Cancel";
inline constexpr std::string_view CancelHint = "Close help";

// For screen readers, what the window shows only as pictures.
inline constexpr std::string_view GlassName = "Glass";
inline constexpr std::string_view GlassDescription =
    "The glass, 19 cells wide and 23 deep, where the figures fall";
inline constexpr std::string_view NextFigureName = "Next figure";
inline constexpr std::string_view LevelDescription = "Level";
inline constexpr std::string_view ScoreDescription = "Score";
// The main window's description, in each state of the game.
inline constexpr std::string_view NotStartedDescription = "Game not started";
inline constexpr std::string_view RunningDescription = "Game running";
inline constexpr std::string_view PausedDescription = "Game paused";
inline constexpr std::string_view OverDescription = "Game over";

}  // namespace zelvor::Texts
