// The help dialog: its layout, the keys that close it, its placement and its link.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "ui/LinkLabel.h"
#include "ui/Zelvor2.h"

namespace zelvor::testing {
namespace {

// exec() results that no closing path of the dialog produces.
constexpr int StillOpen = 100;
// QDialog's own results are Rejected, 0, and Accepted, 1, so a result of 101 can only come from
// the guard timer in ExecWith.
constexpr int TimedOut = 101;
// The guard counts from just before exec(), so becoming active and the whole of act have to fit
// into these three seconds.
constexpr int GuardMilliseconds = 3000;
// Qt rounds a label's text box up from the face's fractional metrics.
constexpr int TextSlack = 2;

const QColor Peach{255, 211, 168};
const QColor LinkBlue{0, 0, 255};
const QColor Black{0, 0, 0};

// Shows the dialog modally and, from inside its event loop, hands it to act once it is active,
// as it is for a player's keys. A hung showing is ended with TimedOut, so a closing path that
// fails shows up as a wrong result, not a hang.
int ExecWith(TMorvo2& dialog, const std::function<void(QWidget& modal)>& act) {
    // Queued before exec(), so it runs on the first turn of the dialog's event loop, when exec()
    // has already shown the window. The lambda holds its own copy of act.
    QTimer::singleShot(0, &dialog, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        // With no modal window act is skipped, and the guard then ends the showing with TimedOut.
        if (!modal) return;
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        act(*modal);
    });
    // A local timer dies when this function returns, so it cannot fire into a later showing of the
    // same dialog.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&dialog] {
        // A dialog that has already closed keeps its result: calling done() again while act is
        // still running would replace it with TimedOut.
        if (dialog.isVisible()) dialog.done(TimedOut);
    });
    guard.start(GuardMilliseconds);
    return dialog.exec();
}

// Types the key where a real key goes: to the widget with the focus.
void Type(QWidget& modal, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Falls back to the dialog itself when no child has the focus.
    QWidget* target = modal.focusWidget() ? modal.focusWidget() : &modal;
    QTest::keyClick(target, key, modifiers);
}

// Each test builds its own dialog, so focus and window position start fresh. Tests about repeated
// showings call ExecWith several times on this one object.
class HelpDialog : public ::testing::Test {
protected:
    TMorvo2 dialog;
};

// One row of the layout table. With both flags left false the position and the size must match
// exactly.
struct Expected {
    const char* name;
    QWidget* control;
    QRect rect;  // for labels sized to their text only the top-left corner counts
    bool sizedToText = false;
    bool centredAcross = false;  // its left edge follows its text's width; only its top counts
};

TEST_F(HelpDialog, ControlsStandInCreationOrderAtTheirPlaces) {
    // The row order is part of the check. Later siblings are stacked above earlier ones, so
    // Bevel3, which encloses Image1, has to follow it, and Bevel1 has to follow the labels it
    // surrounds.
    const std::vector<Expected> table{
        {"Bevel2", dialog.Bevel2, {2, 69, 279, 23}},
        {"Label1", dialog.Label1, {60, 8, 0, 0}, true},
        {"Label2", dialog.Label2, {60, 21, 0, 0}, true},
        {"Label3", dialog.Label3, {60, 34, 0, 0}, true},
        {"Label4", dialog.Label4, {60, 48, 0, 0}, true},
        {"Label5", dialog.Label5, {189, 8, 0, 0}, true},
        {"Label6", dialog.Label6, {189, 21, 0, 0}, true},
        {"Label7", dialog.Label7, {189, 34, 0, 0}, true},
        {"Label8", dialog.Label8, {189, 48, 0, 0}, true},
        {"Bevel1", dialog.Bevel1, {2, 2, 279, 64}},
        {"Label9", dialog.Label9, {6, 73, 268, 17}},
        {"Image1", dialog.Image1, {16, 20, 32, 32}},
        {"Bevel3", dialog.Bevel3, {10, 13, 40, 41}},
        {"Label10", dialog.Label10, {0, 104, 0, 0}, true, true},
        {"Bevel4", dialog.Bevel4, {0, 96, 281, 33}},
        {"Bevel5", dialog.Bevel5, {0, 136, 281, 33}},
        {"WebLabel1", dialog.WebLabel1, {80, 144, 0, 0}, true},
        {"BitBtn1", dialog.BitBtn1, {104, 178, 69, 23}},
    };

    // children() keeps the stacking order and may also hold objects that are not widgets, which
    // the cast leaves out.
    std::vector<QWidget*> created;
    for (QObject* child : dialog.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) created.push_back(widget);
    }
    // Has to stop the test on a mismatch, because the loop below indexes created by the table's
    // rows.
    ASSERT_EQ(created.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Expected& row = table[i];
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.control, nullptr);
        EXPECT_EQ(created[i], row.control) << "out of creation order";
        if (row.centredAcross) {
            EXPECT_EQ(row.control->y(), row.rect.y());
        } else {
            EXPECT_EQ(row.control->pos(), row.rect.topLeft());
        }
        if (!row.sizedToText) {
            EXPECT_EQ(row.control->size(), row.rect.size());
            continue;
        }
        // The cast accepts subclasses too, which WebLabel1 needs, being a LinkLabel.
        const auto* label = qobject_cast<const QLabel*>(row.control);
        ASSERT_NE(label, nullptr);
        // Measured in the label's own font, so the check holds for whatever face is installed. A
        // text 100 pixels wide, for example, allows a label 100 to 102 wide.
        const QFontMetrics metrics(label->font());
        const int textWidth = metrics.horizontalAdvance(label->text());
        EXPECT_GE(label->width(), textWidth) << "clips its text";
        EXPECT_LE(label->width(), textWidth + TextSlack) << "not sized to its text";
        EXPECT_GE(label->height(), metrics.height()) << "clips its text";
        EXPECT_LE(label->height(), metrics.height() + TextSlack) << "not sized to its text";
    }

    EXPECT_EQ(dialog.size(), QSize(289, 206));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "the user must not resize it";
}

