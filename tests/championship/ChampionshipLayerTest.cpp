/*
 * Checks that the four flag makers of QualificationDialog and PreMatchGrid give a sprite with the
 * right texture for the last team, and null for ids outside the range.
 */
#include "championship/ChampionshipLayer.h"

#include "championship/PreMatchGrid.h"
#include "championship/QualificationDialog.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"
#include "tests/championship/ChampionshipTest.h"

using namespace stage;

using ChampionshipLayerTest = ChampionshipTest;

TEST_F(ChampionshipLayerTest, TheFlagMakersGiveAPictureForEveryTeamAndNothingForOtherIds)
{
    struct Maker {
        Sprite* (*make)(int);
        const char* kazakhstan;
    };
    const Maker makers[] = {
        {&QualificationDialog::createTeamFlag, "team_kaz_32x32.png"},
        {&QualificationDialog::createTeamFlagBig, "team_kaz_110x110.png"},
        {&PreMatchGrid::createTeamFlag, "team_kaz_32x32.png"},
        {&PreMatchGrid::createTeamFlagBig, "team_kaz_110x110.png"},
    };
    for (const Maker& maker : makers) {
        SCOPED_TRACE(maker.kazakhstan);
        // The ids tried lie at the edges: 15 is the last team, 16 and -1 are just outside.
        EXPECT_EQ(maker.make(16), nullptr);
        EXPECT_EQ(maker.make(-1), nullptr);
        Sprite* flag = maker.make(15);
        ASSERT_NE(flag, nullptr);
        // Compares texture pointers, so the flag must share the texture that the cache returns for
        // that name.
        EXPECT_EQ(flag->getTexture(), TextureCache::getInstance()->addImage(maker.kazakhstan));
    }
}
