// The soak's phases: start, warm up, climb, answer the boxes, storm and close; each step
// checks that the game still runs.
#include "tests/soak/Soak.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdio>

#include "tests/real_window/WindowPicture.h"
#include "tests/soak/RssSampler.h"

namespace zelvor::soak {

namespace {

// Growth is measured from this second on, or from the end of the first third of a short run.
constexpr double BaselineSeconds = 60;
constexpr int BaselineShare = 3;
constexpr long AllowedGrowthKiB = 1024;

constexpr int StartTimeoutMs = 10000;
constexpr int BoxTimeoutMs = 3000;
constexpr int ExitTimeoutMs = 5000;
constexpr int ClimbTimeoutMs = 60000;
// Landing takes one tick and the next figure comes a tick later; a tick lasts at most 610 ms.
constexpr int ArrivalTimeoutMs = 2500;
constexpr int PollMs = 20;
constexpr int MaxBoxRounds = 10;

// Long enough at 10 ms ticks for the game to end behind the exit question now and then.
constexpr int MaxQuestionOpenMs = 2500;

const QString MainTitle = QStringLiteral("^Zelvor 2\\.0$");
const QString BoxTitles = QStringLiteral("^(Information|Confirm|Help)$");
const QString GameOverTitle = QStringLiteral("Information");
const QString ExitTitle = QStringLiteral("Confirm");
const QString HelpTitle = QStringLiteral("Help");

QString Exact(const QString& title) {
    return QLatin1Char('^') + title + QLatin1Char('$');
}

}  // namespace

Soak::Soak(const QString& program, int seconds, std::uint32_t seed)
    : program_(program), seconds_(seconds), seed_(seed), random_(seed) {}

int Soak::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool Soak::Fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
    return false;
}

bool Soak::Alive() {
    if (process_.state() == QProcess::Running) return true;
    return Fail("the game ended on its own: " +
                std::string(process_.exitStatus() == QProcess::CrashExit ? "crashed" : "exited") +
                " with code " + std::to_string(process_.exitCode()));
}

bool Soak::Press(const QStringList& keys, int delayMs) {
    counts_.keyPresses += static_cast<int>(keys.size());
    return TypeInto(main_, keys, delayMs) || Fail("could not press keys");
}

bool Soak::TypeInto(const QString& window, const QStringList& keys, int delayMs) {
    return x_.focus(window) && x_.press(keys, delayMs);
}

bool Soak::WaitGone(const QString& title) {
    QElapsedTimer clock;
    clock.start();
    while (x_.shownTitles(BoxTitles).contains(title)) {
        if (clock.hasExpired(BoxTimeoutMs)) return false;
        QThread::msleep(PollMs);
    }
    return true;
}

bool Soak::Launch() {
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(program_, {});
    if (!process_.waitForStarted(StartTimeoutMs))
        return Fail("could not start " + program_.toStdString());
    if (!x_.ready()) return Fail("no X display with the damage and test extensions");
    main_ = x_.waitForShown(MainTitle, StartTimeoutMs).value(0);
    if (main_.isEmpty()) return Fail("no window titled \"Zelvor 2.0\" showed");
    screen_.emplace(main_);
    return true;
}

// Every dialog shows once before the baseline, so its first allocations do not count as growth.
bool Soak::WarmUp() {
    QElapsedTimer clock;
    clock.start();
    while (screen_->Grab().pixel(testing::GlassTopLeft) != testing::Navy) {
        if (clock.hasExpired(StartTimeoutMs)) return Fail("the window never painted its glass");
        QThread::msleep(PollMs);
    }
    screen_->LearnStopped(screen_->Grab());
    if (!OpenHelpAndClose() || !AskExitAndAnswerNo()) return false;
    if (!Press({QStringLiteral("s")})) return false;
    clock.restart();
    QImage picture = screen_->Grab();
    while (screen_->PhaseOf(picture) == Phase::Stopped) {
        if (clock.hasExpired(BoxTimeoutMs)) return Fail("s did not start the game");
        QThread::msleep(PollMs);
        picture = screen_->Grab();
    }
    screen_->LearnRunning(picture);
    return Climb();
}

