/*
 * Checks how parseArguments turns the runner's command line into RunnerOptions for matches and
 * championships played without a person. Two tests parse good lines and read back both the stored
 * fields and the answers derived from them, playsChampionships() and viewsAGivenState(). The last
 * feeds in bad lines and expects false plus a message saying why.
 */
#include "app/desktop/runner/RunnerOptions.h"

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
    // Team codes are stored as indices, split at the dash: CAN-FIN gives 0 and 2.
    EXPECT_EQ(options.match.team1, 0);
    EXPECT_EQ(options.match.team2, 2);
    EXPECT_EQ(options.match.round, 3);
    EXPECT_TRUE(options.match.autoplay);
    // A repeated --skill adds to the list in the order given instead of replacing it; the word
    // weak is stored as 0.0 beside the plain number 0.75.
    EXPECT_EQ(options.match.skills, (std::vector<float>{0.0f, 0.75f}));
    EXPECT_EQ(options.match.matches, 200);
    // A headless match runs to its end, on scratch settings.
    EXPECT_EQ(options.frames, 0);
    EXPECT_TRUE(options.viewsAGivenState());
}

TEST(MatchOptionsTest, AutoplayWithoutAMatchPlaysChampionships)
{
    RunnerOptions options;
    std::string error;
    ASSERT_TRUE(parseArguments({"--headless", "--autoplay", "--championships", "3", "--skill", "good"}, options, error))
        << error;
    EXPECT_TRUE(options.playsChampionships());
    EXPECT_EQ(options.championships, 3);
    // Played to the end from the game's own start, on the player's own settings.
    EXPECT_EQ(options.frames, 0);
    EXPECT_FALSE(options.viewsAGivenState());

    // The same options object is parsed into again, after a line that asked for 3 championships:
    // with --match present, --autoplay must no longer mean championships.
    ASSERT_TRUE(parseArguments({"--headless", "--match", "--autoplay"}, options, error)) << error;
    EXPECT_FALSE(options.playsChampionships());
}

TEST(MatchOptionsTest, BadValuesAreRefusedWithTheReason)
{
    // The first rows hold values that are malformed or out of range; from the lone --teams row on,
    // the options are mostly well formed but refused for the company they keep.
    const struct {
        std::vector<std::string> arguments;
        const char* reason;
    } cases[] = {
        {{"--match", "--teams", "CAN"}, "--teams takes two different team codes"},
        {{"--match", "--teams", "CAN-CAN"}, "--teams takes two different team codes"},
        {{"--match", "--teams", "CAN-XYZ"}, "--teams takes two different team codes"},
        {{"--match", "--round", "6"}, "--round takes a championship round"},
        {{"--match", "--round", "0"}, "--round takes a championship round"},
        {{"--match", "--matches", "0"}, "--matches takes a number"},
        {{"--match", "--matches", "-3"}, "--matches takes a number"},
        {{"--match", "--skill", "expert"}, "--skill takes weak, average, good"},
        {{"--match", "--skill", "1.5"}, "--skill takes weak, average, good"},
        {{"--match", "--matches"}, "--matches needs a value"},
        {{"--teams", "CAN-FIN"}, "--teams, --round and --matches go with --match"},
        {{"--autoplay", "--matches", "3"}, "--teams, --round and --matches go with --match"},
        {{"--skill", "good"}, "--skill goes with --autoplay"},
        {{"--championships", "3"}, "--championships goes with --autoplay, without --match"},
        {{"--match", "--autoplay", "--championships", "3"}, "--championships goes with --autoplay, without --match"},
        {{"--autoplay", "--championships", "0"}, "--championships takes a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        RunnerOptions options;
        std::string error;
        EXPECT_FALSE(parseArguments(c.arguments, options, error));
        // rfind from position 0 can match only at the start, so the message must begin with the
        // reason but may go on after it.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
}

} // namespace
} // namespace desktop
