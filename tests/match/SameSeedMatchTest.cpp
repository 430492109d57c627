#include "core/ChampRound.h"
#include "core/MatchClock.h"
#include "core/SceneId.h"
#include "core/ShotRecord.h"
#include "core/Statistics.h"
#include "flow/AfterPeriod.h"
#include "match/BaseGame.h"
#include "stage/core/Director.h"
#include "stage/scene/Label.h"
#include "stage/scene/LabelBMFont.h"
#include "stage/scene/Scene.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

/// One frame of a match as the player sees it and as it is counted: the node tree hashed (each
/// node's tag, order, place, scale, turn, visibility, opacity and text) and the statistics.
struct Frame {
    uint64_t tree = 0;
    std::string statistics;
};

/// FNV-1a over the bytes of each value added.
class TreeHash {
public:
    template <class T>
    void add(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        addBytes(bytes, sizeof(T));
    }
    void add(const std::string& text) { addBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size()); }
    void addNode(const stage::Node* node)
    {
        add(node->getTag());
        add(node->getZOrder());
        add(node->getPosition().x);
        add(node->getPosition().y);
        add(node->getScaleX());
        add(node->getScaleY());
        add(node->getRotation());
        add(node->isVisible());
        add(node->getOpacity());
        if (auto* label = dynamic_cast<const stage::Label*>(node)) {
            add(label->getString());
        } else if (auto* font = dynamic_cast<const stage::LabelBMFont*>(node)) {
            add(font->getString());
        }
        add(node->getChildrenCount());
        for (const stage::Node* child : node->getChildren()) {
            addNode(child);
        }
    }
    uint64_t value() const { return mValue; }

private:
    void addBytes(const unsigned char* bytes, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            mValue = (mValue ^ bytes[i]) * 1099511628211ull;
        }
    }
    uint64_t mValue = 14695981039346656037ull;
};

/// A qualification match CAN against FIN played from its first period through every
/// after-period screen, with the same input each time: taps across the ice every 20 frames
/// (shots in attack, dives in defence), the right arrow held now and then, and continue once
/// the substitution or the after-period screen offers it.
class SameSeedMatchTest : public GameTest {
protected:
    static constexpr int kFrameLimit = 20000;

    /// The frames from the first to the one that leaves the match (at most `limit`).
    std::vector<Frame> playMatch(int limit = kFrameLimit)
    {
        prefs().team1 = 0;
        prefs().team2 = 2;
        prefs().champRound = kChampRoundQualification;
        prefs().periodNum = 1;
        prefs().periodTimer = kPeriodClock;
        useLanguage(1);
        stage::Director* director = stage::Director::getInstance();
        // The tree and the statistics are what is compared; pixels would only slow the run.
        director->setDrawingEnabled(false);
        director->runWithScene(BaseGame::scene());

        std::vector<Frame> frames;
        for (int frame = 0; frame < limit && inMatch(); ++frame) {
            input(frame);
            runFrames(1);
            frames.push_back(record());
        }
        return frames;
    }

private:
    static int runningTag() { return stage::Director::getInstance()->getRunningScene()->getTag(); }
    static bool inMatch() { return runningTag() == kSceneIdMatch || runningTag() == kSceneIdAfterPeriod; }

    void input(int frame)
    {
        stage::Director* director = stage::Director::getInstance();
        if (mLift) {
            director->dispatchTouchesEnded({{kTouchId, mTouchAt}});
            mLift = false;
            return;
        }
        stage::Node* scene = director->getRunningScene();
        if (scene->getTag() == kSceneIdAfterPeriod) {
            if (frame % 60 == 0) {
                touch(scene->getChildByTag(kSceneIdAfterPeriod)->getChildByTag(AfterPeriod::kTagContinue));
            }
            return;
        }
        auto* game = static_cast<BaseGame*>(scene->getChildByTag(kSceneIdMatch));
        if (!game) {
            return;
        }
        stage::Node* next = game->getChildByTag(kMatchTagContinue);
        if (game->getOverlay() == kOverlaySubstitution && next->isVisible()) {
            // A press springs back before it counts; another one meanwhile would start it again.
            if (frame % 60 == 0) {
                touch(next);
            }
            return;
        }
        // The right arrow held for half a second out of every five.
        const stage::Vec2 arrow = centreOf(game->getChildByTag(kMatchTagRightArrow));
        if (frame % 300 == 0) {
            director->dispatchTouchesBegan({{2, arrow}});
        } else if (frame % 300 == 30) {
            director->dispatchTouchesEnded({{2, arrow}});
        } else if (frame % 20 == 0) {
            const float across[] = {0.3f, 0.5f, 0.7f};
            touchAt(stage::Vec2(720 * across[(frame / 20) % 3], 240));
        }
    }

