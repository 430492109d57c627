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

// Without its pictures an object is built with the engine's stand-in where it knows its shapes;
// without its atlas's frame list it is none. Either way it says why.
TEST(MissingArtTest, EveryMatchObjectWithoutItsPicturesIsStandInOrNoneAndSaysWhy)
{
    struct Case {
        const char* name;
        std::function<stage::Node*(Physics&)> create;
        bool built;
    };
    const Case cases[] = {
        {"goal", [](Physics& world) { return GoalNet::create(world); }, true},
        {"puck", [](Physics& world) { return Puck::create(world); }, true},
        {"forward", [](Physics& world) { return Forward::create(world, 0); }, false},
        {"goalie", [](Physics& world) { return Goalie::create(world); }, true},
        {"scoreboard", [](Physics&) { return ScoreBoard::create(); }, true},
    };
    matchtest::MatchStage stage;
    stage::FileUtils::getInstance()->setResourceDirectory("/nonexistent/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage::test::LogLines log;
        EXPECT_EQ(c.create(*stage.world()) != nullptr, c.built);
        EXPECT_FALSE(log.get().empty());
    }
    // The world steps with whatever could be made.
    stage.world()->simulate(1.0f / 60.0f);
}

} // namespace
