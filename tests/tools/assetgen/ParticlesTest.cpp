// The fireworks particle file has every key the particle system reads and ends by itself.

#include "tests/tools/assetgen/AssetFolder.h"

#include "stage/io/PropertyList.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace assets::test;

// Reads the fireworks property list into a dictionary and checks first that the keys are there,
// then that their values describe a short upward burst. The timing, the particle limit and the
// texture are checked as combinations of values, so changing one key may require changing another.
TEST(Particles, FireworksBurstUpwardsAndFinish)
{
    stage::ValueMap fireworks = stage::PropertyList::readDictionary((assetDir() / "fireworks.plist").string());
    ASSERT_FALSE(fireworks.empty());
    for (const char* key : {"maxParticles", "duration", "angle", "angleVariance", "speed", "speedVariance",
             "particleLifespan", "particleLifespanVariance", "startParticleSize", "startParticleSizeVariance",
             "finishParticleSize", "finishParticleSizeVariance", "startColorRed", "startColorGreen",
             "startColorBlue", "startColorAlpha", "startColorVarianceRed", "startColorVarianceGreen",
             "startColorVarianceBlue", "startColorVarianceAlpha", "finishColorRed", "finishColorGreen",
             "finishColorBlue", "finishColorAlpha", "finishColorVarianceRed", "finishColorVarianceGreen",
             "finishColorVarianceBlue", "finishColorVarianceAlpha", "gravityx", "gravityy", "radialAcceleration",
             "radialAccelVariance", "tangentialAcceleration", "tangentialAccelVariance", "sourcePositionx",
             "sourcePositiony", "sourcePositionVariancex", "sourcePositionVariancey", "emitterType",
             "blendFuncSource", "blendFuncDestination", "textureFileName", "emissionRate"}) {
        EXPECT_TRUE(fireworks.count(key)) << key;
    }
    double duration = fireworks["duration"].asDouble();
    // A negative duration would emit for ever; the last spark must fade within a few seconds.
    EXPECT_GT(duration, 0);
    // A spark emitted at the very end lives at most its lifespan plus the variance. With 1, 2 and
    // 0.5 seconds the last one is gone after 3.5.
    EXPECT_LT(duration + fireworks["particleLifespan"].asDouble() + fireworks["particleLifespanVariance"].asDouble(),
        5.0);
    // Angles from 60 to 120 degrees pass, where 90 is straight up; the negative gravity then pulls
    // the sparks back down.
    EXPECT_NEAR(fireworks["angle"].asDouble(), 90, 30);
    EXPECT_LT(fireworks["gravityy"].asDouble(), 0);
    EXPECT_GT(fireworks["speed"].asDouble(), 0);
    // The limit must hold everything emitted in the burst, up to 2000: a rate of 1000 over 0.5
    // seconds needs room for 500, and 5000 over 1 second for 2000.
    EXPECT_GE(fireworks["maxParticles"].asDouble(),
        std::min(fireworks["emissionRate"].asDouble() * duration, 2000.0));
    EXPECT_EQ(fireworks["emitterType"].asInt(), 0);
    EXPECT_EQ(fireworks["blendFuncSource"].asInt(), 770);
    EXPECT_EQ(fireworks["blendFuncDestination"].asInt(), 771);
    // The alpha must end at exactly 0, or sparks would vanish abruptly at the end of their life.
    EXPECT_EQ(fireworks["finishColorAlpha"].asDouble(), 0);
    std::string texture = fireworks["textureFileName"].asString();
    EXPECT_EQ(texture, "spark.png");
    EXPECT_TRUE(std::filesystem::is_regular_file(assetDir() / texture));
}
