// The toast of a first unlock: shown above the running scene once, through the match's own
// reports, across a screen change, one after another, and never for a repeat.

#include "ui/AchievementToast.h"

#include "core/SceneId.h"
#include "core/ScoreController.h"
#include "flow/AfterMatch.h"
#include "tests/support/PlayedChampionship.h"
#include "core/text/UiLanguage.h"
#include "online/Gamecenter.h"
#include "stage/scene/Label.h"
#include "tests/ui/UiTestFixture.h"

#include <string>
#include <vector>

using namespace stage;

namespace {

// The whole life of one toast. Running this long from a moment in one toast's show time lands at
// the same moment of the toast that follows it, which is how the tests step through a queue.
constexpr float kToastSeconds =
    AchievementToasts::kInSeconds + AchievementToasts::kShowSeconds + AchievementToasts::kOutSeconds;

// Each test writes a match result into the preferences, lets the score controller report it,
// advances whole frames and then reads the toast back from its labels.
class AchievementToastTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        AchievementToasts::install();
    }

    /// A won qualification match `user`–`opponent` processed as the engine does, with these totals.
    static void finishMatch(int user, int opponent, int totalGoals)
    {
        // The two reports take no arguments, so the result has to be in the preferences before
        // they run. `totalGoals` is the running total after the match, not the goals of this one:
        // 12 after the 4–0, then 14 after the 2–0.
        prefs().champRound = 1;
        prefs().team1Goals = user;
        prefs().team2Goals = opponent;
        prefs().userTotalGoals = totalGoals;
        ScoreController::reportScore();
        ScoreController::reportAchievements();
    }

    /// The texts of the toast on screen, top to bottom; empty when none is shown.
    static std::vector<std::string> shownTexts()
    {
        std::vector<std::string> texts;
        // There may be no toast object at all, as when the host shows its own achievements, so
        // both pointers are checked before the children are read.
        AchievementToasts* toasts = AchievementToasts::current();
        Node* toast = toasts ? toasts->getShownToast() : nullptr;
        if (!toast) {
            return texts;
        }
        std::vector<const Label*> labels;
        for (Node* child : toast->getChildren()) {
            if (auto* label = dynamic_cast<const Label*>(child)) {
                labels.push_back(label);
            }
        }
        // Sorted by falling y, since y points up: the title comes before the description whatever
        // order the children were added in.
        std::sort(labels.begin(), labels.end(),
                  [](const Label* a, const Label* b) { return a->getPositionY() > b->getPositionY(); });
        for (const Label* label : labels) {
            texts.push_back(label->getString());
        }
        return texts;
    }

    // Rounds up to whole frames at 60 a second: 0.26 s is 15.6 frames and gives 16, while 0.25 s
    // is exactly 15 and stays 15.
    static int framesFor(float seconds) { return static_cast<int>(seconds * 60 + 0.999f); }
};

} // namespace

TEST_F(AchievementToastTest, TheFirstUnlockShowsItsToastAboveTheSceneOnceAndNeverAgain)
{
    useLanguage(kUiLanguageRussian);
    runFrames(1);
    const Color4B before = pixel(505, 425);
    finishMatch(4, 0, 12);
    // One frame past the entrance, so the toast is in its show time when it is read.
    runFrames(framesFor(AchievementToasts::kInSeconds) + 1);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Сухая победа", "Выиграйте матч всухую"}));

    // The plate is drawn over the top of the window, above the scene, and stays there while the
    // next screen comes.
    const Color4B shown = pixel(505, 425);
    EXPECT_GT(shown.r + shown.g + shown.b, 600) << "the light plate";
    EXPECT_LT(before.r + before.g + before.b, 100) << "the empty scene";
    Director::getInstance()->replaceScene(Scene::create());
    // Stops 9 frames before the show time ends, counting the extra frame above. The next run adds
    // 12 to the exit time and so finishes 3 frames after the toast's end.
    runFrames(framesFor(AchievementToasts::kShowSeconds) - 10);
    EXPECT_EQ(shownTexts().size(), 2u);
    runFrames(framesFor(AchievementToasts::kOutSeconds) + 12);
    EXPECT_TRUE(shownTexts().empty());
    const Color4B gone = pixel(505, 425);
    EXPECT_LT(gone.r + gone.g + gone.b, 100);

    // The next shutout reports the achievement again: no toast.
    finishMatch(2, 0, 14);
    // Proves that the second shutout was counted, so the missing toast is not due to a missed
    // report.
    EXPECT_EQ(prefs().userShutoutGames, 2);
    runFrames(framesFor(AchievementToasts::kInSeconds) + 1);
    EXPECT_TRUE(shownTexts().empty());
    EXPECT_TRUE(AchievementToasts::current()->getWaiting().empty());
}

