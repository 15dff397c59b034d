// The X transport choice is in the environment while the application opens its display, and
// gone afterwards, so that the programs the game starts do not inherit it.
#include <gtest/gtest.h>

#include <QByteArray>

#include "ui/PaintTransport.h"

namespace zelvor::testing {
namespace {

constexpr const char* Variable = "QT_XCB_NO_MITSHM";

TEST(PaintTransportTest, SetForTheDisplayThenGivenBack) {
    qunsetenv(Variable);
    PaintsDownTheConnection transport;
    EXPECT_EQ(qgetenv(Variable), "1");
    transport.restoreEnvironment();
    EXPECT_FALSE(qEnvironmentVariableIsSet(Variable));
}

TEST(PaintTransportTest, APlayersOwnChoiceStandsAndStays) {
    qputenv(Variable, "0");
    PaintsDownTheConnection transport;
    EXPECT_EQ(qgetenv(Variable), "0");
    transport.restoreEnvironment();
    EXPECT_EQ(qgetenv(Variable), "0");
    qunsetenv(Variable);
}

}  // namespace
}  // namespace zelvor::testing
