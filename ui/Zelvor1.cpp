// The main window's controls, their layout at creation, and its event handlers.
#include "ui/Zelvor1.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "ui/Bevel.h"
#include "ui/Descriptions.h"
#include "ui/Fonts.h"
#include "ui/Messages.h"
#include "ui/Palette.h"
#include "ui/Resources.h"
#include "ui/SpeedButton.h"
#include "ui/TickTimer.h"
#include "ui/VirtualKey.h"

namespace zelvor {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* text, int top, const QFont& font) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setFont(font);
    label->setAutoFillBackground(true);
    label->move(0, top);
    label->adjustSize();
    return label;
}

SpeedButton* MakeButton(QWidget* parent, const char* caption, const char* hint,
                        const QRect& geometry, const char* picture = nullptr) {
    auto* button = new SpeedButton(parent, QString::fromLatin1(caption), QString::fromLatin1(hint));
    button->setGeometry(geometry);
    if (picture) button->setPicture(QString::fromLatin1(picture));
    return button;
}

QFont BoldFont(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

TMorvo1::TMorvo1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      Label1(MakeLabel(this, "Level", 211, BoldFont(WindowFont()))),
      Label2(MakeLabel(this, "Score", 246, BoldFont(WindowFont()))),
      Label3(MakeLabel(this, "99", 228, WindowFont())),
      Label4(MakeLabel(this, "99999", 263, WindowFont())),
      Bevel3(new Bevel(this, {})),
      SpeedButton1(MakeButton(this, "", "Move left", {0, 166, 21, 21}, ":/button-left.xpm")),
      SpeedButton2(MakeButton(this, "", "Rotate", {0, 166, 21, 21}, ":/button-rotate.xpm")),
      SpeedButton3(MakeButton(this, "", "Move right", {0, 166, 21, 21}, ":/button-right.xpm")),
      SpeedButton4(MakeButton(this, "", "Put", {0, 188, 21, 21}, ":/button-down.xpm")),
      SpeedButton5(MakeButton(this, "&Start", "Start game", {0, 44, 62, 20}, ":/button-start.xpm")),
      SpeedButton6(MakeButton(this, "&Pause", "Pause game", {0, 66, 62, 21})),
      SpeedButton7(MakeButton(this, "&Reset", "Reset game", {0, 89, 62, 20})),
      SpeedButton8(
          MakeButton(this, "&Close", "Exit program", {0, 287, 62, 21}, ":/button-close.xpm")),
      Bevel1(new Bevel(this, {0, 225, 0, 18})),
      Bevel2(new Bevel(this, {0, 260, 0, 17})),
      SpeedButton9(MakeButton(this, "&Help", "Show help", {0, 112, 62, 20}, ":/button-help.xpm")),
      Bevel4(new Bevel(this, {})),
      Label5(MakeLabel(this, "Zelvor", 0, TitleFont())),
      Label6(MakeLabel(this, "Ver:2.0", 24, VersionFont())),
      Timer1(new TickTimer(this)) {
    SetUpControls();
    FormCreate();
    WireEvents();
}

TMorvo1::~TMorvo1() = default;

void TMorvo1::SetUpControls() {
    setWindowTitle(QStringLiteral("Zelvor 2.0"));
    setWindowIcon(ProgramIcon());
    setFont(WindowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Palette::Silver);
    colours.setColor(QPalette::WindowText, Palette::Black);
    setPalette(colours);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The painter keeps what it drew; a game repaint touches only the changed cells.
    setAttribute(Qt::WA_OpaquePaintEvent);

    QPalette titleColours = colours;
    titleColours.setColor(QPalette::WindowText, Palette::Red);
    for (QLabel* title : {Label5, Label6}) {
        title->setPalette(titleColours);
        // The script face's tall line box reaches over the top of Start: neither its fill nor
        // the label may hide the button from the eye or the mouse.
        title->setAutoFillBackground(false);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        title->adjustSize();
    }
    for (SpeedButton* button :
         {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6, SpeedButton7})
        button->setEnabled(false);

    Bevel3->setAccessibleName(QStringLiteral("Glass"));
    Bevel3->setAccessibleDescription(GlassDescription());
    Bevel4->setAccessibleName(QStringLiteral("Next figure"));
    Label3->setAccessibleDescription(QStringLiteral("Level"));
    Label4->setAccessibleDescription(QStringLiteral("Score"));
}

void TMorvo1::FormCreate() {
    painter_.forgetShownGlass();
    painter_.FullRepaint = true;

    Bevel3->setGeometry(1, 2, 274, 330);
    const int glassFrameWidth = Bevel3->width();
    setFixedSize(glassFrameWidth + 12 + SpeedButton5->width(), Bevel3->height() + 8);

    const int rightColumn = glassFrameWidth + 8;
    SpeedButton1->move(rightColumn - 2, SpeedButton1->y());
    SpeedButton2->move(SpeedButton1->x() + SpeedButton1->width() + 1, SpeedButton2->y());
    SpeedButton3->move(SpeedButton2->x() + SpeedButton2->width() + 1, SpeedButton3->y());
    SpeedButton4->move(SpeedButton2->x(), SpeedButton4->y());
    SpeedButton5->move(rightColumn, SpeedButton5->y());
    for (SpeedButton* button : {SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton9})
        button->move(SpeedButton5->x(), button->y());
    Label1->move(rightColumn, Label1->y());
    for (QWidget* control : std::initializer_list<QWidget*>{Label2, Label5, Label6, Bevel1})
        control->move(Label1->x(), control->y());
    Bevel1->resize(SpeedButton5->width(), Bevel1->height());
    Bevel2->setGeometry(Label1->x(), Bevel2->y(), SpeedButton5->width(), Bevel2->height());
    Label3->move(Bevel1->x() + 4, Label3->y());
    Label4->move(Bevel1->x() + 4, Label4->y());

    const int belowHelp = SpeedButton9->y() + SpeedButton9->height();
    const int previewLeft = SpeedButton9->x() + SpeedButton9->width() / 4;
    Bevel4->setGeometry(previewLeft - 4, belowHelp + 4, 44, 31);
    painter_.setPreviewOrigin({previewLeft, belowHelp + 8});

    platform_ = std::make_unique<WindowPlatform>(WindowControls{
        .timer = *Timer1,
        .levelLabel = *Label3,
        .scoreLabel = *Label4,
        .buttons = {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5,
                    SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton9},
        .window = *this,
        .repaint = *this,
        .painter = painter_,
    });
    game_ = std::make_unique<Game>(*platform_);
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
    const QRegion changed = QRegion(painter_.changedGlassArea(game_->model().glass())) +
                            painter_.changedPreviewArea(*game_);
    // Most ticks end with a placement that changes nothing; it costs no paint and no flush.
    if (changed.isEmpty()) return;
    painter_.FullRepaint = false;
    repaint(changed);
    painter_.FullRepaint = true;
}

void TMorvo1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Only a system paint needs the background: a game repaint draws whole cells.
    if (painter_.FullRepaint) painter.fillRect(event->rect(), Palette::Silver);
    painter_.FormPaint(painter, *game_);
    DescribeNextFigure();
}

void TMorvo1::DescribeNextFigure() {
    const Game& game = *game_;
    if (game.NextShape() == describedShape_ && game.NextColor() == describedColor_) return;
    describedShape_ = game.NextShape();
    describedColor_ = game.NextColor();
    Bevel4->setAccessibleDescription(NextFigureDescription(describedShape_, describedColor_));
}

void TMorvo1::keyPressEvent(QKeyEvent* event) {
    game_->FormKeyDown(VirtualKeyCode(*event));
    ClickAccelerator(*event);
}

void TMorvo1::ClickAccelerator(const QKeyEvent& event) {
    const QChar letter = AcceleratorLetter(event);
    if (letter.isNull()) return;
    for (SpeedButton* button :
         {SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton9})
        if (button->accelerator() == letter && button->isEnabled()) {
            button->click();
            return;
        }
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