TEST_F(AchievementToastTest, ToastsOfOneMatchFollowOneAnother)
{
    useLanguage(kUiLanguageEnglish);
    // Two firsts in one match: the total of 104 passes 100 goals, and the opponent scored none.
    finishMatch(5, 0, 104);
    runFrames(framesFor(AchievementToasts::kInSeconds) + 1);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Sharpshooter", "Score 100 goals"}));
    // The toast on screen is no longer counted among the waiting ones.
    EXPECT_EQ(AchievementToasts::current()->getWaiting().size(), 1u);
    runFrames(framesFor(kToastSeconds));
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Clean Sheet", "Win a match without conceding"}));
    EXPECT_TRUE(AchievementToasts::current()->getWaiting().empty());
    runFrames(framesFor(kToastSeconds));
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(AchievementToastTest, AChampionshipWonThroughTheEngineAnnouncesItsFirstsOverItsScreens)
{
    useLanguage(kUiLanguageEnglish);
    // A shutout in the quarter-final, another in the final: the first one's toast, the title's.
    playedchampionship::playTo({{2, 0}, {3, 1}, {4, 0}});
    ASSERT_EQ(prefs().gold, 1);
    // The 2–0 and the 4–0 both count as shutouts, yet only the first may bring a toast, so two
    // toasts are expected in all.
    ASSERT_EQ(prefs().userShutoutGames, 2);
    Director::getInstance()->replaceScene(AfterMatch::scene());
    runFrames(framesFor(AchievementToasts::kInSeconds) + 1);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Clean Sheet", "Win a match without conceding"}));
    runFrames(framesFor(kToastSeconds));
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"World Champion", "Win the final"}));
    EXPECT_EQ(Director::getInstance()->getRunningScene()->getTag(), kSceneIdAfterMatch);
    runFrames(framesFor(kToastSeconds));
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(AchievementToastTest, NoToastWhereTheHostShowsItsOwn)
{
    hostjournal::call("com/vantor/gamecenter/GameCenter", "setShowsOwnAchievements", "(Z)V", {true});
    finishMatch(1, 0, 0);
    // Switched back before any check can end the test, so the setting does not reach later tests.
    hostjournal::call("com/vantor/gamecenter/GameCenter", "setShowsOwnAchievements", "(Z)V", {false});
    runFrames(framesFor(AchievementToasts::kInSeconds) + 1);
    EXPECT_EQ(AchievementToasts::current(), nullptr);
    // The 1–0 win is still recorded as an unlock; only the toast is left out.
    EXPECT_TRUE(prefs().achievementUnlocked[Gamecenter::kAchievementShutouts1]);
}

TEST_F(AchievementToastTest, TheToastFitsTheTopOfEveryWindow)
{
    struct Case {
        int width, height;
    };
    for (Case c : {Case{720, 480}, Case{1280, 720}, Case{1024, 768}, Case{2400, 1600}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // A repeated unlock shows no toast, so each window size needs a fresh game in which this
        // shutout is again the first.
        restartGame();
        AchievementToasts::install();
        useLanguage(kUiLanguageFinnish);
        startScreen(c.width, c.height);
        finishMatch(2, 0, 0);
        runFrames(framesFor(AchievementToasts::kInSeconds) + 1);
        Node* toast = AchievementToasts::current()->getShownToast();
        ASSERT_NE(toast, nullptr);
        const Rect box = toast->getBoundingBox();
        // The tighter side sets the scale: 1280 × 720 gives min(1.78, 1.5) = 1.5, so the plate is
        // 108 high with its top edge at 708.
        const float s = std::min(c.width / 720.0f, c.height / 480.0f);
        EXPECT_NEAR(box.getMidX(), c.width * 0.5f, 0.5f);
        EXPECT_NEAR(box.getMaxY(), c.height - 8 * s, 0.5f);
        EXPECT_NEAR(box.size.height, 72 * s, 0.5f);
        // Each text stays inside the plate.
        for (Node* child : toast->getChildren()) {
            // A child's box is in the toast's own units, so it is held against the content width,
            // not the scaled box.
            const Rect inner = child->getBoundingBox();
            EXPECT_GE(inner.getMinX(), 0);
            EXPECT_LE(inner.getMaxX(), toast->getContentSize().width);
        }
    }
}