// The newest box takes the input: the game-over message opens above the exit question.
bool Soak::AnswerBoxes() {
    for (int round = 0; round < MaxBoxRounds; ++round) {
        if (!Alive()) return false;
        const QStringList titles = x_.shownTitles(BoxTitles);
        if (titles.isEmpty()) return true;
        const QString title = titles.contains(GameOverTitle) ? GameOverTitle
                              : titles.contains(HelpTitle)   ? HelpTitle
                                                             : ExitTitle;
        const QString box = x_.shown(Exact(title)).value(0);
        if (box.isEmpty()) continue;
        // Return is OK on the message; Escape is No on the question and closes Help.
        const bool gameOver = title == GameOverTitle;
        if (!TypeInto(box, {gameOver ? QStringLiteral("Return") : QStringLiteral("Escape")}, 0))
            return Fail("could not answer " + title.toStdString());
        if (!WaitGone(title)) continue;
        if (gameOver) ++counts_.gameOvers;
    }
    return Fail("the boxes stayed open");
}

// A game that ends on the way is started again, and its climb with it.
bool Soak::Climb() {
    ++counts_.climbs;
    climbClock_.start();
    while (!climbClock_.hasExpired(ClimbTimeoutMs)) {
        const harness::Climb climb = harness::ClimbToLastLevel(x_.session(), *this);
        counts_.keyPresses += climb.keyPresses;
        if (climb.reached) return true;
        if (!failure_.empty()) return false;
    }
    return Fail("the fastest level was not reached within a minute");
}

// A burst waits for the next figure, so that the game takes each before the next is sent.
bool Soak::figureInPlay() {
    QElapsedTimer arrival;
    arrival.start();
    while (!climbClock_.hasExpired(ClimbTimeoutMs)) {
        if (!AnswerBoxes()) return false;
        const QImage picture = screen_->Grab();
        switch (screen_->PhaseOf(picture)) {
            case Phase::Stopped:
                ++counts_.restarts;
                if (!Press({QStringLiteral("s")})) return false;
                continue;
            case Phase::Paused:
                if (!Press({QStringLiteral("p")})) return false;
                continue;
            case Phase::Running:
                if (!screen_->FigureCameIn(picture) && !arrival.hasExpired(ArrivalTimeoutMs)) {
                    QThread::msleep(PollMs);
                    continue;
                }
                return x_.focus(main_) || Fail("the game's window did not take the keyboard");
        }
    }
    return false;
}

bool Soak::atLastLevel() {
    if (screen_->ShowsFastestLevel(screen_->Grab())) return true;
    if (screen_->KnowsFastest() || !screen_->ChangesAtFastestTicks()) return false;
    // The level box is taken only when it shows a level above the first, in a game still
    // running.
    const QImage picture = screen_->Grab();
    return screen_->PhaseOf(picture) == Phase::Running && screen_->LearnFastest(picture);
}

// At 10 ms ticks the game can end between the press and its arrival; the game-over message
// then takes the letter and comes instead, and is answered.
Soak::Opened Soak::OpenBox(const QString& letter, const QString& title, QString& box) {
    if (!Press({letter})) return Opened::Failed;
    QElapsedTimer clock;
    clock.start();
    while (!clock.hasExpired(BoxTimeoutMs)) {
        const QStringList titles = x_.shownTitles(BoxTitles);
        if (titles.contains(title)) {
            box = x_.shown(Exact(title)).value(0);
            if (!box.isEmpty()) return Opened::Box;
        } else if (titles.contains(GameOverTitle)) {
            return AnswerBoxes() ? Opened::GameEnded : Opened::Failed;
        }
        QThread::msleep(PollMs);
    }
    Fail(letter.toStdString() + " did not open " + title.toStdString());
    return Opened::Failed;
}

bool Soak::OpenHelpAndClose() {
    ++counts_.helps;
    QString help;
    const Opened opened = OpenBox(QStringLiteral("h"), HelpTitle, help);
    if (opened != Opened::Box) return opened == Opened::GameEnded;
    if (!Taps(help)) return false;
    // A Space among the taps presses the dialog's button, which closes it too.
    if (!x_.shownTitles(BoxTitles).contains(HelpTitle)) return Alive();
    if (!TypeInto(help, {QStringLiteral("Escape")}, 0) || !WaitGone(HelpTitle))
        return Fail("Escape did not close Help");
    return Alive();
}

