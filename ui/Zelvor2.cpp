// Builds the help dialog and gives it the closing keys and placement of a stock cancel dialog.
#include "ui/Zelvor2.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "frontend/HelpDialogLayout.h"
#include "frontend/HelpDialogSurface.h"
#include "frontend/Texts.h"
#include "ui/AccessibleInterfaces.h"
#include "ui/ControlPlace.h"
#include "ui/Fonts.h"
#include "ui/LinkLabel.h"
#include "ui/PainterCanvas.h"
#include "ui/QtTypes.h"

namespace zelvor {
namespace {

QRect Placed(HelpControl which, const QWidget& control) {
    const Size text = HelpDialogLayout::SizesToText(which) ? FromQSize(control.sizeHint()) : Size{};
    return ToQRect(HelpDialogLayout::geometry(which, text));
}

QLabel* makeTextLabel(QWidget* parent, std::string_view text, HelpControl which,
                      const QFont& font) {
    auto* label = new QLabel(ToQString(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setGeometry(Placed(which, *label));
    return label;
}

// The dialog paints the bevels and the icon itself, under its labels.
QWidget* makePlace(QWidget* parent, HelpControl which) {
    QWidget* place = MakeControlPlace(parent);
    place->setGeometry(ToQRect(HelpDialogLayout::geometry(which)));
    return place;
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
    InstallAccessibleInterfaces();
    setWindowTitle(ToQString(Texts::HelpTitle));
    setFixedSize(ToQSize(HelpDialogLayout::ClientSize()));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(Palette::Peach));
    colours.setColor(QPalette::WindowText, ToQColor(Palette::Black));
    setPalette(colours);
    const QFont regular = DialogFont();
    const QFont keys = KeyFont();
    setFont(regular);

    using Keys = HelpControl;
    Bevel2 = makePlace(this, Keys::Bevel2);
    const auto& table = Texts::KeyTable;
    Label1 = makeTextLabel(this, table[0].key, Keys::Label1, keys);
    Label2 = makeTextLabel(this, table[1].key, Keys::Label2, keys);
    Label3 = makeTextLabel(this, table[2].key, Keys::Label3, keys);
    Label4 = makeTextLabel(this, table[3].key, Keys::Label4, keys);
    Label5 = makeTextLabel(this, table[0].action, Keys::Label5, regular);
    Label6 = makeTextLabel(this, table[1].action, Keys::Label6, regular);
    Label7 = makeTextLabel(this, table[2].action, Keys::Label7, regular);
    Label8 = makeTextLabel(this, table[3].action, Keys::Label8, regular);
    Bevel1 = makePlace(this, Keys::Bevel1);

    Label9 = new QLabel(ToQString(Texts::CopyrightLine), this);
    Label9->setTextFormat(Qt::PlainText);
    Label9->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label9->setGeometry(Placed(Keys::Label9, *Label9));

    Image1 = makePlace(this, Keys::Image1);
    Bevel3 = makePlace(this, Keys::Bevel3);

    Label10 = makeTextLabel(this, Texts::CreditLine, Keys::Label10, regular);
    Label10->setAlignment(Qt::AlignCenter);
    Bevel4 = makePlace(this, Keys::Bevel4);
    Bevel5 = makePlace(this, Keys::Bevel5);

    WebLabel1 = new LinkLabel(ToQString(Texts::LinkText), this);
    WebLabel1->setWebAddress(QUrl(ToQString(Texts::WebsiteAddress)));
    WebLabel1->setGeometry(Placed(Keys::WebLabel1, *WebLabel1));

    BitBtn1 = new QPushButton(ToQString(Texts::CancelCaption), this);
    // Qt's mnemonic would take Alt+C but not Alt+Shift+C; the shared behaviour answers both, and
    // C alone, since nothing here takes letters.
    BitBtn1->setShortcut({});
    BitBtn1->setGeometry(Placed(Keys::BitBtn1, *BitBtn1));
    BitBtn1->setToolTip(ToQString(Texts::CancelHint));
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

void TMorvo2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PainterCanvas canvas(painter);
    PaintHelpDialogSurface(canvas);
}

void TMorvo2::centreOnScreen() {
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active ? active->screen() : this->screen();
    const QRect area = screen->geometry();
    const QSize outer = size().grownBy(expectedFrame(*this));
    move(ToQPoint(HelpDialogLayout::FirstPlace(FromQRect(area), FromQSize(outer))));
}

}  // namespace zelvor
