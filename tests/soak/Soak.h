// One soak of the built game: start it, climb to the fastest level, storm it with real input
// for the time given while its memory is sampled, then close it as a player would.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "harness/QtXSession.h"
#include "harness/WindowClimb.h"
#include "tests/soak/GameScreen.h"

namespace zelvor::soak {

struct SoakCounts {
    int keyPresses = 0;
    int heldKeys = 0;
    int clicks = 0;
    int climbs = 0;
    int gameOvers = 0;
    int restarts = 0;
    int helps = 0;
    int exitQuestions = 0;
    int endedBehindQuestion = 0;
    int pauses = 0;
    int resets = 0;
    double fastestSeconds = 0;
};

class Soak final : private harness::ClimbWatch {
public:
    Soak(const QString& program, int seconds, std::uint32_t seed);
    // Zero when the game lived to the end, closed with code 0 and its memory did not grow.
    int Run();

private:
    bool Fail(const std::string& why);
    bool Alive();
    bool Launch();
    bool WarmUp();
    bool Climb();
    // The climb's watch: a game running, restarted or resumed if need be, and the level box
    // or the glass's pace for the level.
    bool figureInPlay() override;
    bool atLastLevel() override;
    bool AnswerBoxes();
    bool RandomAction();
    bool Storm();
    enum class Opened { Box, GameEnded, Failed };
    Opened OpenBox(const QString& letter, const QString& title, QString& box);
    bool OpenHelpAndClose();
    bool AskExitAndAnswerNo();
    bool CloseAsPlayer();
    bool Press(const QStringList& keys, int delayMs = 0);
    // Gives the window the keyboard and types the keys there.
    bool TypeInto(const QString& window, const QStringList& keys, int delayMs);
    bool WaitGone(const QString& title);
    bool Taps(const QString& window);
    bool HoldKey();
    bool ClickFigureButton();
    bool PausePair();
    int Between(int low, int high);

    QString program_;
    int seconds_;
    std::uint32_t seed_;
    std::mt19937 random_;
    harness::QtXSession x_;
    QProcess process_;
    QElapsedTimer clock_;
    QString main_;
    std::optional<GameScreen> screen_;
    SoakCounts counts_;
    std::string failure_;
    QElapsedTimer climbClock_;
};

}  // namespace zelvor::soak