    static stage::Vec2 centreOf(const stage::Node* node)
    {
        const stage::Size& size = node->getContentSize();
        return node->convertToWorldSpace(stage::Vec2(size.width / 2, size.height / 2));
    }
    void touch(const stage::Node* node) { touchAt(centreOf(node)); }
    /// A finger down now, lifted on the next frame.
    void touchAt(const stage::Vec2& at)
    {
        stage::Director::getInstance()->dispatchTouchesBegan({{kTouchId, at}});
        mTouchAt = at;
        mLift = true;
    }

    static Frame record()
    {
        TreeHash hash;
        hash.addNode(stage::Director::getInstance()->getRunningScene());
        const Preferences& p = prefs();
        std::string statistics = "period " + std::to_string(p.periodNum) + " clock " + std::to_string(p.periodTimer);
        for (int value : {p.team1Shots, p.team2Shots, p.team1Goals, p.team2Goals, p.team1Saves, p.team2Saves,
                          p.team1Attempts, p.team2Attempts, p.team1ShotsOnGoal, p.team2ShotsOnGoal, p.coins, p.stick,
                          p.pads}) {
            statistics += " " + std::to_string(value);
        }
        return {hash.value(), statistics};
    }

    static constexpr int kTouchId = 1;
    stage::Vec2 mTouchAt;
    bool mLift = false;
};

TEST_F(SameSeedMatchTest, TheSameSeedAndInputsPlayTheSameMatchFrameByFrame)
{
    const std::vector<Frame> first = playMatch();
    const Preferences played = prefs();
    // Every judged shot of the match is in its record as the statistics count it, at the place
    // the world judged it: goals inside the goal mouth, wide shots outside it.
    const std::vector<ShotRecord> shots = Statistics::sharedStatistics()->recordedShots();
    for (const bool byUser : {true, false}) {
        SCOPED_TRACE(byUser);
        const ShotTally tally = tallyShots(shots, byUser);
        EXPECT_EQ(tally.shots, byUser ? played.team1Shots : played.team2Shots);
        EXPECT_EQ(tally.onGoal, byUser ? played.team1ShotsOnGoal : played.team2ShotsOnGoal);
        EXPECT_EQ(tally.goals, byUser ? played.team1Goals : played.team2Goals);
    }
    for (const ShotRecord& shot : shots) {
        const bool inMouth = shot.across > 0 && shot.across < 1 && shot.up > 0 && shot.up < 1;
        if (shot.result == ShotResult::kGoal) {
            EXPECT_TRUE(inMouth) << shot.across << " " << shot.up;
        } else if (shot.result == ShotResult::kWide) {
            EXPECT_FALSE(inMouth) << shot.across << " " << shot.up;
        }
    }
    restartGame();
    const std::vector<Frame> second = playMatch();

    // The match was played out: three periods or more, shots on both sides, and over.
    EXPECT_GE(played.periodNum, 3);
    EXPECT_GT(played.team1Shots, 0);
    EXPECT_GT(played.team2Shots, 0);
    EXPECT_LT(first.size(), std::size_t(kFrameLimit));
    for (std::size_t frame = 0; frame < std::min(first.size(), second.size()); ++frame) {
        ASSERT_EQ(first[frame].statistics, second[frame].statistics) << "frame " << frame;
        ASSERT_EQ(first[frame].tree, second[frame].tree) << "frame " << frame << ", " << first[frame].statistics;
    }
    EXPECT_EQ(first.size(), second.size());

    // Another seed plays another match within its first passes: the draws follow the seed.
    restartGame();
    seedRandom(kSeed + 1);
    const std::vector<Frame> other = playMatch(600);
    bool differs = false;
    for (std::size_t frame = 0; frame < other.size() && !differs; ++frame) {
        differs = other[frame].tree != first[frame].tree;
    }
    EXPECT_TRUE(differs);
}

} // namespace
