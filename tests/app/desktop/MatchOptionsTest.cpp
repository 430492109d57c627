#include "app/desktop/RunnerOptions.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(MatchOptionsTest, MatchOptionsAreRead)
{
    RunnerOptions options;
    std::string error;
    ASSERT_TRUE(parseArguments({"--headless", "--match", "--teams", "CAN-FIN", "--round", "3", "--autoplay", "--skill",
                                "weak", "--skill", "0.75", "--matches", "200"},
                               options, error))
        << error;
    EXPECT_TRUE(options.match.enabled);
    EXPECT_EQ(options.match.team1, 0);
    EXPECT_EQ(options.match.team2, 2);
    EXPECT_EQ(options.match.round, 3);
    EXPECT_TRUE(options.match.autoplay);
    EXPECT_EQ(options.match.skills, (std::vector<float>{0.0f, 0.75f}));
    EXPECT_EQ(options.match.matches, 200);
    // A headless match runs to its end, on scratch settings.
    EXPECT_EQ(options.frames, 0);
    EXPECT_TRUE(options.viewsAGivenState());
}

TEST(MatchOptionsTest, BadValuesAreRefusedWithTheReason)
{
    const struct {
        std::vector<std::string> arguments;
        const char* reason;
    } cases[] = {
        {{"--teams", "CAN"}, "--teams takes two different team codes"},
        {{"--teams", "CAN-CAN"}, "--teams takes two different team codes"},
        {{"--teams", "CAN-XYZ"}, "--teams takes two different team codes"},
        {{"--round", "6"}, "--round takes a championship round"},
        {{"--round", "0"}, "--round takes a championship round"},
        {{"--matches", "0"}, "--matches takes a number"},
        {{"--matches", "-3"}, "--matches takes a number"},
        {{"--skill", "expert"}, "--skill takes weak, average, good"},
        {{"--skill", "1.5"}, "--skill takes weak, average, good"},
        {{"--matches"}, "--matches needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        RunnerOptions options;
        std::string error;
        EXPECT_FALSE(parseArguments(c.arguments, options, error));
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
}

} // namespace
} // namespace desktop