// The rows of the key table are closer than a label's line box; only their ink must not meet.
QRect Ink(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    // tightBoundingRect is relative to the baseline, so its top is negative. Adding the ascent and
    // the label's position brings it into dialog coordinates: at y 21 with an ascent of 11 the
    // baseline is at 32, and ink reaching 8 above it starts at 24.
    return metrics.tightBoundingRect(label.text())
        .translated(label.pos() + QPoint(0, metrics.ascent()));
}

// With a substitute face the widths differ from the classic ones; the texts must still stay
// inside their columns and boxes.
TEST_F(HelpDialog, TextsStayInsideTheirColumnsAndBoxes) {
    const std::array keys{dialog.Label1, dialog.Label2, dialog.Label3, dialog.Label4};
    const std::array actions{dialog.Label5, dialog.Label6, dialog.Label7, dialog.Label8};
    for (std::size_t row = 0; row < keys.size(); ++row) {
        SCOPED_TRACE(keys[row]->text().toStdString());
        // right() is the last column inside the box, x + width - 1. A key label at 60 beside an
        // action at 189 may therefore be 129 wide at most, ending at 188.
        EXPECT_LT(keys[row]->geometry().right(), actions[row]->x()) << "runs into the action";
        EXPECT_LT(actions[row]->geometry().right(), dialog.Bevel1->geometry().right());
        if (row + 1 < keys.size()) {
            EXPECT_LT(Ink(*keys[row]).bottom(), Ink(*keys[row + 1]).top());
            EXPECT_LT(Ink(*actions[row]).bottom(), Ink(*actions[row + 1]).top());
        }
    }
    const QFontMetrics copyright(dialog.Label9->font());
    // Label9 has a fixed box, so its geometry says nothing about whether the text fits. The text
    // itself is measured instead.
    EXPECT_LE(copyright.horizontalAdvance(dialog.Label9->text()), dialog.Label9->width());
    EXPECT_TRUE(dialog.Bevel4->geometry().contains(dialog.Label10->geometry()));
    EXPECT_TRUE(dialog.Bevel5->geometry().contains(dialog.WebLabel1->geometry()));
}

// The key names' boxes are those of the classic face; a substitute face must come out at
// about their widths, or the key names look smaller than their actions.
TEST_F(HelpDialog, KeyNamesFillTheirClassicBoxes) {
    // The bounds are inclusive: Label3, 124 wide in the table, may come out at 121 to 127, and its
    // height at 12 to 14.
    constexpr int Tolerance = 3;
    const std::vector<std::pair<const QLabel*, QSize>> boxes{
        {dialog.Label1, {59, 13}},
        {dialog.Label2, {67, 13}},
        {dialog.Label3, {124, 13}},
        {dialog.Label4, {53, 13}},
    };
    for (const auto& [label, box] : boxes) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_NEAR(label->width(), box.width(), Tolerance);
        EXPECT_NEAR(label->height(), box.height(), 1);
    }
}

