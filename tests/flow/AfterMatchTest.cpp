/*
 * Drives the after-match scene by frames, taps and pixel reads, and compares what it shows and
 * where it leads with results written to the preferences beforehand. `ended` writes a score alone,
 * which suffices for what the screen draws; the tests that follow the bracket bring up a whole
 * championship with `playTo`. Results, window size and a ready video are set before
 * `AfterMatch::scene()` is made. The journals of sounds and host calls are emptied by reading, so
 * a test reads them once before the action it wants to judge.
 */
#include "flow/AfterMatch.h"

#include "core/AimRanges.h"
#include "core/ChampRound.h"
#include "core/Statistics.h"
#include "core/Teams.h"
#include "core/text/Localizer.h"
#include "flow/DoubleRewards.h"
#include "flow/ShotMap.h"
#include "stage/render/TextureCache.h"
#include "flow/TitleCelebration.h"
#include "stage/scene/Label.h"
#include "stage/scene/LabelBMFont.h"
#include "stage/scene/Sprite.h"
#include "tests/flow/FlowTest.h"
#include "tests/support/PlayedChampionship.h"
#include "ui/ButtonItem.h"
#include "ui/HintBox.h"
#include "ui/ScoreBubble.h"

#include <algorithm>
#include <functional>

using namespace stage;

namespace {

// The path begins with the scene's own tag, which equals its scene id: tag 7 under a scene id of
// 12 would give "12/7".
std::string afterMatchAt(int tag)
{
    return std::to_string(kSceneIdAfterMatch) + "/" + std::to_string(tag);
}

// Statistics and replay offer both stand under `kTagPanel`, so this one prefix reaches the tags of
// `AfterMatch` as well as those of `DoubleRewards`.
std::string panelAt(int tag)
{
    return afterMatchAt(AfterMatch::kTagPanel) + "/" + std::to_string(tag);
}

// The lookups search anew at each call. After another `start` they answer for the new scene, so a
// pointer taken earlier must not be used across it.
class AfterMatchTest : public FlowTest {
protected:
    /// The match of `round` ended `user`–`opponent` and was processed.
    static void ended(int round, int user, int opponent)
    {
        // The shots and saves are fixed and do not follow the goals: a 4-2 and a 0-2 both carry 12
        // shots with 8 on goal. The teams and the bracket are not touched, so a test that needs
        // them consistent with the result uses `playTo`.
        Preferences& p = prefs();
        p.champRound = p.matchRound = round;
        p.periodNum = 3;
        p.team1Goals = user;
        p.team2Goals = opponent;
        p.team1Shots = 12;
        p.team2Shots = 10;
        p.team1ShotsOnGoal = 8;
        p.team2ShotsOnGoal = 6;
        p.team1Saves = 3;
        p.team2Saves = 5;
    }
    static AfterMatch* screen() { return static_cast<AfterMatch*>(nodeAt(std::to_string(kSceneIdAfterMatch))); }
    static Node* panel() { return nodeAt(afterMatchAt(AfterMatch::kTagPanel)); }
    // The cast tells the two kinds of panel apart: it gives null when the panel under the tag is
    // the statistics.
    static DoubleRewards* offer() { return dynamic_cast<DoubleRewards*>(panel()); }
    // Null means that the scene has no such node, which is how the tests tell a cup or bubble that
    // was not made from one that is merely hidden.
    static Node* child(int tag) { return nodeAt(std::to_string(kSceneIdAfterMatch))->getChildByTag(tag); }
    /// The opening is over: the continue arrow is there (the points counted, if any).
    void open() { runFrames(150); }
};

} // namespace

