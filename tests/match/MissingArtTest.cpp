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
        std::function<stage::Node*()> create;
        bool built;
    };
    const Case cases[] = {
        {"goal", [] { return GoalNet::create(); }, true},
        {"puck", [] { return Puck::create(); }, true},
        {"forward", [] { return Forward::create(0); }, false},
        {"goalie", [] { return Goalie::create(); }, true},
        {"scoreboard", [] { return ScoreBoard::create(); }, true},
    };
    matchtest::MatchStage stage;
    stage::FileUtils::getInstance()->setResourceDirectory("/nonexistent/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage::test::LogLines log;
        EXPECT_EQ(c.create() != nullptr, c.built);
        EXPECT_FALSE(log.get().empty());
    }
    // The world steps with whatever could be made.
    Physics::instance()->simulate(1.0f / 60.0f);
}

} // namespace