// The credit line is centred in its band, as the copyright line and the link are.
TEST_F(HelpDialog, CreditLineIsCentredInItsBand) {
    const QRect credit = dialog.Label10->geometry();
    // The mask drops the vertical alignment bits, which this test leaves open.
    EXPECT_EQ(dialog.Label10->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The band starts at x 0 and is 281 wide, so its middle is 140.5. Dividing by 2.0 keeps the
    // half pixel, and the tolerance of 1 allows for a label placed on whole pixels.
    EXPECT_NEAR(credit.x() + credit.width() / 2.0, 281 / 2.0, 1.0)
        << "spans " << credit.left() << " to " << credit.right();
}

TEST_F(HelpDialog, ShowsTheKeysInTheirFaces) {
    struct Row {
        const QLabel* key;
        const char* keyText;
        const QLabel* action;
        const char* actionText;
    };
    const std::vector<Row> rows{
        {dialog.Label1, "Left Arrow", dialog.Label5, "move figure left"},
        {dialog.Label2, "Right Arrow", dialog.Label6, "move figure right"},
        {dialog.Label3, "Down Arrow or Space", dialog.Label7, "put figure"},
        {dialog.Label4, "Up Arrow", dialog.Label8, "rotate figure"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keyText);
        EXPECT_EQ(row.key->text(), row.keyText);
        EXPECT_EQ(row.action->text(), row.actionText);
        EXPECT_TRUE(row.key->font().bold());
        // pixelSize() is -1 for a font set in points, so this also requires the size to be given
        // in pixels.
        EXPECT_EQ(row.action->font().pixelSize(), 11);
        EXPECT_FALSE(row.action->font().bold());
        EXPECT_EQ(row.key->palette().color(QPalette::WindowText), Black);
    }
    EXPECT_EQ(dialog.Label9->text(), "Copyright (C) Ravik Software. All rights reserved.");
    EXPECT_EQ(dialog.Label10->text(), "Zelvor 2.0 by the Zelvor developers");
    EXPECT_EQ(dialog.WebLabel1->text(), "Ravik Software Website");
}

TEST_F(HelpDialog, IsAFixedPeachDialogWithoutTitleBarButtons) {
    EXPECT_EQ(dialog.windowTitle(), "Help");
    EXPECT_EQ(dialog.palette().color(QPalette::Window), Peach);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "without it Qt adds its own buttons";
    for (const Qt::WindowType button :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint}) {
        EXPECT_FALSE(flags & button) << "title-bar button flag " << button;
    }
    // Without the fill the label would not paint its palette's Window colour, and the colour check
    // below would say nothing about what is seen.
    EXPECT_TRUE(dialog.WebLabel1->autoFillBackground()) << "the link is opaque";
    EXPECT_EQ(dialog.WebLabel1->palette().color(QPalette::Window), Peach);
}

TEST_F(HelpDialog, CancelIsTheOnlyFocusableControlAndHasTheFocusAtEachShowing) {
    // findChildren also descends into nested widgets, so a focusable control deeper down is caught
    // too.
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        if (control != dialog.BitBtn1) {
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << control->metaObject()->className();
        }
    }
    EXPECT_EQ(dialog.BitBtn1->text(), "&Cancel");
    EXPECT_EQ(dialog.BitBtn1->toolTip(), "Close help");

    // The second showing proves that the focus returns after the dialog has been closed once.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        // Filled in while the dialog is up and judged after exec() returns. If act never runs they
        // stay null and false, and the checks fail.
        QWidget* focused = nullptr;
        bool stockIcon = false;
        ExecWith(dialog, [&](QWidget& modal) {
            focused = modal.focusWidget();
            stockIcon = !dialog.BitBtn1->icon().isNull();
            dialog.reject();
        });
        EXPECT_EQ(focused, dialog.BitBtn1);
        EXPECT_TRUE(stockIcon);
    }
}

TEST_F(HelpDialog, AClickOnCancelClosesItWithTheCancelResult) {
    const int result =
        ExecWith(dialog, [&](QWidget&) { QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton); });
    // If the click did not close the dialog, the guard would, and the result would be 101 instead
    // of 0.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// GoogleTest finds this by the argument's type and uses it to name a failing case. Otherwise it
