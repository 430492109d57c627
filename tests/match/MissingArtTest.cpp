#include "match/Forward.h"
#include "match/GoalNet.h"
#include "match/Goalie.h"
#include "match/Puck.h"
#include "match/ScoreBoard.h"
#include "tests/match/MatchStage.h"
#include "tests/support/LogLines.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(MissingArtTest, EveryMatchObjectWithoutItsPicturesIsNoneAndSaysWhy)
{
    struct Case {
        const char* name;
        std::function<stage::Node*(Physics&)> create;
    };
    const Case cases[] = {
        {"goal", [](Physics& world) { return GoalNet::create(world); }},
        {"puck", [](Physics& world) { return Puck::create(world); }},
        {"forward", [](Physics& world) { return Forward::create(world, 0); }},
        {"goalie", [](Physics& world) { return Goalie::create(world); }},
        {"scoreboard", [](Physics&) { return ScoreBoard::create(); }},
    };
    matchtest::MatchStage stage;
    stage::FileUtils::getInstance()->setResourceDirectory("/nonexistent/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage::test::LogLines log;
        EXPECT_EQ(c.create(*stage.world()), nullptr);
        EXPECT_FALSE(log.get().empty());
    }
    // The world holds nothing of the objects that could not be made.
    stage.world()->simulate(1.0f / 60.0f);
}

} // namespace
