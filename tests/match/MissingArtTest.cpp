/*
 * Takes the asset directory away and then asks five match classes for an object: each create()
 * must return null and leave something in the log. One step of the physics world follows, which
 * must get by with none of them made.
 */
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
        std::function<stage::Node*()> create;
    };
    const Case cases[] = {
        {"goal", [] { return GoalNet::create(); }},
        {"puck", [] { return Puck::create(); }},
        {"forward", [] { return Forward::create(0); }},
        {"goalie", [] { return Goalie::create(); }},
        {"scoreboard", [] { return ScoreBoard::create(); }},
    };
    matchtest::MatchStage stage;
    // Must follow the stage's construction, whose constructor sets the real asset directory; its
    // destructor restores the earlier one.
    stage::FileUtils::getInstance()->setResourceDirectory("/nonexistent/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage::test::LogLines log;
        EXPECT_EQ(c.create(), nullptr);
        EXPECT_FALSE(log.get().empty());
    }
    // The world holds nothing of the objects that could not be made.
    Physics::instance()->simulate(1.0f / 60.0f);
}

} // namespace
