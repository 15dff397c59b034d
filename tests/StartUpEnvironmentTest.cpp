// The game's choices for Qt are in the environment while the application opens its display, and
// gone afterwards, so that the programs the game starts do not inherit them.
#include <gtest/gtest.h>

#include <QByteArray>

#include "ui/StartUpEnvironment.h"

namespace zelvor::testing {
namespace {

struct Choice {
    const char* variable;
    QByteArray value;
};

const Choice Choices[] = {{"QT_XCB_NO_MITSHM", "1"}, {"QT_IM_MODULE", "none"}};

TEST(StartUpEnvironmentTest, SetForTheDisplayThenGivenBack) {
    for (const Choice& choice : Choices)
        qunsetenv(choice.variable);
    StartUpEnvironment environment;
    for (const Choice& choice : Choices)
        EXPECT_EQ(qgetenv(choice.variable), choice.value);
    environment.restore();
    for (const Choice& choice : Choices)
        EXPECT_FALSE(qEnvironmentVariableIsSet(choice.variable)) << choice.variable;
}

TEST(StartUpEnvironmentTest, APlayersOwnChoiceStandsAndStays) {
    for (const Choice& choice : Choices) {
        qputenv(choice.variable, "players own");
        StartUpEnvironment environment;
        EXPECT_EQ(qgetenv(choice.variable), "players own");
        environment.restore();
        EXPECT_EQ(qgetenv(choice.variable), "players own");
        qunsetenv(choice.variable);
    }
}

}  // namespace
}  // namespace zelvor::testing
