/*
 * Drives the team-choosing menu by taps on tag paths, then reads back what it shows, what it saves
 * in the preferences and which scene runs. The helpers condense the screen to one string, so a
 * test compares code, medals and points at once. Preferences a test depends on are set before
 * open(), because the opening screen follows them. Leaving is animated, so the tests let 0.3
 * seconds pass before they look for the next scene.
 */
#include "championship/MenuChampionship.h"

#include "championship/QualificationDialog.h"
#include "core/SceneId.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/LabelBMFont.h"
#include "stage/scene/Sprite.h"
#include "tests/championship/ChampionshipTest.h"
#include "ui/ButtonItem.h"

#include <algorithm>
#include <numeric>

using namespace stage;

namespace {

class MenuChampionshipTest : public ChampionshipTest {
protected:
    // Lets half a second of frames pass, at the 60 a second that runSeconds() counts with, before
    // a test looks or taps.
    void open()
    {
        Director::getInstance()->runWithScene(MenuChampionship::scene());
        runFrames(30);
    }
    // Paths start below the running scene, whose child 4 is the menu itself: at(7) gives "4/7".
    static std::string at(int tag) { return "4/" + std::to_string(tag); }
    // The three medal tags follow one another, gold first, so 0, 1 and 2 reach gold, silver and
    // bronze. The count is a child of its medal and needs the longer path.
    static std::string medalCount(int medal)
    {
        return labelAt(at(MenuChampionship::kTagGoldMedal + medal) + "/" + std::to_string(MenuChampionship::kTagMedalCount));
    }
    static std::string ranking()
    {
        // The points must stay a LabelBMFont, which is why they are read here and not through
        // labelAt().
        return static_cast<LabelBMFont*>(nodeAt(at(MenuChampionship::kTagRanking)))->getString();
    }
    /// Code, gold, silver, bronze and points as shown.
    static std::string shown()
    {
        return labelAt(at(MenuChampionship::kTagCode)) + " " + medalCount(0) + " " + medalCount(1) + " " +
               medalCount(2) + " " + ranking();
    }
};

} // namespace

TEST_F(MenuChampionshipTest, AFreshInstallOpensOnCanadaWithItsMedalsAndPoints)
{
    open();
    Scene* scene = Director::getInstance()->getRunningScene();
    EXPECT_EQ(scene->getTag(), kSceneIdChampionship);
    // The scene and the menu node inside it carry the same tag.
    ASSERT_NE(scene->getChildByTag(kSceneIdChampionship), nullptr);
    EXPECT_EQ(shown(), "CAN 27 16 9 3495");
    EXPECT_EQ(labelAt(at(MenuChampionship::kTagMedalTitle)), text("LOC_MEDALS_GAINED_SINCE_1920"));
    EXPECT_EQ(labelAt(at(MenuChampionship::kTagRankingTitle)), text("LOC_RIDU_RANKING"));
    // The menu is no championship scene: "continue" does not come back here.
    EXPECT_EQ(prefs().sceneID, 0);
    auto* player = static_cast<Sprite*>(nodeAt(at(MenuChampionship::kTagPlayer)));
    EXPECT_EQ(player->getTexture(), TextureCache::getInstance()->addImage("pcan.png"));
}