// A case is looked at three times: at the start, when the panel exists but is hidden; after 40
// frames, when the panel is open and the sound has been played; and after the whole opening, when
// points, cup and arrow must stand.
TEST_F(AfterMatchTest, TheResultShowsItsLinePointsCupAndSound)
{
    enum Sound { kNone, kHornSound, kFireworksSound };
    const struct {
        const char* what;
        int round;
        int user;
        int opponent;
        bool video;
        const char* line;
        // The points in these cases are ten for each goal of the winning margin: 3-1 gives 20, 2-1
        // gives 10, 5-2 gives 30. A defeat gives none, even when it brings a silver medal.
        int points;             // 0: no bubble
        const char* medal;      // null: no cup
        Color3B tint;
        Sound sound;
        // The offer needs both a defeat and a ready video. The semi-final won with a video ready
        // has none, nor has the quarter-final lost without one.
        bool offer;
    } cases[] = {
        {"won quarter-final 3-1", kChampRoundQuarterfinal, 3, 1, false, "Canada is through to the semi-final!", 20,
         nullptr, {}, kHornSound, false},
        {"won semi-final", kChampRoundSemifinal, 2, 1, true, "Canada is through to the final!", 10, nullptr, {},
         kHornSound, false},
        {"lost semi-final", kChampRoundSemifinal, 0, 2, false, "Canada will play for the bronze!", 0, nullptr, {},
         kHornSound, false},
        {"won final", kChampRoundFinal, 4, 2, false, "Canada wins the world title!", 20, "Gold medal",
         {255, 215, 0}, kFireworksSound, false},
        {"lost final", kChampRoundFinal, 1, 3, false, "Canada wins the silver medal!", 0, "Silver medal",
         {192, 192, 192}, kFireworksSound, false},
        {"won bronze game", kChampRoundBronze, 5, 2, false, "Canada wins the bronze medal!", 30, "Bronze medal",
         {204, 153, 102}, kFireworksSound, false},
        {"lost bronze game", kChampRoundBronze, 2, 3, false, "Germany wins this one. Better luck next time!", 0,
         nullptr, {}, kNone, false},
        {"lost quarter-final, no video", kChampRoundQuarterfinal, 1, 3, false,
         "Germany wins this one. Better luck next time!", 0, nullptr, {}, kNone, false},
        {"lost quarter-final, a video ready", kChampRoundQuarterfinal, 1, 3, true,
         "Germany wins this one. Better luck next time!", 0, nullptr, {}, kNone, true},
        {"lost final, a video ready", kChampRoundFinal, 2, 3, true, "Canada wins the silver medal!", 0,
         "Silver medal", {192, 192, 192}, kFireworksSound, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ended(c.round, c.user, c.opponent);
        setVideoReady(c.video);
        // Starts from another scene's id, so that the check below proves that the screen stored
        // its own.
        prefs().sceneID = kSceneIdMatch;
        start(AfterMatch::scene());
        // Drops what the start left in the journal; the sound compared below then belongs to the
        // next 40 frames.
        audioJournal();
        EXPECT_EQ(prefs().sceneID, kSceneIdAfterMatch);
        EXPECT_EQ(Director::getInstance()->getRunningScene()->getTag(), kSceneIdAfterMatch);
        EXPECT_EQ(static_cast<HintBox*>(nodeAt(afterMatchAt(AfterMatch::kTagHintBox)))->getText(), c.line);
        // Which panel it will be is settled when the scene is made, before the panel is shown.
        EXPECT_EQ(offer() != nullptr, c.offer);
        EXPECT_FALSE(shown(panel()));
        runFrames(40);
        EXPECT_TRUE(shown(panel()));
        const std::string sounds = audioJournal();
        // The whole journal is compared, so an additional sound fails the case just as a wrong one
        // does.
        EXPECT_EQ(sounds, c.sound == kHornSound ? kHorn : c.sound == kFireworksSound ? kFireworks : "");
        EXPECT_EQ(child(AfterMatch::kTagFireworks) != nullptr, c.sound == kFireworksSound);
        open();

        auto* bubble = static_cast<ScoreBubble*>(child(AfterMatch::kTagScoreBubble));
        // An ASSERT leaves the test function, so a failure here also skips the remaining cases. It
        // covers both directions: a bubble without points is as wrong as points without a bubble.
        ASSERT_EQ(bubble != nullptr, c.points > 0);
        if (bubble) {
            EXPECT_TRUE(shown(bubble));
            EXPECT_EQ(bubble->getShownText(), std::to_string(c.points));
            EXPECT_EQ(textAt(afterMatchAt(AfterMatch::kTagPointsLabel)), "points");
        }
        auto* cup = static_cast<Sprite*>(child(AfterMatch::kTagCup));
        ASSERT_EQ(cup != nullptr, c.medal != nullptr);
        if (cup) {
            EXPECT_TRUE(shown(cup));
            EXPECT_TRUE(cup->getColor() == c.tint);
            EXPECT_EQ(textAt(afterMatchAt(AfterMatch::kTagMedalLabel)), c.medal);
            // The cup is drawn in its metal above the panel.
            const Rect box = cup->getBoundingBox();
            EXPECT_GT(box.getMinY(), panel()->getBoundingBox().getMaxY());
            // Samples the middle of the cup a fifth of its height below the top: on a cup 100
            // high, 20 below the upper edge. The point has to lie on the metal, so a cup picture
            // of another shape may need another share.
            const Color4B pixel = backend().getPixel(int(box.getMidX()), int(box.getMaxY() - box.size.height * 0.2f));
            // Dividing by the brightest channel takes the shading out and leaves the hue, so a
            // darker part of the cup still matches. Gold (255, 215, 0) becomes 1, 0.84, 0 and
            // bronze (204, 153, 102) becomes 1, 0.75, 0.5. The floor of 1 avoids a division by
            // zero on a black pixel, which then fails the red check because red is 1 in all three
            // metals.
            const float brightest = std::max({pixel.r, pixel.g, pixel.b, uint8_t(1)});
            const float tintBrightest = std::max({c.tint.r, c.tint.g, c.tint.b});
            EXPECT_NEAR(pixel.r / brightest, c.tint.r / tintBrightest, 0.2f);
            EXPECT_NEAR(pixel.g / brightest, c.tint.g / tintBrightest, 0.2f);
            EXPECT_NEAR(pixel.b / brightest, c.tint.b / tintBrightest, 0.2f);
        }
        EXPECT_TRUE(shown(child(AfterMatch::kTagContinue)));
    }
}

TEST_F(AfterMatchTest, TheStatisticsOfBothTeams)
{
    ended(kChampRoundQuarterfinal, 3, 1);
    prefs().team1Saves = 5;   // of 6 shots on goal: 83 %
    // A side's saves are measured against the other side's shots on goal. 5 of 8 is 62.5 % and
    // must read 62, so the half is not rounded up.
    prefs().team2Saves = 5;   // of 8: 62 %
    // The sizes cover the shapes 3:2 (twice, at different scales), 16:9 and 4:3. The list takes
    // its element type from the first entry, which is why that one alone is spelled as a pair.
    for (const auto& [width, height] : {std::pair{720, 480}, {1200, 800}, {1280, 720}, {1024, 768}}) {
        SCOPED_TRACE(width);
        setWindowSize(width, height);
        start(AfterMatch::scene());
        open();
        EXPECT_EQ(textAt(panelAt(AfterMatch::kTagStatsTitle)), "Statistics");
        EXPECT_EQ(textAt(panelAt(AfterMatch::kTagUserCode)), "CAN");
        EXPECT_EQ(textAt(panelAt(AfterMatch::kTagOpponentCode)), "GER");
        // From the top: shots, shots on goal, goals, saves, and saves in per cent. The first four
        // come straight from the preferences, the last is worked out by the screen.
        const char* user[] = {"12", "8", "3", "5", "83"};
        const char* opponent[] = {"10", "6", "1", "5", "62"};
        // Starts higher than any row can stand, so that the first row passes; after that each row
        // must be strictly lower than the one before.
        float above = 1e9f;
        for (int row = 0; row < 5; ++row) {
            SCOPED_TRACE(row);
            // The tags of a column are consecutive, so a new tag must not be placed within the
            // five that follow a base tag.
            auto* userValue = static_cast<LabelBMFont*>(nodeAt(panelAt(AfterMatch::kTagUserValues + row)));
            auto* opponentValue = static_cast<LabelBMFont*>(nodeAt(panelAt(AfterMatch::kTagOpponentValues + row)));
            EXPECT_EQ(userValue->getString(), user[row]);
            EXPECT_EQ(opponentValue->getString(), opponent[row]);
            // Rows go down the panel; each name ends before the user's column.
            const Node* name = nodeAt(panelAt(AfterMatch::kTagRowNames + row));
            EXPECT_LT(name->getPositionY(), above);
            above = name->getPositionY();
            EXPECT_LT(name->getBoundingBox().getMaxX(), userValue->getBoundingBox().getMinX());
        }
        // The panel stands between the indicators and the bottom edge, clear of the arrow.
        const Rect box = panel()->getBoundingBox();
        EXPECT_GT(box.getMinY(), 0);
        EXPECT_LT(box.getMaxX(), child(AfterMatch::kTagContinue)->getBoundingBox().getMinX());
        // The user's numbers in the user's red.
        const Rect value = nodeAt(panelAt(AfterMatch::kTagUserValues))->getBoundingBox();
        // One red pixel is enough, because a line through the middle of the digits also crosses
        // the gaps between and inside them.
        bool red = false;
        for (float x = 0; x < value.size.width; x += 1) {
            // The value's box is in the panel's coordinates, while pixels are read in the
            // window's. Without the conversion the scan would miss the number.
            const Vec2 point = panel()->convertToWorldSpace(Vec2(value.getMinX() + x, value.getMidY()));
            const Color4B pixel = backend().getPixel(int(point.x), int(point.y));
            red = red || (pixel.r > 150 && pixel.g < 110 && pixel.b < 100);
        }
        EXPECT_TRUE(red);
    }
}

// The same key is pressed at three moments: at once, after 30 frames, and when the arrow is there.
// The first two must leave the round as it was; the third clicks and moves the championship on to
// the semi-final.
TEST_F(AfterMatchTest, TheBackKeyWaitsForTheArrow)
{
    ended(kChampRoundQuarterfinal, 3, 1);
    start(AfterMatch::scene());
    pressBack();
    runFrames(30);
    pressBack();
    EXPECT_FALSE(shown(child(AfterMatch::kTagContinue)));
    EXPECT_EQ(prefs().champRound, kChampRoundQuarterfinal);
    open();
    // Begun after the opening, so that the scene request found in it comes from the accepted press
    // and not from the two early ones.
    stage::test::LogLines log;
    audioJournal();
    pressBack();
    EXPECT_EQ(audioJournal(), kClick);
    // The click is immediate, but the next scene is asked for only after a delay, which 70 frames
    // cover.
    runFrames(70);
    EXPECT_EQ(prefs().champRound, kChampRoundSemifinal);
    EXPECT_TRUE(asked(log, kSceneIdPreMatchGrid));
}

TEST_F(AfterMatchTest, ContinuingLeadsToTheNextMatchOrOut)
{
    using namespace playedchampionship;
    const struct {
        const char* what;
        // The results from the quarter-final on, the user's goals first; the last pair is the
        // match just ended. {3, 1}, {0, 2} is a won quarter-final and a lost semi-final, which
        // leads to the bronze game.
        std::vector<std::pair<int, int>> results;
        AfterMatch::NextScene next;
        // Moves on when another match follows; a championship that is over keeps the round it
        // ended in.
        int round; // after continuing
    } cases[] = {
        {"won quarter-final", {{3, 1}}, AfterMatch::kNextPreMatchGrid, kChampRoundSemifinal},
        {"lost quarter-final", {{1, 3}}, AfterMatch::kNextMainMenu, kChampRoundQuarterfinal},
        {"won semi-final", {{3, 1}, {2, 0}}, AfterMatch::kNextPreMatchGrid, kChampRoundFinal},
        {"lost semi-final", {{3, 1}, {0, 2}}, AfterMatch::kNextPreMatchGrid, kChampRoundBronze},
        {"won final", {{3, 1}, {2, 0}, {4, 1}}, AfterMatch::kNextMainMenu, kChampRoundFinal},
        {"lost final", {{3, 1}, {2, 0}, {1, 4}}, AfterMatch::kNextMainMenu, kChampRoundFinal},
        {"won bronze game", {{3, 1}, {0, 2}, {4, 1}}, AfterMatch::kNextMainMenu, kChampRoundBronze},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the championship of the previous case; `playTo` then builds this one from its
        // first match.
        prefs().resetToInitialValues();
        useLanguage(kUiLanguageEnglish);
        playTo(c.results);
        // Asked before the scene is made: the answer must follow from the stored results alone.
        EXPECT_EQ(AfterMatch::nextScene(), c.next);
        start(AfterMatch::scene());
        open();
        // The bracket is already complete for the result when the screen opens. Continuing picks
        // the next opponent from it and must not draw or score anything again.
        const Bracket before = bracket();
        ASSERT_TRUE(tap(afterMatchAt(AfterMatch::kTagContinue)));
        stage::test::LogLines log;
        // The first 12 frames are for the tapped button to act, which the back key does not need;
        // the other 70 cover the change of scene.
        runFrames(12 + 70);
        EXPECT_EQ(prefs().champRound, c.round);
        EXPECT_TRUE(bracket() == before);
        if (c.next == AfterMatch::kNextPreMatchGrid) {
            // The opponent of the next round, from the bracket.
            const Preferences& p = prefs();
            const int* pair = c.round == kChampRoundSemifinal ? p.semiTeam
                              : c.round == kChampRoundFinal   ? p.finalTeam
                                                              : p.bronzeTeam;
            // The semi-finals hold two pairs in one array, the final and the bronze game one pair
            // each. The size bounds the search below, which would otherwise run past the shorter
            // arrays.
            const int size = c.round == kChampRoundSemifinal ? 4 : 2;
            const int* mine = std::find(pair, pair + size, kUserTeam);
            ASSERT_NE(mine, pair + size);
            const int index = int(mine - pair);
            // Opponents are neighbours in the array, so flipping the lowest bit finds the other of
            // the pair: 0 and 1 play each other, 2 and 3 play each other. A user at index 2 meets
            // the team at index 3.
            EXPECT_EQ(p.team2, pair[index ^ 1]);
            EXPECT_TRUE(asked(log, kSceneIdPreMatchGrid));
        } else {
            // Either request counts as leaving the finished championship.
            EXPECT_TRUE(asked(log, kSceneIdMainMenu) || asked(log, kSceneIdChampionship));
        }
    }
}

// Follows one offer through a skipped video, a watched one and the way back into the match. The
// opponent and bracket noted at the start must be the same at the end, so the replay is the same
// match and not a new draw.
TEST_F(AfterMatchTest, AWatchedReplayLeadsIntoTheSameMatchAgain)
{
    using namespace playedchampionship;
    for (const LostRound& lost : kLostRounds) {
        SCOPED_TRACE(lost.what);
        prefs().resetToInitialValues();
        useLanguage(kUiLanguageEnglish);
        playTo(lost.results);
        const int opponent = prefs().team2;
        const Bracket seen = bracket();
        setVideoReady(true);
        start(AfterMatch::scene());
        open();
        ASSERT_NE(offer(), nullptr);
        // The form is "CAN 1 - 3 GER": team codes outside, the user's side first.
        EXPECT_EQ(textAt(panelAt(DoubleRewards::kTagTitle)),
                  std::string(kTeamCodes[kUserTeam]) + " " + std::to_string(prefs().team1Goals) + " - " +
                      std::to_string(prefs().team2Goals) + " " + kTeamCodes[opponent]);
        EXPECT_TRUE(shown(nodeAt(panelAt(DoubleRewards::kTagText))));
        EXPECT_FALSE(shown(nodeAt(panelAt(DoubleRewards::kTagDone))));

        // A skipped video changes nothing.
        hostjournal::take();
        ASSERT_TRUE(tap(panelAt(DoubleRewards::kTagOkButton)));
        // Exactly two calls in this order: the offer asks whether a video can be shown, then shows
        // it.
        EXPECT_EQ(hostjournal::take(), "Everyplay.canShowRewardedAds()\nEveryplay.showRewarded()\n");
        // The manager reports to its delegate, so the offer must be registered while the video
        // runs to hear how it ended.
        EXPECT_EQ(RewardedVideoMgr::instance()->getDelegate(), offer());
        // `true` reports the video as skipped, `false` below as watched to the end.
        reportVideo(true);
        EXPECT_EQ(prefs().champRound, lost.round);
        EXPECT_TRUE(shown(nodeAt(panelAt(DoubleRewards::kTagText))));

        // The second tap proves that the button still works after a skipped video.
        ASSERT_TRUE(tap(panelAt(DoubleRewards::kTagOkButton)));
        reportVideo(false);
        EXPECT_EQ(RewardedVideoMgr::instance()->getDelegate(), nullptr);
        EXPECT_FALSE(shown(nodeAt(panelAt(DoubleRewards::kTagText))));
        EXPECT_TRUE(shown(nodeAt(panelAt(DoubleRewards::kTagDone))));
        EXPECT_EQ(textAt(panelAt(DoubleRewards::kTagDone)), "Thanks for watching! You can replay the game.");
        // One watched video gives one replay; the disabled button keeps the reward from being
        // taken twice.
        EXPECT_FALSE(static_cast<ButtonItem*>(nodeAt(panelAt(DoubleRewards::kTagOkButton)))->isEnabled());
        // The round changes as soon as the reward is given. Continuing then leads into the lost
        // round again, which is why it is compared a second time after the tap.
        EXPECT_NE(prefs().champRound, lost.round);

        stage::test::LogLines log;
        ASSERT_TRUE(tap(afterMatchAt(AfterMatch::kTagContinue)));
        runFrames(12 + 70);
        EXPECT_TRUE(asked(log, kSceneIdPreMatchGrid));
        EXPECT_EQ(prefs().champRound, lost.round);
        EXPECT_EQ(prefs().team2, opponent);
        EXPECT_TRUE(bracket() == seen);
        // Puts the video state back, so that the next lost round is played without a video until
        // it asks for one.
        setVideoReady(false);
    }
}

TEST_F(AfterMatchTest, TheOfferLetsGoOfTheVideoManagerWhenItLeaves)
{
    ended(kChampRoundQuarterfinal, 0, 2);
    setVideoReady(true);
    start(AfterMatch::scene());
    open();
    ASSERT_TRUE(tap(panelAt(DoubleRewards::kTagOkButton)));
    ASSERT_EQ(RewardedVideoMgr::instance()->getDelegate(), offer());
    // Replaces the screen while its video is still unreported. If the leaving offer stayed
    // registered, the manager would go on holding a panel that has left the scene.
    start(AfterMatch::scene(false));
    EXPECT_EQ(RewardedVideoMgr::instance()->getDelegate(), nullptr);
}

TEST_F(AfterMatchTest, EachTitleIsCelebratedByItsWeightAndTheStatisticsAreReadAfterIt)
{
    useLanguage(1);
    struct Case {
        const char* name;
        int round, user, opponent;
        // The title is compared through its key, so the test holds whatever the wording of the
        // loaded language.
        const char* titleKey;
        bool cup;
    };
    const Case kCases[] = {
        {"gold", kChampRoundFinal, 4, 2, "LOC_TITLE_GOLD", true},
        {"silver", kChampRoundFinal, 1, 3, "LOC_TITLE_SILVER", true},
        {"bronze", kChampRoundBronze, 3, 2, "LOC_TITLE_BRONZE", true},
        {"lost quarter-final", kChampRoundQuarterfinal, 1, 2, "LOC_TITLE_LOST", false},
    };
    float longest = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ended(c.round, c.user, c.opponent);
        // Puts the scene in place directly, and the frames are then counted from here against the
        // length of the celebration.
        Director::getInstance()->replaceScene(AfterMatch::scene(false));
        runFrames(30);
        Node* celebration = child(AfterMatch::kTagCelebration);
        ASSERT_NE(celebration, nullptr);
        // The title in display type (its face and outline copies), the cup large in the middle.
        bool titled = false;
        Sprite* cup = nullptr;
        // A `std::function` because the lambda calls itself by name. It walks the whole tree below
        // the celebration, so title and cup are found however deeply they are nested.
        std::function<void(Node*)> look = [&](Node* node) {
            for (Node* part : node->getChildren()) {
                if (auto* label = dynamic_cast<Label*>(part)) {
                    titled = titled || label->getString() == Localizer::instance()->get(c.titleKey);
                }
                // The cup is told from other sprites by the width of its content alone, before
                // scaling: more than 40 and less than 200. Another sprite within these limits
                // would be taken for a cup and fail the lost case.
                if (auto* sprite = dynamic_cast<Sprite*>(part); sprite && sprite->getContentSize().width > 40
                                                                && sprite->getContentSize().width < 200) {
                    cup = sprite;
                }
                look(part);
            }
        };
        look(celebration);
        EXPECT_TRUE(titled);
        EXPECT_EQ(cup != nullptr, c.cup);
        if (cup) {
            // The cup gets another half second before it is measured. It must then be higher than
            // 144, which is 30 % of 480, and centred at 360, the middle of a window 720 wide.
            runFrames(30);
            const Rect box = cup->getBoundingBox();
            EXPECT_GT(box.size.height, 480 * 0.3f);
            EXPECT_NEAR(box.origin.x + box.size.width / 2, 360, 2);
        }
        // Without a cup the outcome is a defeat; the bronze round gives bronze; in the final the
        // goals decide, so 1-3 is silver.
        const float total = TitleCelebration::holdSeconds(c.cup ? (c.round == kChampRoundBronze ? TitleCelebration::Outcome::kBronze
                                                                   : c.user > c.opponent ? TitleCelebration::Outcome::kGold
                                                                                         : TitleCelebration::Outcome::kSilver)
                                                               : TitleCelebration::Outcome::kLost)
                            + TitleCelebration::kFadeSeconds;
        longest = std::max(longest, total);
        // The frames already run, 30 or 60, come on top, so hold and fade are over with at least
        // half a second to spare.
        runFrames(int(total * 60));
        // Gone, and the statistics are there to read.
        EXPECT_EQ(child(AfterMatch::kTagCelebration), nullptr);
        EXPECT_TRUE(panel()->isVisible());
        // A visible panel can still be scaled down to almost nothing, so its size is checked too.
        EXPECT_GT(panel()->getScale(), 0.9f);
    }
    // The gold stands longest, a defeat's word shortest.
    EXPECT_GT(TitleCelebration::holdSeconds(TitleCelebration::Outcome::kGold),
              TitleCelebration::holdSeconds(TitleCelebration::Outcome::kSilver));
    EXPECT_GT(TitleCelebration::holdSeconds(TitleCelebration::Outcome::kBronze),
              TitleCelebration::holdSeconds(TitleCelebration::Outcome::kLost));
}

