// The Windows game as its player drives and sees it, checked under Wine: partial repaints
// against full ones, every button and key in every state of the game, every answer to every
// dialog, the message boxes as they show, the tick timer's edges and the pointer. Keys and
// clicks are the system's own input; the glass is read off the screen. Exits 0 when all hold.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "frontend/GlassPainter.h"
#include "frontend/HelpDialogLayout.h"
#include "frontend/MainWindowLayout.h"
#include "frontend/SpeedButtons.h"
#include "glass/GlassGrid.h"
#include "tests/windows/CheckHelpers.h"
#include "tests/windows/GlassOnScreen.h"
#include "tests/windows/PlayerInput.h"
#include "win/SpeedButton.h"
#include "win/StartUp.h"
#include "win/TickTimer.h"
#include "win/Zelvor1.h"
#include "win/Zelvor2.h"

namespace zelvor {
namespace {

using namespace checks;

HINSTANCE instance = nullptr;
DWORD uiThread = 0;

// Longer than any check: no tick of the system timer comes unless a check asks for it.
constexpr int NoTick = 600000;
constexpr int ShortTick = 100;

// Boxes a check does not answer itself are answered as a player leaving things as they were
// would: help cancelled, the exit question with No, game over with OK. The last one seen is
// kept.
struct Dismissal {
    const char* title;
    WPARAM answer;
};
constexpr Dismissal Dismissals[] = {{"Help", IDCANCEL}, {"Confirm", IDNO}, {"Information", IDOK}};
std::string dismissed;
bool dismissing = true;

HWND VisibleBox(const char* title) {
    HWND box = FindWindowA("#32770", title);
    return box != nullptr && IsWindowVisible(box) ? box : nullptr;
}

void CALLBACK Dismiss(HWND, UINT, UINT_PTR, DWORD) {
    if (!dismissing) return;
    for (const Dismissal& each : Dismissals)
        if (HWND box = VisibleBox(each.title)) {
            dismissed = each.title;
            PostMessageA(box, WM_COMMAND, each.answer, 0);
        }
}

enum class Effect { Same, Left, Right, Turned, Dropped, Emptied };
const char* const EffectNames[] = {"stays", "moves left", "moves right",
                                   "turns", "drops",      "empties"};

bool Shows(Effect effect, const Cells& before, const Cells& after) {
    switch (effect) {
        case Effect::Same:
            return after == before;
        case Effect::Left:
            return after == Moved(before, 0, -1) && Filled(after) == Filled(before);
        case Effect::Right:
            return after == Moved(before, 0, 1) && Filled(after) == Filled(before);
        case Effect::Turned:
            return after != before && Filled(after) == Filled(before) &&
                   after != Moved(before, 0, -1) && after != Moved(before, 0, 1);
        case Effect::Dropped:
            for (int rows = 1; rows < GlassRows; ++rows)
                if (after == Moved(before, rows, 0) && Filled(after) == Filled(before) &&
                    after.find('#', (GlassRows - 1) * GlassCols) != Cells::npos)
                    return true;
            return false;
        case Effect::Emptied:
            return Filled(before) > 0 && Filled(after) == 0;
    }
    return false;
}

enum class State { NotStarted, Running, Paused, Over };
const char* const StateNames[] = {"not started", "running", "paused", "over"};

void Tick(HWND window) {
    SendMessageA(window, WM_TIMER, TickTimer::Id, 0);
}

// The main window and its help dialog, shown and active.
class Session {
public:
    Session() : help_(instance, main_.handle()) {
        main_.setHelpDialog(help_);
        ShowWindow(window(), SW_SHOWNORMAL);
        UpdateWindow(window());
        SetForegroundWindow(window());
        SetCursorPos(0, 0);
        Settle();
    }
    ~Session() {
        if (IsWindow(window())) DestroyWindow(window());
        Settle();
        DropQuit();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    HWND window() const { return main_.handle(); }
    HWND help() const { return help_.handle(); }
    Behaviour& behaviour() { return main_.behaviour(); }

    // Brings the game to the state, the figure in play a few rows down and not a square in
    // a running game, with no tick of the system timer to come.
    void reach(State state) {
        behaviour().setTickLength(NoTick);
        if (state == State::NotStarted) return;
        if (state == State::Over) {
            SendMessageA(window(), WM_CHAR, 's', 0);
            for (int n = 0; n < 1000 && EnabledButtons(window()) != Idle; ++n) {
                Tick(window());
                SendMessageA(window(), WM_KEYDOWN, VK_SPACE, 0);
            }
            behaviour().setTickLength(NoTick);
            Settle();
            return;
        }
        SendMessageA(window(), WM_CHAR, 's', 0);
        for (int tries = 0; tries < 20; ++tries) {
            for (int n = 0; n < 3; ++n)
                Tick(window());
            if (!IsSquare(CellsOnScreen(window()))) break;
            SendMessageA(window(), WM_CHAR, 'r', 0);
        }
        if (state == State::Paused) SendMessageA(window(), WM_CHAR, 'p', 0);
        Settle();
    }

private:
    TMorvo1 main_;
    TMorvo2 help_;
};

// What one press of a button, a letter or a key does in a state: the glass, every button's
// enabled state afterwards, and the box it shows, if any.
struct Outcome {
    Effect glass;
    const char* enabled;
    const char* box;
};

const char* EnabledIn(State state) {
    switch (state) {
        case State::Running:
            return Running;
        case State::Paused:
            return Paused;
        default:
            return Idle;
    }
}

// A click on each button in each state, in the order of AllButtons.
Outcome ClickOutcome(State state, Button which) {
    const Outcome nothing{Effect::Same, EnabledIn(state), ""};
    if (which == Button::Close) return {Effect::Same, EnabledIn(state), "Confirm"};
    if (which == Button::Help) return {Effect::Same, EnabledIn(state), "Help"};
    switch (state) {
        case State::NotStarted:
        case State::Over:
            return which == Button::Start ? Outcome{Effect::Same, Running, ""} : nothing;
        case State::Paused:
            return which == Button::Pause ? Outcome{Effect::Same, Running, ""} : nothing;
        case State::Running:
            switch (which) {
                case Button::MoveLeft:
                    return {Effect::Left, Running, ""};
                case Button::Rotate:
                    return {Effect::Turned, Running, ""};
                case Button::MoveRight:
                    return {Effect::Right, Running, ""};
                case Button::Put:
                    return {Effect::Dropped, Running, ""};
                case Button::Pause:
                    return {Effect::Same, Paused, ""};
                case Button::Reset:
                    return {Effect::Emptied, Running, ""};
                default:
                    return nothing;
            }
    }
    return nothing;
}

// Runs the action and says what it did against what was expected.
bool Observe(Session& session, const Outcome& expected, const std::function<void()>& act,
             std::string& seen) {
    const Cells before = CellsOnScreen(session.window());
    dismissed.clear();
    act();
    Settle();
    const Cells after = CellsOnScreen(session.window());
    const std::string enabled = EnabledButtons(session.window());
    seen = std::string("enabled ") + enabled + (dismissed.empty() ? "" : ", showed ") + dismissed;
    if (!Shows(expected.glass, before, after)) seen += ", glass from " + before + " to " + after;
    return Shows(expected.glass, before, after) && enabled == expected.enabled &&
           dismissed == expected.box;
}

constexpr std::array AllStates{State::NotStarted, State::Running, State::Paused, State::Over};

void CheckButtonClicks() {
    for (const State state : AllStates)
        for (std::size_t i = 0; i < AllButtons.size(); ++i) {
            Session session;
            session.reach(state);
            const Outcome expected = ClickOutcome(state, AllButtons[i]);
            std::string seen;
            const bool holds = Observe(
                session, expected,
                [&] {
                    ClickAt(MiddleOn(session.window(),
                                     MainWindowLayout::geometry(ControlOf(AllButtons[i]))));
                },
                seen);
            SetCursorPos(0, 0);
            Check(holds, std::string(StateNames[static_cast<int>(state)]) + ", a click on " +
                             ButtonNames[i] + ": the glass " +
                             EffectNames[static_cast<int>(expected.glass)] + ", enabled " +
                             expected.enabled + (*expected.box ? ", shows " : "") + expected.box +
                             "; seen " + seen);
        }
}

// A press on each button that the player takes off it before letting go clicks nothing, and
// the button's face is up again as it was before the press.
void CheckReleasesOffButtons() {
    for (const State state : {State::NotStarted, State::Running})
        for (std::size_t i = 0; i < AllButtons.size(); ++i) {
            Session session;
            session.reach(state);
            const Rect place = MainWindowLayout::geometry(ControlOf(AllButtons[i]));
            const Pixels face = CaptureScreen(session.window());
            std::string seen;
            const bool holds = Observe(
                session, {Effect::Same, EnabledIn(state), ""},
                [&] {
                    SetCursorPos(MiddleOn(session.window(), place).x,
                                 MiddleOn(session.window(), place).y);
                    Input({MouseInput(MOUSEEVENTF_LEFTDOWN)});
                    Settle();
                    const POINT off =
                        MiddleOn(session.window(), MainWindowLayout::geometry(Control::Bevel3));
                    SetCursorPos(off.x, off.y);
                    Input({MouseInput(MOUSEEVENTF_MOVE)});
                    Settle();
                    Input({MouseInput(MOUSEEVENTF_LEFTUP)});
                },
                seen);
            SetCursorPos(0, 0);
            Settle();
            const bool faceUp = CaptureScreen(session.window()) == face;
            Check(holds && faceUp,
                  std::string(StateNames[static_cast<int>(state)]) + ", a press on " +
                      ButtonNames[i] + " released over the glass clicks nothing" +
                      (faceUp ? "" : ", yet the window changed") + "; seen " + seen);
        }
}

// The buttons' marked letters.
struct Accelerator {
    char letter;
    Button button;
};
constexpr Accelerator Accelerators[] = {{'S', Button::Start},
                                        {'P', Button::Pause},
                                        {'R', Button::Reset},
                                        {'C', Button::Close},
                                        {'H', Button::Help}};

// A marked letter clicks its button if it is enabled; every other letter does nothing.
Outcome LetterOutcome(State state, char letter) {
    for (const Accelerator& each : Accelerators)
        if (each.letter == letter && EnabledIn(state)[static_cast<int>(each.button)] == '1')
            return ClickOutcome(state, each.button);
    return {Effect::Same, EnabledIn(state), ""};
}

struct NamedKeyCase {
    WORD key;
    const char* name;
    // In a running game with a figure in play; elsewhere no key does anything.
    Effect running;
};
constexpr NamedKeyCase NamedKeys[] = {
    {VK_LEFT, "Left", Effect::Left},      {VK_RIGHT, "Right", Effect::Right},
    {VK_UP, "Up", Effect::Turned},        {VK_DOWN, "Down", Effect::Dropped},
    {VK_SPACE, "Space", Effect::Dropped}, {VK_RETURN, "Enter", Effect::Same},
    {VK_ESCAPE, "Esc", Effect::Same},
};

struct Modifier {
    WORD key;
    const char* name;
};
constexpr Modifier LetterModifiers[] = {{0, ""}, {VK_SHIFT, "Shift+"}, {VK_MENU, "Alt+"}};

// Every letter, plain, with Shift and with Alt, and every named key, plain and with Shift, in
// every state; the state is made anew after a press that changed it.
void CheckKeys() {
    struct Press {
        WORD key;
        WORD modifier;
        std::string name;
        Outcome (*outcome)(State, WORD);
    };
    std::vector<Press> presses;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        for (const Modifier& modifier : LetterModifiers)
            presses.push_back({static_cast<WORD>(letter), modifier.key,
                               std::string(modifier.name) + letter, [](State state, WORD key) {
                                   return LetterOutcome(state, static_cast<char>(key));
                               }});
    for (const NamedKeyCase& named : NamedKeys)
        for (const Modifier& modifier : {LetterModifiers[0], LetterModifiers[1]})
            presses.push_back({named.key, modifier.key, std::string(modifier.name) + named.name,
                               [](State state, WORD key) {
                                   for (const NamedKeyCase& each : NamedKeys)
                                       if (each.key == key && state == State::Running)
                                           return Outcome{each.running, Running, ""};
                                   return Outcome{Effect::Same, EnabledIn(state), ""};
                               }});
    int failed = 0;
    for (const State state : AllStates) {
        std::optional<Session> session;
        for (const Press& press : presses) {
            if (!session) {
                session.emplace();
                session->reach(state);
            }
            const Outcome expected = press.outcome(state, press.key);
            std::string seen;
            const bool holds = Observe(
                *session, expected, [&] { Type(press.key, press.modifier); }, seen);
            if (!holds) {
                ++failed;
                Check(false, std::string(StateNames[static_cast<int>(state)]) + ", " + press.name +
                                 ": the glass " + EffectNames[static_cast<int>(expected.glass)] +
                                 ", enabled " + expected.enabled +
                                 (*expected.box ? ", shows " : "") + expected.box + "; seen " +
                                 seen);
            }
            if (!holds || expected.glass != Effect::Same || expected.enabled != EnabledIn(state))
                session.reset();
        }
    }
    Check(failed == 0,
          "every letter plain, with Shift and with Alt, and every named key, in "
          "every state, does what its button or command does: " +
              std::to_string(failed) + " presses did not");
}

// Every step of random play by keys, clicks and ticks leaves on the screen what a full paint
// of the window draws; the game is started again whenever it is not running.
void CheckRepaints() {
    Session session;
    HWND window = session.window();
    constexpr std::array<WORD, 5> keys{VK_LEFT, VK_RIGHT, VK_UP, VK_SPACE, VK_DOWN};
    constexpr std::array figureButtons{Button::MoveLeft, Button::Rotate, Button::MoveRight,
                                       Button::Put};
    std::mt19937 random(18);
    int highestLevel = 1;
    std::string mismatch;
    constexpr int Steps = 1000;
    for (int step = 0; step < Steps && mismatch.empty(); ++step) {
        if (IsWindowEnabled(GetDlgItem(window, SpeedButton::IdOf(Button::Start))))
            SendMessageA(window, WM_CHAR, 's', 0);
        const unsigned pick = random() % 10;
        if (pick < 4) {
            Tick(window);
        } else if (pick < 6) {
            SendMessageA(window, WM_KEYDOWN, keys[random() % keys.size()], 0);
        } else if (pick < 7) {
            // A run to a wall, so the edge columns change too.
            const WORD way = random() % 2 ? VK_LEFT : VK_RIGHT;
            for (int n = 0; n < GlassCols; ++n)
                SendMessageA(window, WM_KEYDOWN, way, 0);
        } else if (pick < 8) {
            // Drops pile up points, and the levels with them.
            for (unsigned n = 0, drops = 10 + random() % 30; n < drops; ++n)
                SendMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
        } else {
            HWND button = GetDlgItem(
                window, SpeedButton::IdOf(figureButtons[random() % figureButtons.size()]));
            SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
            SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
        }
        highestLevel = std::max<int>(highestLevel, session.behaviour().game().Level());

        // The labels and buttons paint themselves once asked, as the player sees them.
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const checks::Pixels partial = checks::CaptureClient(window);
        // The buttons paint themselves alike either way; the window's own area is what differs.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const checks::Pixels full = checks::CaptureClient(window);
        if (partial == full) continue;
        RECT differing{full.size.width, full.size.height, 0, 0};
        for (int y = 0; y < full.size.height; ++y)
            for (int x = 0; x < full.size.width; ++x)
                if (partial.at(x, y) != full.at(x, y)) {
                    differing = {std::min<LONG>(differing.left, x),
                                 std::min<LONG>(differing.top, y),
                                 std::max<LONG>(differing.right, x + 1),
                                 std::max<LONG>(differing.bottom, y + 1)};
                }
        mismatch = "step " + std::to_string(step) + ": the partial repaint differs at x " +
                   std::to_string(differing.left) + ", y " + std::to_string(differing.top) + ", " +
                   std::to_string(differing.right - differing.left) + " by " +
                   std::to_string(differing.bottom - differing.top);
    }
    Check(mismatch.empty() && highestLevel >= 4,
          std::to_string(Steps) + " steps of play up to level " + std::to_string(highestLevel) +
              ", each partial repaint leaves what a full one draws" +
              (mismatch.empty() ? "" : "; " + mismatch));
}

// A script that plays on a thread of its own while the game's thread waits in a dialog's loop.
DWORD WINAPI RunScript(LPVOID script) {
    (*static_cast<const std::function<void()>*>(script))();
    return 0;
}

// Starts the script, then opens what it plays against; the game's messages run until the script
// is done. No box is dismissed meanwhile but by the script.
void WithScript(const std::function<void()>& script, const std::function<void()>& open) {
    dismissing = false;
    HANDLE thread = CreateThread(nullptr, 0, RunScript, const_cast<std::function<void()>*>(&script),
                                 0, nullptr);
    open();
    while (WaitForSingleObject(thread, 0) == WAIT_TIMEOUT)
        Settle();
    CloseHandle(thread);
    dismissing = true;
}

HWND FocusOf(DWORD thread) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

// The box once it shows, is active and has given the focus to its button, as a player waits
// for it; none after a while.
HWND WaitForBox(const char* title) {
    for (int waited = 0; waited < 20000; waited += 10) {
        HWND box = VisibleBox(title);
        HWND focus = FocusOf(uiThread);
        if (box != nullptr && GetForegroundWindow() == box && focus != nullptr &&
            IsChild(box, focus))
            return box;
        Sleep(10);
    }
    return nullptr;
}

bool Gone(HWND box) {
    return !IsWindow(box) || !IsWindowVisible(box);
}

// Whether the box closes within a while; long enough for a loaded machine.
bool Closes(HWND box) {
    for (int waited = 0; waited < 3000 && !Gone(box); waited += 10)
        Sleep(10);
    return Gone(box);
}

HWND ButtonOf(HWND box, const char* caption) {
    return FindWindowExA(box, nullptr, "Button", caption);
}

std::string TextOf(HWND control) {
    char text[256] = {};
    GetWindowTextA(control, text, sizeof(text));
    return text;
}

// The message boxes as the player sees them; the texts and buttons are the game's, the icons
// the system's information and question.
struct BoxLook {
    const char* title;
    const char* text;
    const char* buttons;
    const char* defaultButton;
    LPCSTR icon;
};
const BoxLook GameOverLook{"Information", "Glass is full... Game over!", "OK", "OK",
                           IDI_INFORMATION};
const BoxLook ExitQuestionLook{"Confirm", "Exit programm?", "&Yes &No", "&Yes", IDI_QUESTION};

BOOL CALLBACK NoteControl(HWND control, LPARAM look) {
    auto& seen = *reinterpret_cast<std::array<std::string, 3>*>(look);
    char className[32] = {};
    GetClassNameA(control, className, sizeof(className));
    const LONG_PTR style = GetWindowLongPtrA(control, GWL_STYLE);
    if (!IsWindowVisible(control)) return TRUE;
    if (std::string(className) == "Button") {
        seen[0] += (seen[0].empty() ? "" : " ") + TextOf(control);
    } else if ((style & SS_TYPEMASK) == SS_ICON) {
        const auto shown = reinterpret_cast<HICON>(SendMessageA(control, STM_GETICON, 0, 0));
        seen[2] =
            shown == nullptr ? "none" : std::to_string(reinterpret_cast<std::uintptr_t>(shown));
    } else if (!TextOf(control).empty()) {
        seen[1] = TextOf(control);
    }
    return TRUE;
}

void CheckLook(HWND box, const BoxLook& look) {
    std::array<std::string, 3> seen;  // buttons, text, icon
    EnumChildWindows(box, NoteControl, reinterpret_cast<LPARAM>(&seen));
    std::string defaultButton;
    for (HWND button = nullptr;
         (button = FindWindowExA(box, button, "Button", nullptr)) != nullptr;)
        if ((GetWindowLongPtrA(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            defaultButton = TextOf(button);
    const std::string focused = TextOf(FocusOf(uiThread));
    const std::string icon =
        std::to_string(reinterpret_cast<std::uintptr_t>(LoadIconA(nullptr, look.icon)));
    Check(TextOf(box) == look.title && seen[1] == look.text && seen[0] == look.buttons &&
              defaultButton == look.defaultButton && focused == look.defaultButton &&
              seen[2] == icon,
          std::string("the box \"") + look.title + "\" says \"" + look.text + "\" with " +
              look.buttons + ", " + look.defaultButton +
              " the default and focused, and its icon; "
              "seen \"" +
              TextOf(box) + "\", \"" + seen[1] + "\", " + seen[0] + ", default " + defaultButton +
              ", focused " + focused + ", icon " + (seen[2] == icon ? "the system's" : seen[2]));
}

// The ways a player answers; each waits for the box first.
enum class DialogCase { HelpRunning, HelpPaused, ExitQuestion, GameOver };
const char* const DialogNames[] = {"help over a running game", "help over a paused game",
                                   "the exit question", "the game-over box"};
const char* TitleOf(DialogCase which) {
    switch (which) {
        case DialogCase::ExitQuestion:
            return "Confirm";
        case DialogCase::GameOver:
            return "Information";
        default:
            return "Help";
    }
}

struct AnswerWay {
    DialogCase dialog;
    const char* way;
    std::function<void(HWND box)> give;
    // Yes to the exit question ends the game and its window.
    bool ends;
};

std::vector<AnswerWay> AnswerWays() {
    const auto click = [](const char* caption) {
        return [caption](HWND box) {
            ClickAt(MiddleOf(ButtonOf(box, caption)));
            SetCursorPos(0, 0);
        };
    };
    const auto key = [](WORD k, WORD modifier = 0) {
        return [k, modifier](HWND) { Type(k, modifier); };
    };
    // Enter and Space go to the button Tab has moved the focus to, or kept it on.
    const auto tabThen = [](WORD k) {
        return [k](HWND) {
            Type(VK_TAB);
            Sleep(50);
            Type(k);
        };
    };
    std::vector<AnswerWay> ways;
    for (const DialogCase help : {DialogCase::HelpRunning, DialogCase::HelpPaused}) {
        ways.push_back({help, "Tab, then Enter", tabThen(VK_RETURN), false});
        ways.push_back({help, "Tab, then Space", tabThen(VK_SPACE), false});
        ways.push_back({help, "a click on Cancel", click("&Cancel"), false});
        ways.push_back({help, "C", key('C'), false});
        ways.push_back({help, "Shift+C", key('C', VK_SHIFT), false});
        ways.push_back({help, "Alt+C", key('C', VK_MENU), false});
        ways.push_back({help, "Enter", key(VK_RETURN), false});
        ways.push_back({help, "Space", key(VK_SPACE), false});
        ways.push_back({help, "Esc", key(VK_ESCAPE), false});
    }
    const DialogCase question = DialogCase::ExitQuestion;
    ways.push_back({question, "a click on No", click("&No"), false});
    ways.push_back({question, "N", key('N'), false});
    ways.push_back({question, "Alt+N", key('N', VK_MENU), false});
    ways.push_back({question, "Esc", key(VK_ESCAPE), false});
    ways.push_back({question, "Tab to No, then Space", tabThen(VK_SPACE), false});
    ways.push_back({question, "Tab to No, then Enter", tabThen(VK_RETURN), false});
    ways.push_back({question, "a click on Yes", click("&Yes"), true});
    ways.push_back({question, "Y", key('Y'), true});
    ways.push_back({question, "Shift+Y", key('Y', VK_SHIFT), true});
    ways.push_back({question, "Alt+Y", key('Y', VK_MENU), true});
    ways.push_back({question, "Enter on Yes", key(VK_RETURN), true});
    ways.push_back({question, "Space on Yes", key(VK_SPACE), true});
    const DialogCase over = DialogCase::GameOver;
    ways.push_back({over, "a click on OK", click("OK"), false});
    ways.push_back({over, "Enter", key(VK_RETURN), false});
    ways.push_back({over, "Space", key(VK_SPACE), false});
    ways.push_back({over, "Esc", key(VK_ESCAPE), false});
    ways.push_back({over, "Tab, then Enter", tabThen(VK_RETURN), false});
    ways.push_back({over, "Tab, then Space", tabThen(VK_SPACE), false});
    return ways;
}

// Opens the dialog over a game in the state it belongs to; returns once it is closed.
void Open(Session& session, DialogCase which) {
    HWND window = session.window();
    if (which == DialogCase::GameOver) {
        // Every figure dropped where it enters, until one finds no room.
        for (int n = 0; n < 1000 && EnabledButtons(window) != Idle; ++n) {
            Tick(window);
            SendMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
        }
        return;
    }
    SendMessageA(window, WM_CHAR, which == DialogCase::ExitQuestion ? 'c' : 'h', 0);
}

// Every way of answering every dialog closes it with that answer, and the game goes on as the
// answer says; help gives back the game exactly as it found it. The first answer to each box
// reads it first, and the first to each dialog looks at the ticks while it is open: none
// under help, the game going on under the exit question, nothing moving under game over.
void CheckDialogAnswers() {
    std::array<bool, 4> looked{};
    for (const AnswerWay& way : AnswerWays()) {
        Session session;
        HWND window = session.window();
        session.reach(way.dialog == DialogCase::HelpPaused ? State::Paused : State::Running);
        const std::string enabled = EnabledButtons(window);
        const Cells before = CellsOnScreen(window);
        bool shown = false;
        bool closed = false;
        std::string whileOpen;
        Cells closedOn;
        const auto index = static_cast<std::size_t>(way.dialog);
        const bool look = !looked[index];
        looked[index] = true;
        if (way.dialog != DialogCase::GameOver) session.behaviour().setTickLength(ShortTick);
        WithScript(
            [&] {
                HWND box = WaitForBox(TitleOf(way.dialog));
                shown = box != nullptr;
                if (!shown) return;
                if (look && way.dialog == DialogCase::ExitQuestion)
                    CheckLook(box, ExitQuestionLook);
                if (look && way.dialog == DialogCase::GameOver) CheckLook(box, GameOverLook);
                if (look) {
                    const Cells opened = CellsOnScreen(window);
                    Sleep(way.dialog == DialogCase::GameOver ? 1500 : 4 * ShortTick);
                    const bool moved = CellsOnScreen(window) != opened;
                    const bool goesOn = way.dialog == DialogCase::ExitQuestion;
                    whileOpen = moved == goesOn ? ""
                                : goesOn        ? "the game stood still under it"
                                                : "the glass changed under it";
                    Check(moved == goesOn, std::string("while ") + DialogNames[index] +
                                               " is open, " +
                                               (goesOn ? "the game goes on" : "nothing moves") +
                                               (whileOpen.empty() ? "" : ": " + whileOpen));
                }
                way.give(box);
                closed = Closes(box);
                if (!closed)
                    PostMessageA(box, WM_COMMAND,
                                 way.dialog == DialogCase::ExitQuestion ? IDNO
                                 : way.dialog == DialogCase::GameOver   ? IDOK
                                                                        : IDCANCEL,
                                 0);
            },
            [&] {
                Open(session, way.dialog);
                // Before any tick that follows can come.
                if (IsWindow(window)) closedOn = CellsOnScreen(window);
            });
        std::string after;
        bool holds = shown && closed;
        if (way.ends) {
            holds = holds && !IsWindow(window);
        } else if (way.dialog == DialogCase::GameOver) {
            holds = holds && EnabledButtons(window) == Idle && Filled(CellsOnScreen(window)) == 0;
        } else if (way.dialog == DialogCase::ExitQuestion) {
            holds = holds && IsWindow(window) && EnabledButtons(window) == Running;
        } else {
            // Help gives back the buttons, the glass and the ticks as it found them.
            const bool running = way.dialog == DialogCase::HelpRunning;
            const DWORD end = GetTickCount() + 10 * ShortTick;
            while (CellsOnScreen(window) == closedOn && GetTickCount() < end)
                checks::Pump(ShortTick / 4);
            const bool ticked = CellsOnScreen(window) != closedOn;
            holds = holds && EnabledButtons(window) == enabled && closedOn == before &&
                    ticked == running;
            after = std::string(", then ") + (ticked ? "ticks" : "no ticks");
        }
        Check(holds, std::string(DialogNames[index]) + " answered by " + way.way + ": " +
                         (shown ? "shown" : "never shown") + (closed ? ", closed" : ", left open") +
                         after +
                         (IsWindow(window) ? ", enabled " + EnabledButtons(window) : ", ended"));
    }
}

// Every letter and arrow that answers nothing leaves each dialog open and the game untouched:
// the main window takes no key while a dialog is open.
void CheckKeysUnderDialogs() {
    for (const DialogCase which :
         {DialogCase::HelpRunning, DialogCase::ExitQuestion, DialogCase::GameOver}) {
        Session session;
        HWND window = session.window();
        session.reach(State::Running);
        const std::string answers = which == DialogCase::HelpRunning    ? "C"
                                    : which == DialogCase::ExitQuestion ? "YN"
                                                                        : "";
        std::string taken;
        std::string enabledUnder;
        WithScript(
            [&] {
                HWND box = WaitForBox(TitleOf(which));
                if (box == nullptr) {
                    taken = "the box never showed";
                    return;
                }
                enabledUnder = EnabledButtons(window);
                std::vector<std::pair<WORD, WORD>> presses;
                for (char letter = 'A'; letter <= 'Z'; ++letter)
                    if (answers.find(letter) == std::string::npos)
                        for (const Modifier& modifier : LetterModifiers)
                            presses.push_back({static_cast<WORD>(letter), modifier.key});
                for (const WORD arrow : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN})
                    presses.push_back({arrow, 0});
                for (std::size_t i = 0; i < presses.size() && taken.empty(); ++i) {
                    Type(presses[i].first, presses[i].second);
                    // Each letter's three presses, then a look.
                    if (i % 3 != 2 && i + 1 != presses.size()) continue;
                    Sleep(60);
                    if (Gone(box) || EnabledButtons(window) != enabledUnder)
                        taken = std::string("key ") + static_cast<char>(presses[i].first) +
                                " (or the two before it) " +
                                (Gone(box) ? "closed it" : "reached the game");
                }
                if (!Gone(box))
                    PostMessageA(box, WM_COMMAND,
                                 which == DialogCase::ExitQuestion ? IDNO
                                 : which == DialogCase::GameOver   ? IDOK
                                                                   : IDCANCEL,
                                 0);
            },
            [&] { Open(session, which); });
        Check(taken.empty(), std::string("while ") + DialogNames[static_cast<int>(which)] +
                                 " is open, every other letter plain, with Shift and with Alt, "
                                 "and the arrows, leave it open and the game as it was" +
                                 (taken.empty() ? "" : ": " + taken));
    }
}

// A tick already queued when the timer stops is dropped; one queued while it runs comes.
void CheckQueuedTicks() {
    struct Case {
        const char* stop;
        std::function<void(HWND window)> act;
        bool falls;
    };
    const Case cases[] = {
        {"nothing stops the timer", [](HWND) {}, true},
        {"Pause is clicked",
         [](HWND window) {
             HWND pause = GetDlgItem(window, SpeedButton::IdOf(Button::Pause));
             SendMessageA(pause, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
             SendMessageA(pause, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
         },
         false},
        // The tick comes inside help's own loop.
        {"help is opened", [](HWND window) { SendMessageA(window, WM_CHAR, 'h', 0); }, false},
    };
    for (const Case& each : cases) {
        Session session;
        HWND window = session.window();
        session.reach(State::Running);
        const Cells before = CellsOnScreen(window);
        PostMessageA(window, WM_TIMER, TickTimer::Id, 0);
        each.act(window);
        Settle();
        const Cells after = CellsOnScreen(window);
        const bool fell = after == Moved(before, 1, 0) && after != before;
        Check(fell == each.falls, std::string("a tick queued as ") + each.stop + ": the figure " +
                                      (each.falls ? "falls a row" : "stays") + "; it " +
                                      (fell              ? "fell"
                                       : after == before ? "stayed"
                                                         : "changed"));
    }
}

// The tick length a landing sets takes over from the running period at once: drops take the
// score past the last level's threshold, and the next landing turns the ticks from minutes to
// milliseconds.
void CheckNewTickLength() {
    Session session;
    HWND window = session.window();
    session.reach(State::Running);
    for (int n = 0; n < 1001; ++n)
        SendMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
    Tick(window);
    int changes = 0;
    Cells shown = CellsOnScreen(window);
    const DWORD end = GetTickCount() + 1000;
    while (GetTickCount() < end) {
        checks::Pump(10);
        const Cells now = CellsOnScreen(window);
        if (now != shown) ++changes;
        shown = now;
    }
    Check(changes >= 10,
          "a landing at level 7 while the timer runs: the next figure falls at "
          "10 ms a row at once, " +
              std::to_string(changes) + " changes of the glass in a second");
}

HCURSOR Pointer() {
    CURSORINFO info{};
    info.cbSize = sizeof(info);
    GetCursorInfo(&info);
    return info.hCursor;
}

// The hand over the whole client area of the main window, controls included; the ordinary
// arrow over help's link.
void CheckPointer() {
    const HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    Session session;
    HWND window = session.window();
    const Size client = checks::ClientSize(window);
    std::string notHand;
    constexpr int Step = 7;
    for (int y = 0; y < client.height && notHand.empty(); y += Step)
        for (int x = 0; x < client.width && notHand.empty(); x += Step) {
            POINT point{x, y};
            ClientToScreen(window, &point);
            SetCursorPos(point.x, point.y);
            Drain();
            // A pointer slow to change is given time before it counts as wrong.
            if (Pointer() != hand) Settle();
            if (Pointer() != hand) notHand = std::to_string(x) + "," + std::to_string(y);
        }
    Check(notHand.empty(), "the pointer is the hand over the whole main window" +
                               (notHand.empty() ? std::string() : ", but not at " + notHand));
    bool overLink = false;
    WithScript(
        [&] {
            HWND help = WaitForBox("Help");
            if (help == nullptr) return;
            SetCursorPos(0, 0);
            Sleep(50);
            POINT link = MiddleOn(help, HelpDialogLayout::geometry(HelpControl::WebLabel1));
            SetCursorPos(link.x - 1, link.y);
            Sleep(50);
            SetCursorPos(link.x, link.y);
            Sleep(100);
            overLink = Pointer() == arrow;
            SetCursorPos(0, 0);
            PostMessageA(help, WM_COMMAND, IDCANCEL, 0);
        },
        [&] { SendMessageA(window, WM_CHAR, 'h', 0); });
    Check(overLink, "the pointer keeps its ordinary arrow over help's link");
}

}  // namespace
}  // namespace zelvor

// Runs every check, or those named on the command line, each timed.
int main(int argc, char** argv) {
    using namespace zelvor;
    instance = GetModuleHandleA(nullptr);
    uiThread = GetCurrentThreadId();
    PrepareWindows(instance);
    const struct {
        const char* name;
        void (*run)();
    } all[] = {
        {"clicks", CheckButtonClicks},
        {"release-off", CheckReleasesOffButtons},
        {"keys", CheckKeys},
        {"answers", CheckDialogAnswers},
        {"dialog-keys", CheckKeysUnderDialogs},
        {"queued", CheckQueuedTicks},
        {"tick-length", CheckNewTickLength},
        {"pointer", CheckPointer},
        {"repaints", CheckRepaints},
    };
    const UINT_PTR dismisser = SetTimer(nullptr, 0, 30, Dismiss);
    for (const auto& check : all) {
        if (argc > 1 && std::find_if(argv + 1, argv + argc, [&](const char* name) {
                            return std::string(name) == check.name;
                        }) == argv + argc)
            continue;
        const DWORD start = GetTickCount();
        check.run();
        std::printf("%s: %lu ms\n", check.name, GetTickCount() - start);
    }
    KillTimer(nullptr, dismisser);
    return checks::Finish();
}
