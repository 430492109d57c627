// Analytics on the desktop: nothing unless the setting turns it on, then one JSON line per event
// in the writable folder.

#include "platform/Analytics.h"
#include "tests/host/com/vantor/desktop/HostFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class AnalyticsLogTest : public hosttest::HostTest {
protected:
    void TearDown() override
    {
        // The setting is held in the host's VM rather than in the fixture, so it is removed here,
        // even after a failed ASSERT; left at "1", it would turn analytics on for a later test in
        // the same process.
        hosttest::setting("BRIMFROST_ANALYTICS", nullptr);
        HostTest::TearDown();
    }

    std::string file() const { return folder() + "analytics.jsonl"; }
};

} // namespace

TEST_F(AnalyticsLogTest, IsOffWithoutTheSetting)
{
    Analytics::logIapCoins("Main scene", 2030);
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(AnalyticsLogTest, WritesOneJsonLinePerEventWithItsParameters)
{
    hosttest::setting("BRIMFROST_ANALYTICS", "1");
    Analytics::logIapCoins("Main scene", 2030);
    Analytics::logIapStick("Shop \"quoted\"", 3);
    std::ifstream in(file());
    std::string first, second, third;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    // Two events were logged, so a third read has to fail: no blank or repeated line.
    EXPECT_FALSE(std::getline(in, third));
    // Numbers are expected as JSON strings, 2030 as "2030", and "Coins total" ahead of "Scene".
    EXPECT_NE(first.find("\"event\":\"IAP_COINS\",\"params\":{\"Coins total\":\"2030\",\"Scene\":\"Main scene\"}"),
              std::string::npos)
        << first;
    EXPECT_NE(second.find("\"Scene\":\"Shop \\\"quoted\\\"\""), std::string::npos) << second;
}