// would print the struct's raw bytes.
void PrintTo(const KeyCase& keyCase, std::ostream* out) {
    *out << keyCase.name;
}

class HelpDialogClosingKey : public HelpDialog, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(HelpDialogClosingKey, ClosesItWithTheCancelResult) {
    const KeyCase& keyCase = GetParam();
    const int result =
        ExecWith(dialog, [&](QWidget& modal) { Type(modal, keyCase.key, keyCase.modifiers); });
    EXPECT_EQ(result, QDialog::Rejected) << (result == TimedOut ? "the key did not close it" : "");
    EXPECT_FALSE(dialog.isVisible());
}

// The dialog's own keys; its letter is the shared behaviour's, answered through the window
// (PlayerInputTest's every answer to every dialog).
INSTANTIATE_TEST_SUITE_P(
    Help, HelpDialogClosingKey,
    ::testing::Values(KeyCase{"Escape", Qt::Key_Escape}, KeyCase{"Enter", Qt::Key_Enter},
                      KeyCase{"Return", Qt::Key_Return}, KeyCase{"Space", Qt::Key_Space}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// A fixture of its own, because every TEST_P of a suite runs with all of that suite's parameters:
// the closing keys and these must not share one.
class HelpDialogOtherKey : public HelpDialog, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(HelpDialogOtherKey, LeavesItOpen) {
    const KeyCase& keyCase = GetParam();
    const int result = ExecWith(dialog, [&](QWidget& modal) {
        Type(modal, keyCase.key, keyCase.modifiers);
        // Lets anything the key has queued take effect, so a delayed close is not missed by the
        // visibility check.
        QCoreApplication::processEvents();
        // Only a dialog that is still up gets StillOpen. If the key closed it, the earlier result
        // stands and the comparison fails.
        if (modal.isVisible()) dialog.done(StillOpen);
    });
    EXPECT_EQ(result, StillOpen);
}

// CtrlC pairs the letter of Cancel with a modifier that must not trigger it. Tab has nowhere to
// move the focus, since the button is the only control that takes it.
INSTANTIATE_TEST_SUITE_P(Help, HelpDialogOtherKey,
                         ::testing::Values(KeyCase{"X", Qt::Key_X}, KeyCase{"Left", Qt::Key_Left},
                                           KeyCase{"Up", Qt::Key_Up}, KeyCase{"Tab", Qt::Key_Tab},
                                           KeyCase{"CtrlC", Qt::Key_C, Qt::ControlModifier},
                                           KeyCase{"AltX", Qt::Key_X, Qt::AltModifier}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and each must be unique, hence CtrlC without a plus sign.
                             return info.param.name;
                         });

TEST_F(HelpDialog, FirstShowingIsCentredOnTheScreenAndLaterOnesKeepTheClosingPlace) {
    QRect first;
    ExecWith(dialog, [&](QWidget&) {
        first = dialog.frameGeometry();
        dialog.reject();
    });
    const QRect screen = dialog.screen()->geometry();
    // The frame, title bar included, is centred on the whole screen, and halves are dropped. On a
    // screen 800 by 800 a frame 289 by 230 stands at 255, 285.
    EXPECT_EQ(first.topLeft(), screen.topLeft() + QPoint((screen.width() - first.width()) / 2,
                                                         (screen.height() - first.height()) / 2));

    // The two offsets differ in size and sign, so a swapped or lost coordinate shows up in the
    // third showing.
    const QPoint movedTo = first.topLeft() + QPoint(-37, 23);
    QPoint afterMove;
    ExecWith(dialog, [&](QWidget&) {
        EXPECT_EQ(dialog.frameGeometry().topLeft(), first.topLeft()) << "second showing moved";
        dialog.move(movedTo);
        QCoreApplication::processEvents();
        dialog.reject();
    });
    ExecWith(dialog, [&](QWidget&) {
        afterMove = dialog.frameGeometry().topLeft();
        dialog.reject();
    });
    EXPECT_EQ(afterMove, movedTo);
}

// QDesktopServices calls its handler by slot name through the meta-object, which is why this needs
// Q_OBJECT, a slot, and the moc include at the end.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

// Catches every address the link hands to the desktop, in the schemes a wrong one could use.
class HelpLink : public HelpDialog {
protected:
    HelpLink() {
        for (const char* scheme : Schemes) {
            // From here on an address in this scheme goes to the catcher's open slot instead of
            // starting a browser or other program. The name must match the slot exactly.
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        }
    }
    // The registrations are process-wide and point at catcher. The destructor's body runs before
    // the members are destroyed, so no handler outlives its object.
    ~HelpLink() override {
        for (const char* scheme : Schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void ClickLink() {
        QTest::mouseClick(dialog.WebLabel1, Qt::LeftButton, Qt::NoModifier,
                          dialog.WebLabel1->rect().center());
    }

    // Shared by the constructor and destructor, so whatever is registered is also removed.
    static constexpr std::array Schemes{"https", "http", "ftp", "file", "javascript", "mailto"};
    UrlCatcher catcher;
};

TEST_F(HelpLink, LooksLikeALinkOnlyWhileThePointerIsOverIt) {
    LinkLabel& link = *dialog.WebLabel1;
    const auto expectLook = [&](const QColor& colour, bool underlined) {
        // foregroundRole() names the palette entry the label draws its text with, so the check
        // follows the colour in use.
        EXPECT_EQ(link.palette().color(link.foregroundRole()), colour);
        EXPECT_EQ(link.font().underline(), underlined);
        EXPECT_FALSE(link.font().bold());
        EXPECT_FALSE(link.font().italic());
        EXPECT_FALSE(link.font().strikeOut());
    };
    expectLook(Black, false);
    const QPointF inside = link.rect().center();
    // The second round shows that leaving restored the look completely and that entering works
    // again.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The same point is given three times: within the label, within the dialog and on the
        // screen.
        QEnterEvent enter(inside, link.mapTo(&dialog, inside), link.mapToGlobal(inside));
        QApplication::sendEvent(&link, &enter);
        expectLook(LinkBlue, true);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&link, &leave);
        expectLook(Black, false);
    }
    EXPECT_EQ(link.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(HelpLink, AClickOpensTheWebsiteAndLeavesTheDialogOpen) {
    const QUrl address = dialog.WebLabel1->webAddress();
    // Asserted before any click, since the comparison below would mean little for an address
    // without the right scheme or a host.
    ASSERT_EQ(address.scheme(), "https");
    ASSERT_FALSE(address.host().isEmpty());
    // Shown without exec(), as the clicks are delivered directly. It has to be visible for the
    // later check that the click left it open.
    dialog.show();

    ClickLink();
    ClickLink();

    EXPECT_EQ(catcher.opened, (std::vector<QUrl>{address, address})) << "each click tries again";
    EXPECT_TRUE(dialog.isVisible());
    dialog.reject();
}

TEST_F(HelpLink, AClickDoesNothingWhenTheLinkIsSwitchedOff) {
    // The address itself stays set, so the switch alone has to stop the click.
    dialog.WebLabel1->setGotoWebAddress(false);
    ClickLink();
    EXPECT_TRUE(catcher.opened.empty());
}

TEST_F(HelpLink, OtherButtonsAndReleasesOutsideOpenNothing) {
    QTest::mouseClick(dialog.WebLabel1, Qt::RightButton, Qt::NoModifier,
                      dialog.WebLabel1->rect().center());
    // Pressed inside but released 5 pixels beyond the bottom right corner, as when a player drags
    // off the link to change their mind.
    QTest::mousePress(dialog.WebLabel1, Qt::LeftButton, Qt::NoModifier,
                      dialog.WebLabel1->rect().center());
    QTest::mouseRelease(dialog.WebLabel1, Qt::LeftButton, Qt::NoModifier,
                        dialog.WebLabel1->rect().bottomRight() + QPoint(5, 5));
    EXPECT_TRUE(catcher.opened.empty());
}

TEST_F(HelpLink, NeverOpensAnAddressThatIsNotHttps) {
    // The list also holds addresses with the https scheme but no host, one with no scheme at all,
    // and an empty one.
    for (const char* address :
         {"http://www.ravik-software.example/", "ftp://www.ravik-software.example/",
          "file:///etc/passwd", "javascript:alert(1)", "mailto:someone@ravik-software.example",
          "https://", "https:no-host", "www.ravik-software.example", ""}) {
        SCOPED_TRACE(address);
        dialog.WebLabel1->setWebAddress(QUrl(address));
        ClickLink();
        EXPECT_TRUE(catcher.opened.empty());
        // Keeps an address that was wrongly opened from failing the rows after it as well.
        catcher.opened.clear();
    }
}

}  // namespace
}  // namespace zelvor::testing

#include "HelpDialogTest.moc"
