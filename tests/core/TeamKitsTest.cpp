// Two teams on the ice are told apart by anyone: every pairing, either side at home, in normal
// colour vision and with each kind of dichromacy.

#include "core/ColourVision.h"
#include "core/TeamKits.h"
#include "core/Teams.h"
#include "stage/io/FileUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* visionName(ColourVision vision)
{
    switch (vision) {
    case ColourVision::kNormal:
        return "normal";
    case ColourVision::kDeuteranopia:
        return "deuteranopia";
    case ColourVision::kProtanopia:
        return "protanopia";
    case ColourVision::kTritanopia:
        return "tritanopia";
    }
    return "?";
}

class TeamKitsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mOldResources = stage::FileUtils::getInstance()->getResourceDirectory();
        stage::FileUtils::getInstance()->setResourceDirectory(BRIMFROST_ASSET_DIR);
    }
    void TearDown() override { stage::FileUtils::getInstance()->setResourceDirectory(mOldResources); }

private:
    std::string mOldResources;
};

} // namespace

TEST(ColourVision, DeltaE2000MatchesThePublishedTestPairs)
{
    // Pairs of the CIEDE2000 reference data set (Sharma, Wu and Dalal 2005).
    struct Pair {
        Lab first;
        Lab second;
        double deltaE;
    };
    const Pair kPairs[] = {
        {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
        {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
        {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
        {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Pair& pair : kPairs) {
        EXPECT_NEAR(deltaE2000(pair.first, pair.second), pair.deltaE, 1e-4);
        EXPECT_NEAR(deltaE2000(pair.second, pair.first), pair.deltaE, 1e-4);
    }
}

TEST(ColourVision, TheSimulationsConfuseWhatEachDichromatConfuses)
{
    const stage::Color3B red{200, 30, 30};
    const stage::Color3B green{60, 120, 30};
    // Red and green lie far apart to normal eyes and close together without red or green cones.
    EXPECT_GT(deltaE2000(red, green, ColourVision::kNormal), 40);
    EXPECT_LT(deltaE2000(red, green, ColourVision::kDeuteranopia), 20);
    EXPECT_LT(deltaE2000(red, green, ColourVision::kProtanopia), 20);
    // Grey is grey to everyone; white stays white.
    for (ColourVision vision : kColourVisions) {
        const stage::Color3B grey = simulateVision({128, 128, 128}, vision);
        EXPECT_NEAR(grey.r, 128, 1);
        EXPECT_NEAR(grey.g, 128, 1);
        EXPECT_NEAR(grey.b, 128, 1);
        EXPECT_EQ(simulateVision({255, 255, 255}, vision), (stage::Color3B{255, 255, 255}));
    }
}

TEST_F(TeamKitsTest, EveryPairingIsToldApartInEveryVision)
{
    int alternates = 0;
    for (int first = 0; first < kTeamCount; ++first) {
        for (int second = first + 1; second < kTeamCount; ++second) {
            // Either team may be the user's, at home.
            for (auto [home, away] : {std::pair{first, second}, std::pair{second, first}}) {
                const bool alternate = awayWearsAlternate(home, away);
                alternates += alternate;
                const stage::Color3B& homeColour = teamKit(home, false).mainColour();
                const stage::Color3B& awayColour = teamKit(away, alternate).mainColour();
                for (ColourVision vision : kColourVisions) {
                    EXPECT_GE(deltaE2000(homeColour, awayColour, vision), kKitClashDeltaE)
                        << kTeamCodes[home] << " at home against " << kTeamCodes[away]
                        << (alternate ? " in its alternate" : "") << ", " << visionName(vision);
                }
            }
        }
    }
    // The kits that look alike to someone are not all but a few: most pairings play as they are.
    EXPECT_GT(alternates, 0);
    EXPECT_LT(alternates, kTeamCount * (kTeamCount - 1) / 2);
}

TEST_F(TeamKitsTest, TheClashesPlayersSawWearTheAlternate)
{
    const std::pair<const char*, const char*> kSeen[] = {{"SWE", "UKR"}, {"SUI", "CAN"}, {"DEN", "RUS"}, {"FIN", "SVK"}};
    auto id = [](const char* code) {
        for (int team = 0; team < kTeamCount; ++team) {
            if (std::string(kTeamCodes[team]) == code) {
                return team;
            }
        }
        return -1;
    };
    for (const auto& [a, b] : kSeen) {
        EXPECT_TRUE(awayWearsAlternate(id(a), id(b))) << a << " against " << b;
        EXPECT_TRUE(awayWearsAlternate(id(b), id(a))) << b << " against " << a;
        // The alternate comes from the asset generator's file, not the team's own kit again.
        EXPECT_NE(teamKit(id(b), true).mainColour(), teamKit(id(b), false).mainColour()) << b;
    }
    // Canada and Russia look nothing alike: both wear their own.
    EXPECT_FALSE(awayWearsAlternate(id("CAN"), id("RUS")));
    EXPECT_FALSE(awayWearsAlternate(-1, 3));
}
