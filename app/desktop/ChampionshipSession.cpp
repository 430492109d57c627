/*
 * Lets an autoplayer play whole championships and judges the run frame by frame. beforeFrame sets
 * the skill for the championship in progress and plays the input; afterFrame asks the referee
 * first, then counts how long the running scene has lasted, and answers whether to go on. finish
 * turns what the referee and mStuck hold into a message and a result, so it belongs after the last
 * frame.
 */
#include "app/desktop/ChampionshipSession.h"

#include "core/SceneId.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"

#include <iostream>

namespace desktop {

namespace {

// A period's scene at the longest setting, its change of sides and every pause of its goals
// take far less; any other screen is left within seconds.
constexpr int kMostFramesInMatchScene = 60 * 60 * 10;
constexpr int kMostFramesOnScreen = 60 * 60;
constexpr float kAverageSkill = 0.5f;

} // namespace

// skillFor(0) runs inside the initializer list, so mSkills must stay declared before mAutoplayer.
ChampionshipSession::ChampionshipSession(int championships, const std::vector<float>& skills)
    : mChampionships(championships), mSkills(skills), mAutoplayer(autoplay::Skill{skillFor(0)}, 1)
{
}

float ChampionshipSession::skillFor(int championship) const
{
    // The list repeats: with two skills, championship 3 takes index 3 % 2 = 1, the second.
    return mSkills.empty() ? kAverageSkill : mSkills[std::size_t(championship) % mSkills.size()];
}

void ChampionshipSession::beforeFrame(stage::InputReceiver& input)
{
    mAutoplayer.matchAutoplayer().setSkill(autoplay::Skill{skillFor(mReferee.finished())});
    mAutoplayer.play(input);
}

bool ChampionshipSession::afterFrame()
{
    if (!mReferee.observe()) {
        return false;
    }
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (scene != mScene) {
        mScene = scene;
        mSceneTag = scene ? scene->getTag() : 0;
        mFramesOnScene = 0;
    }
    const int most = mSceneTag == kSceneIdMatch ? kMostFramesInMatchScene : kMostFramesOnScreen;
    // A new scene counts 1 in the frame it is first seen, so a screen other than the match is
    // given up on its frame 3601.
    if (++mFramesOnScene > most) {
        mStuck = true;
        return false;
    }
    return !(mReferee.finished() >= mChampionships && mSceneTag == kSceneIdMainMenu);
}

bool ChampionshipSession::finish()
{
    if (!mReferee.failure().empty()) {
        std::cerr << "brimfrost: autoplay: " << mReferee.failure() << "\n";
        return false;
    }
    if (mStuck) {
        std::cerr << "brimfrost: autoplay: no way on from the scene " << mSceneTag << " after " << mFramesOnScene
                  << " frames\n";
        return false;
    }
    std::cout << "championships played: " << mReferee.finished() << " of " << mChampionships << std::endl;
    return true;
}

} // namespace desktop
