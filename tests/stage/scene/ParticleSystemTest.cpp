/*
 * Loads one burst definition, sometimes with single entries replaced, runs it on a test stage and
 * checks counts, states and lit pixels. Time is measured in frames of 1/60 second, so expectations
 * follow from rate, speed and lifespan. A system emits for its duration, lets the last particles
 * live out their time and, if told to, then leaves the scene. Its randomness follows std::srand,
 * which the repeatability test relies on; the other tests leave room for scatter.
 */
#include "stage/scene/ParticleSystem.h"

#include "stage/io/PropertyList.h"
#include "tests/support/LogLines.h"
#include "tests/stage/scene/WidgetStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

using namespace stage;
using stage::test::kWidgetFixtures;
using stage::test::WidgetStage;

namespace {

// The fixture emits 40 particles a second for 0.5 s, each living 0.5 s, flying right at 120
// points a second.
ParticleSystem* burst()
{
    return ParticleSystem::create(kWidgetFixtures + "burst.plist");
}

// Counts a pixel as lit when its red exceeds 40, which ignores faint traces. The upper limits are
// excluded, so counts of adjoining areas can be added without overlap.
int litPixels(const WidgetStage& stage, int x0, int x1, int y0, int y1)
{
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            count += stage.pixel(x, y).r > 40 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST(ParticleSystem, ReadsTheDefinition)
{
    WidgetStage stage;
    ParticleSystem* system = burst();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 40u);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 40);
    EXPECT_TRUE(system->isBlendAdditive());
    EXPECT_TRUE(system->isActive());
    // Particles are born as frames run, so a new system is active but empty.
    EXPECT_EQ(system->getParticleCount(), 0u);

    // Without an emission rate the pool is filled once per lifespan.
    ValueMap definition = PropertyList::readDictionary(kWidgetFixtures + "burst.plist");
    // The rate must then come from the pool: 40 particles over a life of 0.5 seconds make 80 a
    // second, not the 40 the file states.
    definition.erase("emissionRate");
    // This pair of factors must not count as additive, whereas the fixture's own pair does.
    definition["blendFuncSource"] = Value(1);
    definition["blendFuncDestination"] = Value(771);
    ParticleSystem* derived = ParticleSystem::createWithDictionary(definition, kWidgetFixtures);
    ASSERT_NE(derived, nullptr);
    EXPECT_FLOAT_EQ(derived->getEmissionRate(), 80);
    EXPECT_FALSE(derived->isBlendAdditive());
}

TEST(ParticleSystem, MissingOrBrokenDefinitionsGiveNullOrBounds)
{
    WidgetStage stage;
    stage::test::LogLines log;
    EXPECT_EQ(ParticleSystem::create(kWidgetFixtures + "missing.plist"), nullptr);
    // A missing file is reported with one line, not one for each stage of loading.
    EXPECT_EQ(log.countTagged("ParticleSystem"), 1);
    EXPECT_EQ(ParticleSystem::createWithDictionary(ValueMap{}, ""), nullptr);
    // A corrupt count is bounded rather than trusted.
    ValueMap huge = PropertyList::readDictionary(kWidgetFixtures + "burst.plist");
    // Far beyond a 32-bit count, so it has to be limited before the pool is sized; the limit is
    // 10000.
    huge["maxParticles"] = Value(1e12);
    ParticleSystem* bounded = ParticleSystem::createWithDictionary(huge, kWidgetFixtures);
    ASSERT_NE(bounded, nullptr);
    EXPECT_EQ(bounded->getTotalParticles(), 10000u);
}

TEST(ParticleSystem, FinishesAndRemovesItselfAfterItsDurationAndLifespan)
{
    std::srand(1);
    WidgetStage stage;
    ParticleSystem* system = burst();
    system->setAutoRemoveOnFinish(true);
    system->setPosition(50, 120);
    stage.scene()->addChild(system);

    stage.frames(15); // 0.25 s
    EXPECT_TRUE(system->isActive());
    // About 10 are due after a quarter of a second at 40 a second; asking for more than 5 leaves
    // slack.
    EXPECT_GT(system->getParticleCount(), 5u);
    stage.frames(20); // 0.58 s: emission is over, the last particles still fly
    EXPECT_FALSE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0u);
    ASSERT_EQ(stage.scene()->getChildrenCount(), 1u);
    stage.frames(16); // 0.85 s
    // The last particles are born near 0.5 seconds and live another 0.5, so the system may not
    // leave before about 1 second, although emission ended long ago.
    ASSERT_EQ(stage.scene()->getChildrenCount(), 1u);
    stage.frames(12); // 1.05 s: duration + lifespan have passed
    // The scene has let the system go, so the pointer is not used after this.
    EXPECT_EQ(stage.scene()->getChildrenCount(), 0u);
}

TEST(ParticleSystem, WithoutAutoRemoveAFinishedSystemStays)
{
    WidgetStage stage;
    ParticleSystem* system = burst();
    stage.scene()->addChild(system);
    // About 1.17 seconds, well past the duration plus the lifespan.
    stage.frames(70);
    EXPECT_EQ(stage.scene()->getChildrenCount(), 1u);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0u);

    // Starts the elapsed time afresh, so the finished system emits again. Six frames at 40 a
    // second are due about 4 particles.
    system->resetSystem();
    stage.frames(6);
    EXPECT_TRUE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0u);
    // Ends emission at once, long before the 0.5 seconds are up.
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
}