TEST_F(AfterMatchTest, AWonMatchBeforeTheMedalGamesHasNoCelebration)
{
    // A won quarter-final brings no title, while a lost one does get a celebration for its closing
    // word.
    ended(kChampRoundQuarterfinal, 3, 1);
    Director::getInstance()->replaceScene(AfterMatch::scene(false));
    runFrames(2);
    EXPECT_EQ(child(AfterMatch::kTagCelebration), nullptr);
}

// The shot map draws a mark for every shot of the match's record: its shape the judgement, its
// colour the side, at the place in the goal the shot reached; beside it each side's percentages
// from the same shots. Its button swaps it with the statistics, both ways.
TEST_F(AfterMatchTest, TheShotMapMarksEveryRecordedShotWhereItReachedTheGoal)
{
    // The statistics are shared by the whole program, so shots from an earlier test must be
    // cleared first; they would shift the marks, which are numbered from the first recorded shot.
    Statistics& statistics = *Statistics::sharedStatistics();
    statistics.initGameStatistics();
    ended(kChampRoundQuarterfinal, 2, 1);
    const struct {
        bool byUser;
        ShotResult result;
        // Fractions of the goal mouth: `across` runs from 0 to 1 between its sides, `up` from 0 at
        // the bottom to 1 at the top. -0.2 passes one side by a fifth of the mouth's width.
        float across, up;
    } fed[] = {
        {true, ShotResult::kGoal, 0.2f, 0.3f},    {true, ShotResult::kGoal, 0.8f, 0.4f},
        {true, ShotResult::kSave, 0.5f, 0.5f},    {true, ShotResult::kFrame, 0.0f, 0.6f},
        {true, ShotResult::kWide, -0.2f, 0.1f},   {false, ShotResult::kGoal, 0.6f, 0.9f},
        {false, ShotResult::kSave, 0.3f, 0.1f},   {false, ShotResult::kSave, 0.7f, 0.2f},
        {false, ShotResult::kWide, 1.9f, 0.3f},   {false, ShotResult::kFrame, 0.5f, 1.0f},
    };
    for (const auto& f : fed) {
        ShotRecord shot;
        shot.byUser = f.byUser;
        shot.result = f.result;
        shot.across = f.across;
        shot.up = f.up;
        statistics.recordShot(shot);
    }
    // The shots are recorded once, before the loop: making the scene a second time must still find
    // all ten.
    for (const auto& [width, height] : {std::pair{720, 480}, {1280, 720}}) {
        SCOPED_TRACE(width);
        setWindowSize(width, height);
        start(AfterMatch::scene());
        open();
        EXPECT_TRUE(shown(panel()));
        EXPECT_FALSE(shown(child(AfterMatch::kTagShotMap)));
        // The button belongs to the scene and not to the panel, so it stays within reach while the
        // panel is hidden.
        ASSERT_TRUE(tap(afterMatchAt(AfterMatch::kTagShotMapButton)));
        runFrames(2);
        EXPECT_FALSE(shown(panel()));
        Node* map = child(AfterMatch::kTagShotMap);
        ASSERT_TRUE(shown(map));

        const Node* goal = map->getChildByTag(ShotMap::kTagGoal);
        ASSERT_NE(goal, nullptr);
        const float gs = goal->getScale();
        for (int i = 0; i < int(std::size(fed)); ++i) {
            SCOPED_TRACE(i);
            auto* mark = dynamic_cast<Sprite*>(map->getChildByTag(ShotMap::kTagMarks + i));
            ASSERT_NE(mark, nullptr);
            // The cache hands out one texture per picture, so comparing the pointers compares the
            // pictures.
            EXPECT_EQ(mark->getTexture(), TextureCache::getInstance()->addImage(ShotMap::markPicture(fed[i].result)));
            EXPECT_EQ(mark->getColor(), fed[i].byUser ? ShotMap::kUserColour : ShotMap::kOpponentColour);
            // Back from the card to the goal mouth: the shot's own place (a far wide one at the edge).
            const Vec2 inPicture = (mark->getPosition() - goal->getPosition()) * (1 / gs);
            // Undoes the placing: goal position and scale are taken off first, then the mouth's
            // corner and width. With a mouth from 20 to 220 in the picture, a mark at 60 gives (60
            // - 20) / 200 = 0.2.
            const float across = (inPicture.x - kGoalPictureMouth.x1) / kGoalPictureMouth.width();
            const float up = (inPicture.y - kGoalPictureMouth.y1) / kGoalPictureMouth.height();
            // The shot at 1.9 is held at `1 + kWideReach`, so that its mark stays on the card; the
            // one at -0.2 is expected where it went.
            EXPECT_NEAR(across, std::min(fed[i].across, 1 + ShotMap::kWideReach), 0.002f);
            EXPECT_NEAR(up, fed[i].up, 0.002f);
        }
        // The tag after the last shot is free: ten shots make ten marks.
        EXPECT_EQ(map->getChildByTag(ShotMap::kTagMarks + int(std::size(fed))), nullptr);
        // The user scored 2 of 5 and saved 3 of the 4 on goal; the opponent 1 of 5, saving 2 of 4.
        EXPECT_EQ(textAt(afterMatchAt(AfterMatch::kTagShotMap) + "/" + std::to_string(ShotMap::kTagUserScoring)), "Scoring 40 %");
        // A shot on the frame counts as on goal and as kept out. The opponent's 1 goal, 2 saves
        // and 1 frame make 4, of which 3 were kept out: 75 %. Counting the saves alone would give
        // 2 of 3. The wide shot enters the scoring share only, 1 of 5.
        EXPECT_EQ(textAt(afterMatchAt(AfterMatch::kTagShotMap) + "/" + std::to_string(ShotMap::kTagUserSaves)), "Saves 75 %");
        EXPECT_EQ(textAt(afterMatchAt(AfterMatch::kTagShotMap) + "/" + std::to_string(ShotMap::kTagOpponentScoring)),
                  "Scoring 20 %");
        EXPECT_EQ(textAt(afterMatchAt(AfterMatch::kTagShotMap) + "/" + std::to_string(ShotMap::kTagOpponentSaves)), "Saves 50 %");
        // Everything on the card stays on it.
        const Rect card(Vec2(0, 0), map->getContentSize());
        // Positions of children are already in the card's coordinates, so they need no conversion.
        // The tag in the message names the node that left the card.
        for (const Node* part : map->getChildren()) {
            EXPECT_TRUE(card.containsPoint(part->getPosition())) << part->getTag();
        }

        ASSERT_TRUE(tap(afterMatchAt(AfterMatch::kTagShotMapButton)));
        runFrames(2);
        EXPECT_TRUE(shown(panel()));
        EXPECT_FALSE(shown(map));
    }
}
