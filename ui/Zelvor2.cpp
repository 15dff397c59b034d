// Builds the help dialog and gives it the closing keys and placement of a stock cancel dialog.
#include "ui/Zelvor2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <array>

#include "ui/Bevel.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"
#include "ui/Resources.h"
#include "ui/VirtualKey.h"
#include "ui/WebLabel.h"

namespace zelvor {
namespace {

constexpr QSize ClientSize{289, 206};
const QColor Peach{255, 211, 168};

// The key table: key names in one column, what they do in the next, one row per key.
constexpr int KeyColumnLeft = 60;
constexpr int ActionColumnLeft = 189;
constexpr std::array<int, 4> RowTop{8, 21, 34, 48};

constexpr QRect KeyTableBox{2, 2, 279, 64};
constexpr QRect CopyrightBand{2, 69, 279, 23};
constexpr QRect CopyrightLine{6, 73, 268, 17};
constexpr QRect IconRect{16, 20, 32, 32};
constexpr QRect IconFrame{10, 13, 40, 41};
constexpr QRect CreditBand{0, 96, 281, 33};
constexpr int CreditTop = 104;
constexpr QRect LinkBand{0, 136, 281, 33};
constexpr QPoint LinkTopLeft{80, 144};
constexpr QRect CancelRect{104, 178, 69, 23};

const QString WebsiteAddress = QStringLiteral(ZELVOR_WEBSITE);

QLabel* makeTextLabel(QWidget* parent, const QString& text, QPoint topLeft, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->move(topLeft);
    label->adjustSize();
    return label;
}

// Before its first mapping the window manager has not framed the dialog yet; another
// framed window of the program is the best guess of the frame it will get.
QMargins expectedFrame(const QWidget& dialog) {
    if (const QWindow* own = dialog.windowHandle(); own && !own->frameMargins().isNull()) {
        return own->frameMargins();
    }
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const QWindow* handle = window->windowHandle();
        if (window != &dialog && window->isVisible() && handle &&
            !handle->frameMargins().isNull()) {
            return handle->frameMargins();
        }
    }
    return {};
}

}  // namespace

TMorvo2::TMorvo2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Help"));
    setFixedSize(ClientSize);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Peach);
    colours.setColor(QPalette::WindowText, Palette::Black);
    setPalette(colours);
    const QFont regular = DialogFont();
    const QFont keys = KeyFont();
    setFont(regular);

    Bevel2 = new Bevel(this, CopyrightBand);
    Label1 = makeTextLabel(this, QStringLiteral("Left Arrow"), {KeyColumnLeft, RowTop[0]}, keys);
    Label2 = makeTextLabel(this, QStringLiteral("Right Arrow"), {KeyColumnLeft, RowTop[1]}, keys);
    Label3 = makeTextLabel(this, QStringLiteral("Down Arrow or Space"), {KeyColumnLeft, RowTop[2]},
                           keys);
    Label4 = makeTextLabel(this, QStringLiteral("Up Arrow"), {KeyColumnLeft, RowTop[3]}, keys);
    Label5 = makeTextLabel(this, QStringLiteral("move figure left"), {ActionColumnLeft, RowTop[0]},
                           regular);
    Label6 = makeTextLabel(this, QStringLiteral("move figure right"), {ActionColumnLeft, RowTop[1]},
                           regular);
    Label7 =
        makeTextLabel(this, QStringLiteral("put figure"), {ActionColumnLeft, RowTop[2]}, regular);
    Label8 = makeTextLabel(this, QStringLiteral("rotate figure"), {ActionColumnLeft, RowTop[3]},
                           regular);
    Bevel1 = new Bevel(this, KeyTableBox);

    Label9 = new QLabel(QStringLiteral("Copyright (C) Ravik Software. All rights reserved."), this);
    Label9->setTextFormat(Qt::PlainText);
    Label9->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label9->setGeometry(CopyrightLine);

    // Without the picture in the resources the dialog still works, with an empty frame.
    Image1 = new QLabel(this);
    Image1->setPixmap(ProgramIcon().pixmap(IconRect.size()));
    Image1->setGeometry(IconRect);
    Bevel3 = new Bevel(this, IconFrame, Bevel::Style::Raised);

    Label10 = makeTextLabel(this, QStringLiteral("Zelvor 2.0 by the Zelvor developers"),
                            {0, CreditTop}, regular);
    Label10->setAlignment(Qt::AlignCenter);
    // Sized to its text, which in this face is wider than the classic one: centred in its band.
    Label10->move(CreditBand.x() + (CreditBand.width() - Label10->width()) / 2, CreditTop);
    Bevel4 = new Bevel(this, CreditBand);
    Bevel5 = new Bevel(this, LinkBand);

    WebLabel1 = new WebLabel(QStringLiteral("Ravik Software Website"), this);
    WebLabel1->setWebAddress(QUrl(WebsiteAddress));
    WebLabel1->move(LinkTopLeft);
    WebLabel1->adjustSize();

    BitBtn1 = new QPushButton(QStringLiteral("&Cancel"), this);
    // Qt's mnemonic would take Alt+C but not Alt+Shift+C; the dialog's key handler takes both.
    BitBtn1->setShortcut({});
    BitBtn1->setGeometry(CancelRect);
    BitBtn1->setToolTip(QStringLiteral("Close help"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TMorvo2::showEvent(QShowEvent* event) {
    // move() marks the dialog as placed: only the first showing is centred, later ones keep
    // the place it was closed at, and Qt's own placement over the parent never runs.
    if (!testAttribute(Qt::WA_Moved)) centreOnScreen();
    // The stock icon is searched for in the icon theme, which takes longer than building the
    // whole dialog: the first showing fetches it, not the start of the program.
    if (BitBtn1->icon().isNull())
        BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    QDialog::showEvent(event);
}

void TMorvo2::keyPressEvent(QKeyEvent* event) {
    // Nothing here takes letters, so the button's accelerator answers without Alt as well.
    if (AcceleratorLetter(*event) == u'C') {
        BitBtn1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TMorvo2::centreOnScreen() {
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active ? active->screen() : this->screen();
    const QRect area = screen->geometry();
    const QSize outer = size().grownBy(expectedFrame(*this));
    const QPoint offset{std::max(0, (area.width() - outer.width()) / 2),
                        std::max(0, (area.height() - outer.height()) / 2)};
    move(area.topLeft() + offset);
}

}  // namespace zelvor