TEST(ParticleSystem, FliesAlongItsAngleAndStaysInTheWorldWhenTheEmitterMoves)
{
    WidgetStage stage;
    ParticleSystem* system = burst();
    system->setAngle(90); // straight up
    system->setPosition(160, 40);
    stage.scene()->addChild(system);
    // A third of a second at 120 points a second is 40 points, so the oldest particles are near y
    // = 80, inside the band counted next.
    stage.frames(20);
    EXPECT_GT(litPixels(stage, 150, 170, 60, 100), 20);
    // Leaves out a strip of 20 points on either side of the emitter's x, so the particles' own
    // width is not taken for a wrong direction.
    EXPECT_EQ(litPixels(stage, 0, 140, 0, 240) + litPixels(stage, 180, 320, 0, 240), 0);

    // The emitter jumps right; what is in the air keeps flying where it was.
    system->setPosition(280, 40);
    // One frame moves the particles by 2 points, so the cloud must still be around x = 160. If
    // they hung on the emitter, they would now be near 280.
    stage.frames(1);
    EXPECT_GT(litPixels(stage, 150, 170, 60, 110), 20);
}

TEST(ParticleSystem, RunsAreRepeatableAfterSrand)
{
    auto run = [] {
        // Seeded inside the lambda, so both runs draw the same sequence; the stage is new each
        // time as well.
        std::srand(42);
        WidgetStage stage;
        ParticleSystem* system = ParticleSystem::create(kWidgetFixtures + "burst.plist");
        system->setAngle(45);
        system->setPosition(60, 60);
        stage.scene()->addChild(system);
        stage.frames(25);
        std::vector<uint8_t> pixels;
        int width = 0, height = 0;
        stage.backend().readPixels(pixels, width, height);
        return pixels;
    };
    std::vector<uint8_t> first = run();
    // Compares whole frames byte by byte, so one particle off by a pixel is enough to fail.
    EXPECT_EQ(first, run());
}

TEST(ParticleSystem, HostileNumbersNeitherCrashNorDrawGarbage)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A NaN count has no size; the others break the flight of every particle.
    ValueMap noCount = PropertyList::readDictionary(kWidgetFixtures + "burst.plist");
    noCount["maxParticles"] = Value(nan);
    EXPECT_EQ(ParticleSystem::createWithDictionary(noCount, kWidgetFixtures), nullptr);

    // Each case spoils a single entry and leaves the rest valid, so the system must still be
    // created and has to tame the value itself.
    const std::vector<std::pair<const char*, double>> cases = {
        {"speed", nan},        {"speed", 1e300},           {"startColorRed", nan}, {"gravityy", -inf},
        {"rotationEnd", 3e38}, {"startParticleSizeVariance", nan}, {"angle", inf}, {"emissionRate", nan},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        WidgetStage stage;
        ValueMap definition = PropertyList::readDictionary(kWidgetFixtures + "burst.plist");
        definition[key] = Value(value);
        ParticleSystem* system = ParticleSystem::createWithDictionary(definition, kWidgetFixtures);
        ASSERT_NE(system, nullptr);
        // A NaN rate has to be replaced on loading: every sum it entered would turn into NaN too.
        EXPECT_TRUE(std::isfinite(system->getEmissionRate()));
        // The two areas checked below begin 60 points under and over this row, far beyond a normal
        // particle's reach.
        system->setPosition(50, 120);
        stage.scene()->addChild(system);
        stage.frames(20);
        // Whatever was asked, the frame away from the emitter's row stays dark, and what flies is finite.
        EXPECT_EQ(litPixels(stage, 0, 320, 0, 60), 0);
        EXPECT_EQ(litPixels(stage, 0, 320, 180, 240), 0);
    }
}

TEST(ParticleSystem, SizesBeyondAnyEffectAreHeldToABound)
{
    // Particles screen-wide each would make a frame of thousands of them take seconds.
    for (const char* key : {"startParticleSize", "finishParticleSize", "startParticleSizeVariance"}) {
        SCOPED_TRACE(key);
        WidgetStage stage;
        ValueMap definition = PropertyList::readDictionary(kWidgetFixtures + "burst.plist");
        // Finite, unlike the NaN and infinite values above, so a check for finiteness lets it pass
        // and a real upper limit is needed.
        definition[key] = Value(1e30);
        ParticleSystem* system = ParticleSystem::createWithDictionary(definition, kWidgetFixtures);
        ASSERT_NE(system, nullptr);
        system->setPosition(50, 120);
        stage.scene()->addChild(system);
        stage.frames(20);
        // Limiting the size must not end in drawing nothing.
        EXPECT_GT(litPixels(stage, 0, 320, 90, 150), 0);
        // The flight stays on the emitter's row: nothing reaches 40 points above or below it.
        EXPECT_EQ(litPixels(stage, 0, 320, 0, 80), 0);
        // The dark areas end 40 points from the row at 120, so the limit must keep half a
        // particle's height below that, whichever of the three entries was inflated.
        EXPECT_EQ(litPixels(stage, 0, 320, 160, 240), 0);
    }
}
