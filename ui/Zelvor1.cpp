// The main window's controls, their layout at creation, and its event handlers.
#include "ui/Zelvor1.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "frontend/Accelerators.h"
#include "frontend/Descriptions.h"
#include "frontend/Texts.h"
#include "ui/Bevel.h"
#include "ui/Fonts.h"
#include "ui/Messages.h"
#include "ui/PainterCanvas.h"
#include "ui/QtTypes.h"
#include "ui/Resources.h"
#include "ui/SpeedButton.h"
#include "ui/TickTimer.h"
#include "ui/VirtualKey.h"

namespace zelvor {

namespace {

QLabel* MakeLabel(QWidget* parent, std::string_view text, const QFont& font) {
    auto* label = new QLabel(ToQString(text), parent);
    label->setFont(font);
    label->setAutoFillBackground(true);
    return label;
}

}  // namespace

TMorvo1::TMorvo1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      Label1(MakeLabel(this, Texts::LevelLabel, CounterFont())),
      Label2(MakeLabel(this, Texts::ScoreLabel, CounterFont())),
      Label3(MakeLabel(this, Texts::LevelPlaceholder, WindowFont())),
      Label4(MakeLabel(this, Texts::ScorePlaceholder, WindowFont())),
      Bevel3(new Bevel(this, {})),
      SpeedButton1(new SpeedButton(this, Button::MoveLeft)),
      SpeedButton2(new SpeedButton(this, Button::Rotate)),
      SpeedButton3(new SpeedButton(this, Button::MoveRight)),
      SpeedButton4(new SpeedButton(this, Button::Put)),
      SpeedButton5(new SpeedButton(this, Button::Start)),
      SpeedButton6(new SpeedButton(this, Button::Pause)),
      SpeedButton7(new SpeedButton(this, Button::Reset)),
      SpeedButton8(new SpeedButton(this, Button::Close)),
      Bevel1(new Bevel(this, {})),
      Bevel2(new Bevel(this, {})),
      SpeedButton9(new SpeedButton(this, Button::Help)),
      Bevel4(new Bevel(this, {})),
      Label5(MakeLabel(this, Texts::Title, TitleFont())),
      Label6(MakeLabel(this, Texts::VersionLabel, VersionFont())),
      Timer1(new TickTimer(this)) {
    SetUpControls();
    FormCreate();
    WireEvents();
}

TMorvo1::~TMorvo1() = default;

void TMorvo1::SetUpControls() {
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
    for (SpeedButton* button :
         {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6, SpeedButton7})
        button->setEnabled(false);

    Bevel3->setAccessibleName(ToQString(Texts::GlassName));
    Bevel3->setAccessibleDescription(ToQString(Texts::GlassDescription));
    Bevel4->setAccessibleName(ToQString(Texts::NextFigureName));
    Label3->setAccessibleDescription(ToQString(Texts::LevelDescription));
    Label4->setAccessibleDescription(ToQString(Texts::ScoreDescription));
}

void TMorvo1::FormCreate() {
    painter_.forgetShownGlass();
    painter_.FullRepaint = true;

    const std::array<QWidget*, ControlCount> controls = Controls();
    for (int i = 0; i < ControlCount; ++i) {
        const auto which = static_cast<Control>(i);
        QWidget& control = *controls[static_cast<std::size_t>(i)];
        const Size text =
            MainWindowLayout::SizesToText(which) ? FromQSize(control.sizeHint()) : Size{};
        control.setGeometry(ToQRect(MainWindowLayout::geometry(which, text)));
    }
    setFixedSize(ToQSize(MainWindowLayout::ClientSize()));
    painter_.setPreviewOrigin(MainWindowLayout::PreviewOrigin());

    platform_ = std::make_unique<WindowPlatform>(WindowControls{
        .timer = *Timer1,
        .levelLabel = *Label3,
        .scoreLabel = *Label4,
        .buttons = Buttons(),
        .window = *this,
        .repaint = *this,
        .painter = painter_,
    });
    game_ = std::make_unique<Game>(*platform_);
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
    connect(Timer1, &TickTimer::tick, this, [this] { game_->Timer1Timer(); });
    connect(SpeedButton1, &SpeedButton::clicked, this, [this] { game_->MoveLeft(); });
    connect(SpeedButton2, &SpeedButton::clicked, this, [this] { game_->Rotate(); });
    connect(SpeedButton3, &SpeedButton::clicked, this, [this] { game_->MoveRight(); });
    connect(SpeedButton4, &SpeedButton::clicked, this, [this] { game_->Put(); });
    connect(SpeedButton5, &SpeedButton::clicked, this, [this] { game_->Start(); });
    connect(SpeedButton6, &SpeedButton::clicked, this, [this] { game_->Pause(); });
    connect(SpeedButton7, &SpeedButton::clicked, this, [this] { game_->Reset(); });
    connect(SpeedButton8, &SpeedButton::clicked, this, &TMorvo1::SpeedButton8Click);
    connect(SpeedButton9, &SpeedButton::clicked, this, &TMorvo1::SpeedButton9Click);
}

void TMorvo1::PaintChanges() {
    const QRect glass = ToQRect(painter_.changedGlassArea(game_->model().glass()));
    const QRect preview = ToQRect(painter_.changedPreviewArea(*game_));
    // Most ticks end with a placement that changes nothing; it costs no paint and no flush.
    if (glass.isEmpty() && preview.isEmpty()) return;
    painter_.FullRepaint = false;
    // A rectangle at every tick, since a region is built on the heap. Only a figure coming in
    // changes the glass and the preview at once; a region then keeps the controls between them
    // out of the paint.
    if (glass.isEmpty() || preview.isEmpty())
        repaint(glass.united(preview));
    else
        repaint(QRegion(glass) + preview);
    painter_.FullRepaint = true;
}

void TMorvo1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Only a system paint needs the background: a game repaint draws whole cells.
    if (painter_.FullRepaint) painter.fillRect(event->rect(), ToQColor(Palette::Silver));
    PainterCanvas canvas(painter);
    painter_.FormPaint(canvas, *game_);
    DescribeNextFigure();
}

void TMorvo1::DescribeNextFigure() {
    const Game& game = *game_;
    if (game.NextShape() == describedShape_ && game.NextColor() == describedColor_) return;
    describedShape_ = game.NextShape();
    describedColor_ = game.NextColor();
    Bevel4->setAccessibleDescription(
        ToQString(NextFigureDescription(describedShape_, describedColor_).view()));
}

void TMorvo1::keyPressEvent(QKeyEvent* event) {
    game_->FormKeyDown(VirtualKeyCode(*event));
    ClickAccelerator(*event);
}

void TMorvo1::ClickAccelerator(const QKeyEvent& event) {
    const QChar letter = AcceleratorLetter(event);
    if (letter.isNull()) return;
    const std::optional<Button> pressed = ButtonForLetter(letter.toLatin1());
    if (!pressed) return;
    SpeedButton* button = Buttons()[static_cast<std::size_t>(*pressed)];
    if (button->isEnabled()) button->click();
}

void TMorvo1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownBefore_) return;
    shownBefore_ = true;
    const QRect available = screen()->availableGeometry();
    move(available.center() - QPoint(width() / 2, height() / 2));
    setFocus();
}

void TMorvo1::SpeedButton8Click() {
    if (AskExit(this)) QApplication::quit();
}

void TMorvo1::SpeedButton9Click() {
    const bool wasRunning = Timer1->enabled();
    Timer1->setEnabled(false);
    if (helpDialog_) helpDialog_->exec();
    Timer1->setEnabled(wasRunning);
}

}  // namespace zelvor
