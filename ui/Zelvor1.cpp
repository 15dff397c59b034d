// The main window's controls, their layout at creation, and its event handlers.
#include "ui/Zelvor1.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "frontend/MainBevels.h"
#include "frontend/Texts.h"
#include "ui/AccessibleInterfaces.h"
#include "ui/ControlPlace.h"
#include "ui/Fonts.h"
#include "ui/KeyPressOf.h"
#include "ui/PainterCanvas.h"
#include "ui/QtTypes.h"
#include "ui/Resources.h"
#include "ui/SpeedButton.h"
#include "ui/WindowLabel.h"

namespace zelvor {

namespace {

QTimer* MakeTimer(QObject* parent) {
    auto* timer = new QTimer(parent);
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

QLabel* MakeLabel(QWidget* parent, Control which, std::string_view text, const QFont& font) {
    auto* label = new WindowLabel(parent, which, ToQString(text));
    label->setFont(font);
    label->setAutoFillBackground(true);
    return label;
}

// Whether every rectangle of the region lies in one of the areas; looked at without building a
// region, which would cost a heap allocation at every tick.
bool Covers(const RepaintAreas& areas, const QRegion& region) {
    for (const QRect& rect : region) {
        const auto holds = [&](const Rect& area) { return ToQRect(area).contains(rect); };
        if (std::none_of(areas.rects().begin(), areas.rects().end(), holds)) return false;
    }
    return true;
}

}  // namespace

TMorvo1::TMorvo1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      Label1(MakeLabel(this, Control::Label1, Texts::LevelLabel, CounterFont())),
      Label2(MakeLabel(this, Control::Label2, Texts::ScoreLabel, CounterFont())),
      Label3(MakeLabel(this, Control::Label3, Texts::LevelPlaceholder, WindowFont())),
      Label4(MakeLabel(this, Control::Label4, Texts::ScorePlaceholder, WindowFont())),
      Bevel3(MakeControlPlace(this)),
      SpeedButton1(new SpeedButton(this, Button::MoveLeft)),
      SpeedButton2(new SpeedButton(this, Button::Rotate)),
      SpeedButton3(new SpeedButton(this, Button::MoveRight)),
      SpeedButton4(new SpeedButton(this, Button::Put)),
      SpeedButton5(new SpeedButton(this, Button::Start)),
      SpeedButton6(new SpeedButton(this, Button::Pause)),
      SpeedButton7(new SpeedButton(this, Button::Reset)),
      SpeedButton8(new SpeedButton(this, Button::Close)),
      Bevel1(MakeControlPlace(this)),
      Bevel2(MakeControlPlace(this)),
      SpeedButton9(new SpeedButton(this, Button::Help)),
      Bevel4(MakeControlPlace(this)),
      Label5(MakeLabel(this, Control::Label5, Texts::Title, TitleFont())),
      Label6(MakeLabel(this, Control::Label6, Texts::VersionLabel, VersionFont())),
      Timer1(MakeTimer(this)) {
    SetUpControls();
    FormCreate();
    WireEvents();
}

TMorvo1::~TMorvo1() = default;

void TMorvo1::SetUpControls() {
    InstallAccessibleInterfaces();
    setWindowTitle(ToQString(Texts::WindowTitle));
    setWindowIcon(ProgramIcon());
    setFont(WindowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(Palette::Silver));
    colours.setColor(QPalette::WindowText, ToQColor(Palette::Black));
    setPalette(colours);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The painter keeps what it drew; a game repaint touches only the changed cells.
    setAttribute(Qt::WA_OpaquePaintEvent);

    QPalette titleColours = colours;
    titleColours.setColor(QPalette::WindowText, ToQColor(Palette::Red));
    for (QLabel* title : {Label5, Label6}) {
        title->setPalette(titleColours);
        // The script face's tall line box reaches over the top of Start: neither its fill nor
        // the label may hide the button from the eye or the mouse.
        title->setAutoFillBackground(false);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    Bevel3->setAccessibleName(ToQString(Texts::GlassName));
    Bevel3->setAccessibleDescription(ToQString(Texts::GlassDescription));
    Bevel4->setAccessibleName(ToQString(Texts::NextFigureName));
    Label3->setAccessibleDescription(ToQString(Texts::LevelDescription));
    Label4->setAccessibleDescription(ToQString(Texts::ScoreDescription));
}

void TMorvo1::FormCreate() {
    const std::array<QWidget*, ControlCount> controls = Controls();
    for (int i = 0; i < ControlCount; ++i) {
        const auto which = static_cast<Control>(i);
        QWidget& control = *controls[static_cast<std::size_t>(i)];
        const Size text =
            MainWindowLayout::SizesToText(which) ? FromQSize(control.sizeHint()) : Size{};
        control.setGeometry(ToQRect(MainWindowLayout::geometry(which, text)));
    }
    setFixedSize(ToQSize(MainWindowLayout::ClientSize()));

    frontEnd_ = std::make_unique<WindowFrontEnd>(WindowControls{
        .window = *this,
        .timer = *Timer1,
        .levelLabel = *Label3,
        .scoreLabel = *Label4,
        .buttons = Buttons(),
        .preview = *Bevel4,
    });
    behaviour_ = std::make_unique<Behaviour>(*frontEnd_, MainWindowLayout::PreviewOrigin());
    frontEnd_->attach(*behaviour_);
}

std::array<QWidget*, ControlCount> TMorvo1::Controls() const {
    return {Label1,       Label2,       Label3,       Label4,       Bevel3,
            SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5,
            SpeedButton6, SpeedButton7, SpeedButton8, Bevel1,       Bevel2,
            SpeedButton9, Bevel4,       Label5,       Label6};
}

std::array<SpeedButton*, ButtonCount> TMorvo1::Buttons() const {
    return {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5,
            SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton9};
}

void TMorvo1::WireEvents() {
    connect(Timer1, &QTimer::timeout, this, [this] { behaviour_->tick(); });
    const std::array<SpeedButton*, ButtonCount> buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        connect(buttons[i], &SpeedButton::clicked, this,
                [this, i] { behaviour_->click(static_cast<Button>(i)); });
}

// The game's repaint draws whole cells inside the frames and needs nothing else; but updates
// that were pending, of the controls or of the whole window once it is uncovered, join its
// paint, and under them the window must be cleared and its bevels drawn.
void TMorvo1::PaintBackground(PainterCanvas& canvas, QPainter& painter,
                              const QRegion& region) const {
    QRegion background = region;
    if (const RepaintAreas* areas = frontEnd_->repainting()) {
        if (Covers(*areas, region)) return;
        for (const Rect& area : areas->rects())
            background -= ToQRect(area);
    }
    for (const QRect& rect : background)
        painter.fillRect(rect, ToQColor(Palette::Silver));
    PaintMainBevels(canvas);
}

void TMorvo1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    PainterCanvas canvas(painter);
    // A game repaint that other updates joined clears cells it did not change: all are drawn.
    const RepaintAreas* areas = frontEnd_->repainting();
    const bool ownRepaint = areas && Covers(*areas, event->region());
    if (areas && !ownRepaint) behaviour_->forgetShownGlass();
    PaintBackground(canvas, painter, event->region());
    if (ownRepaint)
        behaviour_->paint(canvas, *areas);
    else
        behaviour_->paint(canvas);
}

void TMorvo1::keyPressEvent(QKeyEvent* event) {
    if (!behaviour_->key(KeyPressOf(*event)).taken) QWidget::keyPressEvent(event);
}

void TMorvo1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMaximized())
        setWindowState(windowState() & ~Qt::WindowMaximized);
}

void TMorvo1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownBefore_) return;
    shownBefore_ = true;
    const QRect available = screen()->availableGeometry();
    move(available.center() - QPoint(width() / 2, height() / 2));
    setFocus();
}

}  // namespace zelvor