TEST_F(MenuChampionshipTest, TheArrowsStepThroughAllSixteenTeamsAndWrapAround)
{
    open();
    ASSERT_TRUE(tap(at(MenuChampionship::kTagLeftArrow)));
    EXPECT_EQ(shown(), "KAZ 0 0 0 2470");
    // One step left of team 0 wraps round to 15, and the step itself saves the team, without Play
    // being pressed.
    EXPECT_EQ(prefs().championshipTeam1, 15);
    ASSERT_TRUE(tap(at(MenuChampionship::kTagRightArrow)));
    EXPECT_EQ(shown(), "CAN 27 16 9 3495");
    // Listed by team id from 1 on: sixteen taps starting at team 0 pass 1 to 15 and end on 0
    // again.
    const char* const expected[] = {"CZE 12 13 22 3210", "FIN 4 9 3 3355", "GER 0 2 2 2815", "NOR 0 0 0 2765",
                                    "RUS 27 10 10 3380", "SWE 11 19 17 3275", "USA 2 9 9 3290", "LAT 0 0 0 2730",
                                    "DEN 0 0 0 2700", "SVK 1 2 1 2870", "SUI 0 3 8 2910", "BLR 0 0 0 2820",
                                    "FRA 0 0 0 2655", "UKR 0 0 0 2105", "KAZ 0 0 0 2470", "CAN 27 16 9 3495"};
    for (const char* team : expected) {
        ASSERT_TRUE(tap(at(MenuChampionship::kTagRightArrow)));
        EXPECT_EQ(shown(), team);
    }
    EXPECT_EQ(prefs().championshipTeam1, 0);
    // Each step pops the player in from 90 % and the counts from 30 % of their size.
    runSeconds(0.4f);
    auto* player = nodeAt(at(MenuChampionship::kTagPlayer));
    auto* gold = nodeAt(at(MenuChampionship::kTagGoldMedal) + "/" + std::to_string(MenuChampionship::kTagMedalCount));
    // The resting scale of the count need not be 1, so it is measured once the pop of the last tap
    // is over and serves as the reference below.
    const float goldScale = gold->getScale();
    ASSERT_TRUE(tap(at(MenuChampionship::kTagRightArrow)));
    EXPECT_LT(player->getScale(), 1.0f);
    EXPECT_LT(gold->getScale(), goldScale);
    runSeconds(0.4f);
    EXPECT_FLOAT_EQ(player->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(gold->getScale(), goldScale);
}

TEST_F(MenuChampionshipTest, ANewVisitOpensOnTheLastTeamBrowsed)
{
    prefs().championshipTeam1 = 6;
    open();
    EXPECT_EQ(shown(), "SWE 11 19 17 3275");
}

TEST_F(MenuChampionshipTest, PlayMakesTheTeamTheUsersStartsTheChampionshipAndDrawsTheGroups)
{
    prefs().championshipTeam1 = 11;
    // A round left over from an earlier championship, which Play has to set back to the
    // qualification.
    prefs().champRound = kChampRoundFinal;
    open();
    // Drops what was journaled while opening, so that the music stop looked for at the end comes
    // from Play.
    audioJournal();
    ASSERT_TRUE(tap(at(MenuChampionship::kTagPlay)));
    // The title plate slides out first.
    EXPECT_EQ(runningTag(), kSceneIdChampionship);
    runSeconds(0.3f);
    EXPECT_EQ(runningTag(), kSceneIdQualification);
    EXPECT_EQ(prefs().team1, 11);
    EXPECT_EQ(prefs().champRound, kChampRoundQualification);
    EXPECT_EQ(prefs().sceneID, kSceneIdQualification);
    // Sorted, the sixteen slots must read 0 to 15. A team drawn twice would push another one out
    // and break the equality.
    std::vector<int> slots(std::begin(prefs().roundRobinTeam), std::end(prefs().roundRobinTeam));
    std::sort(slots.begin(), slots.end());
    std::vector<int> all(16);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(slots, all);
    EXPECT_NE(prefs().team2, 11);
    EXPECT_NE(audioJournal().find("stopBackgroundMusic"), std::string::npos);
}

TEST_F(MenuChampionshipTest, BackLeavesForTheMainMenuAndStaysWholeWhileThereIsNone)
{
    open();
    Node* plate = nodeAt(at(MenuChampionship::kTagMedalPlate));
    // Read before leaving starts, while the plate is at rest.
    const Vec2 shownAt = plate->getPosition();
    audioJournal();
    ASSERT_TRUE(Director::getInstance()->getKeypadDispatcher()->dispatchBackKey());
    EXPECT_NE(audioJournal().find("tp.mp3"), std::string::npos);
    runSeconds(0.3f);
    expectWentTo(kSceneIdMainMenu);
    if (runningTag() == kSceneIdChampionship) {
        // The title comes back and the buttons work again.
        runSeconds(0.3f);
        EXPECT_EQ(plate->getPosition(), shownAt);
        ASSERT_TRUE(tap(at(MenuChampionship::kTagRightArrow)));
        EXPECT_EQ(labelAt(at(MenuChampionship::kTagCode)), "CZE");
    }
}

TEST_F(MenuChampionshipTest, WhileLeavingTheButtonsTakeNothing)
{
    open();
    ASSERT_TRUE(tap(at(MenuChampionship::kTagPlay)));
    // Both taps come while the slide-out begun by Play is still running. They find their buttons,
    // yet the code stays CAN, Back does not replace the destination and the saved team is 0, not
    // 1.
    ASSERT_TRUE(tap(at(MenuChampionship::kTagRightArrow)));
    ASSERT_TRUE(tap(at(MenuChampionship::kTagBack)));
    EXPECT_EQ(labelAt(at(MenuChampionship::kTagCode)), "CAN");
    runSeconds(0.3f);
    EXPECT_EQ(runningTag(), kSceneIdQualification);
    EXPECT_EQ(prefs().team1, 0);
}

// The layout rules at each of the runner's window sizes.
TEST_F(MenuChampionshipTest, TheButtonsAndTheTitleKeepTheirPlacesAtEveryWindowSize)
{
    for (const auto& [width, height] : {std::pair{720, 480}, {1200, 800}, {1280, 720}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The director is reset before the window changes, so that open() builds the menu anew for
        // each size.
        Director::getInstance()->reset();
        setWindowSize(width, height);
        open();
        // Places are given in units of a 720 by 480 screen and stretched separately along each
        // axis: at 1280 by 720, sx is about 1.78 and sy is 1.5.
        const float sx = width / 720.0f, sy = height / 480.0f;
        const Rect back = nodeAt(at(MenuChampionship::kTagBack))->getBoundingBox();
        EXPECT_NEAR(back.getMinX(), 5 * sx, 0.01);
        EXPECT_NEAR(back.getMinY(), 5 * sy, 0.01);
        const Rect play = nodeAt(at(MenuChampionship::kTagPlay))->getBoundingBox();
        // 715 is 5 units short of the right edge, mirroring the margin of the back button on the
        // left.
        EXPECT_NEAR(play.getMaxX(), 715 * sx, 0.01);
        EXPECT_NEAR(play.getMidY(), back.getMidY(), 0.01);
        const Rect plate = nodeAt(at(MenuChampionship::kTagMedalPlate))->getBoundingBox();
        EXPECT_NEAR(plate.getMaxY(), 470 * sy, 0.01);
        // Centred on 540 and 324 wide, the plate spans 378 to 702 of the 720 units.
        EXPECT_NEAR(plate.getMidX(), 540 * sx, 0.01);
        EXPECT_NEAR(plate.size.width, 324 * sx, 0.01);
        // The title stays inside its plate, the medals hang below it, all on the screen.
        const Rect title = nodeAt(at(MenuChampionship::kTagMedalTitle))->getBoundingBox();
        EXPECT_LE(title.size.width, plate.size.width);
        EXPECT_LE(title.size.height, plate.size.height);
        for (int medal = 0; medal < 3; ++medal) {
            const Rect box = nodeAt(at(MenuChampionship::kTagGoldMedal + medal))->getBoundingBox();
            EXPECT_LT(box.getMaxY(), plate.getMinY());
            EXPECT_GT(box.getMinX(), plate.getMinX());
            EXPECT_LT(box.getMaxX(), plate.getMaxX());
        }
        // The arrows leave the code 50 units of room on both sides.
        const Rect code = nodeAt(at(MenuChampionship::kTagCode))->getBoundingBox();
        const Vec2 left = nodeAt(at(MenuChampionship::kTagLeftArrow))->getPosition();
        const Vec2 right = nodeAt(at(MenuChampionship::kTagRightArrow))->getPosition();
        // Arrow distances are taken from the middle of the code, so half its width is added. A
        // code 100 pixels wide in a 1200 pixel window puts each arrow 83.3 + 50 = 133.3 pixels
        // from the middle, and a wider code pushes both outwards.
        EXPECT_NEAR(code.getMidX() - left.x, 50 * sx + code.size.width / 2, 0.5);
        EXPECT_NEAR(right.x - code.getMidX(), 50 * sx + code.size.width / 2, 0.5);
    }
}
