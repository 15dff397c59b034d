// What a screen reader hears: every button named, the glass and preview described, the
// level and score readable.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "tests/KnownWords.h"
#include "ui/SpeedButton.h"
#include "ui/Zelvor1.h"

namespace zelvor::testing {
namespace {

QString Said(QObject* object, QAccessible::Text what) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(what) : QStringLiteral("<none>");
}

// The window is never shown here: names and descriptions must be there from construction. The
// description has to equal the tooltip, so the two cannot drift apart.
TEST(AccessibilityTest, EveryButtonHasAName) {
    TMorvo1 window;
    const std::vector<std::pair<SpeedButton*, QString>> names{
        {window.SpeedButton1, "Move left"},  {window.SpeedButton2, "Rotate"},
        {window.SpeedButton3, "Move right"}, {window.SpeedButton4, "Put"},
        {window.SpeedButton5, "Start"},      {window.SpeedButton6, "Pause"},
        {window.SpeedButton7, "Reset"},      {window.SpeedButton8, "Close"},
        {window.SpeedButton9, "Help"},
    };
    for (const auto& [button, name] : names) {
        EXPECT_EQ(Said(button, QAccessible::Name), name);
        EXPECT_EQ(Said(button, QAccessible::Description), button->toolTip());
    }
}

TEST(AccessibilityTest, GlassAndPreviewAreDescribedAndCountersRead) {
    TMorvo1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(Said(window.Bevel3, QAccessible::Name), "Glass");
    EXPECT_TRUE(Said(window.Bevel3, QAccessible::Description).contains("19 cells wide"));
    EXPECT_EQ(Said(window.Bevel4, QAccessible::Name), "Next figure");
    // Kept from before the game starts and compared below with the words for the figure then
    // waiting.
    const QString before = Said(window.Bevel4, QAccessible::Description);
    EXPECT_TRUE(before.startsWith("Next figure: ")) << before.toStdString();

    // A counter's name is its value and its description says what it counts, so a reader can speak
    // both.
    EXPECT_EQ(Said(window.Label3, QAccessible::Name), "1");
    EXPECT_EQ(Said(window.Label3, QAccessible::Description), "Level");
    EXPECT_EQ(Said(window.Label4, QAccessible::Name), "0");
    EXPECT_EQ(Said(window.Label4, QAccessible::Description), "Score");

    // Each new figure draws the next one; the words follow the picture, a change of colour alone
    // included.
    const auto expected = [&] {
        // Asks the game afresh at each call, so the expected words follow the current next figure.
        return NextFigureWords(window.game().NextShape(), window.game().NextColor());
    };
    EXPECT_EQ(before.toStdString(), expected());
    QTest::keyClick(&window, Qt::Key_S);
    int colourOnly = 0;
    for (int i = 0; i < 60; ++i) {
        const int shape = window.game().NextShape();
        const int colour = window.game().NextColor();
        // Each round resets the game and ticks it once by hand, so sixty figures come without
        // waiting for the real timer.
        QTest::keyClick(&window, Qt::Key_R);
        window.game().Timer1Timer();
        // Counts rounds such as shape 3 staying 3 while its colour changes, where words refreshed
        // only on a new shape would go stale.
        if (window.game().NextShape() == shape && window.game().NextColor() != colour) ++colourOnly;
        ASSERT_EQ(Said(window.Bevel4, QAccessible::Description).toStdString(), expected())
            << "figure " << i;
    }
    // Without one such round the loop would pass without having tested a change of colour alone.
    EXPECT_GT(colourOnly, 0) << "no figure changed its colour alone";
    // One drop takes the score, read as 0 above, to 5, which shows that the label's name follows
    // its value.
    QTest::keyClick(&window, Qt::Key_Space);
    window.game().Timer1Timer();
    EXPECT_EQ(Said(window.Label4, QAccessible::Name), "5");
}

}  // namespace
}  // namespace zelvor::testing