// The timer runs behind the question, so at 10 ms ticks the game may end while it is open.
bool Soak::AskExitAndAnswerNo() {
    ++counts_.exitQuestions;
    QString question;
    const Opened opened = OpenBox(QStringLiteral("c"), ExitTitle, question);
    if (opened != Opened::Box) return opened == Opened::GameEnded;
    QThread::msleep(static_cast<unsigned long>(Between(0, MaxQuestionOpenMs)));
    if (x_.shownTitles(BoxTitles).contains(GameOverTitle)) ++counts_.endedBehindQuestion;
    return AnswerBoxes();
}

// A game that has ended, been reset or left paused is brought back to the fastest level first.
bool Soak::Storm() {
    const qint64 endMs = static_cast<qint64>(seconds_) * 1000;
    QElapsedTimer step;
    while (clock_.elapsed() < endMs) {
        if (!AnswerBoxes()) return false;
        const QImage picture = screen_->Grab();
        if (screen_->PhaseOf(picture) != Phase::Running || !screen_->ShowsFastestLevel(picture)) {
            if (!Climb()) return false;
            continue;
        }
        step.start();
        if (!RandomAction() || !Alive()) return false;
        counts_.fastestSeconds += static_cast<double>(step.elapsed()) / 1000;
    }
    return true;
}

// Paused first, so that no game can end between the question and its answer; a game that
// ended before the pause arrived only costs another round.
bool Soak::CloseAsPlayer() {
    for (int round = 0; round < MaxBoxRounds; ++round) {
        if (!AnswerBoxes()) return false;
        if (screen_->PhaseOf(screen_->Grab()) == Phase::Running && !Press({QStringLiteral("p")}))
            return false;
        QString question;
        const Opened opened = OpenBox(QStringLiteral("c"), ExitTitle, question);
        if (opened == Opened::Failed) return false;
        if (opened == Opened::GameEnded) continue;
        if (!TypeInto(question, {QStringLiteral("Return")}, 0)) return Fail("could not answer Yes");
        if (!process_.waitForFinished(ExitTimeoutMs)) return Fail("the game did not end after Yes");
        if (process_.exitStatus() != QProcess::NormalExit) return Fail("the game crashed on exit");
        if (process_.exitCode() != 0)
            return Fail("the game exited with code " + std::to_string(process_.exitCode()));
        return true;
    }
    return Fail("the game kept ending before the exit question opened");
}

int Soak::Run() {
    std::printf("soak: %d s, seed %u\n", seconds_, seed_);
    if (!Launch()) {
        std::printf("soak FAILED: %s\n", failure_.c_str());
        return 1;
    }
    clock_.start();
    RssSampler sampler(process_.processId());
    const bool played = WarmUp() && Storm() && CloseAsPlayer();
    sampler.Stop();
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(ExitTimeoutMs);
    }

    const SoakCounts& c = counts_;
    std::printf(
        "soak: %d key presses, %d held keys, %d clicks, %d climbs, %.0f s of input at level 7, "
        "%d game overs (%d behind the exit question), %d restarts, %d helps, %d exit questions, "
        "%d pauses, %d resets\n",
        c.keyPresses, c.heldKeys, c.clicks, c.climbs, c.fastestSeconds, c.gameOvers,
        c.endedBehindQuestion, c.restarts, c.helps, c.exitQuestions, c.pauses, c.resets);

    const double baseline =
        std::min(BaselineSeconds, static_cast<double>(seconds_) / BaselineShare);
    const std::optional<RssGrowth> growth = MeasureGrowth(sampler.Samples(), baseline);
    if (growth) {
        std::printf(
            "soak: RSS start %ld KiB, at %.0f s %ld KiB, max after %ld KiB, max %ld KiB, end %ld "
            "KiB, growth %ld KiB (allowed %ld)\n",
            growth->startKiB, growth->baselineSeconds, growth->baselineKiB, growth->maxAfterKiB,
            growth->maxKiB, growth->endKiB, growth->growthKiB, AllowedGrowthKiB);
        if (growth->growthKiB > AllowedGrowthKiB)
            Fail("resident memory grew by " + std::to_string(growth->growthKiB) + " KiB");
    } else if (played) {
        Fail("too few memory samples to measure growth");
    }
    if (!failure_.empty()) {
        std::printf("soak FAILED: %s\n", failure_.c_str());
        return 1;
    }
    std::printf("soak passed\n");
    return 0;
}

}  // namespace zelvor::soak
