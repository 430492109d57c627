/*
 * Runs one step either side of a frame. beforeFrame() lets the autoplayer put in its input, and
 * afterFrame() has the referee look at the record, then follows scene changes, counts frames on
 * the scene and tests for the end. A false from afterFrame() says only that the run is over. The
 * flags set on the way let finish() tell a failure from an ordinary end and pick the one message
 * to print.
 */
#include "app/desktop/rigs/ChampionshipSession.h"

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
// The level for a run that was given no skills.
constexpr float kAverageSkill = 0.5f;

// The screens the main menu's "continue" may lead to: back into the championship where it stood.
const char* continuedScreen(int tag)
{
    switch (tag) {
    case kSceneIdQualification:
        return "qualification";
    case kSceneIdPreMatchGrid:
        return "bracket";
    case kSceneIdBeforeMatch:
        return "before-match";
    case kSceneIdAfterMatch:
        return "after-match";
    default:
        return nullptr;
    }
}

} // namespace

ChampionshipSession::ChampionshipSession(int championships, const std::vector<float>& skills)
    : mChampionships(championships), mSkills(skills), mAutoplayer(autoplay::Skill{skillFor(0)}, 1)
{
}

float ChampionshipSession::skillFor(int championship) const
{
    // The empty test must come first, as the remainder by a size of zero is undefined. With skills
    // {0, 1}, championship 2 wraps round to 0 again.
    return mSkills.empty() ? kAverageSkill : mSkills[std::size_t(championship) % mSkills.size()];
}

void ChampionshipSession::beforeFrame(stage::InputReceiver& input)
{
    // Set anew each frame because finished() may have gone up in the last one; the next
    // championship's level then applies from the very next input.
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
        // Keeps the old tag before it is overwritten: the check below needs the scene that was
        // left, while noteMenuChoice() reads the new one from mSceneTag.
        const int left = mSceneTag;
        mScene = scene;
        mSceneTag = scene ? scene->getTag() : 0;
        mFramesOnScene = 0;
        if (left == kSceneIdMainMenu && !noteMenuChoice()) {
            return false;
        }
    }
    const int most = mSceneTag == kSceneIdMatch ? kMostFramesInMatchScene : kMostFramesOnScreen;
    // The count restarts with each scene, so an ordinary screen fails on its 3601st frame.
    if (++mFramesOnScene > most) {
        mStuck = true;
        return false;
    }
    // Both parts are needed: the last championship counts as finished before the game is back on
    // the main menu.
    return !(mReferee.finished() >= mChampionships && mSceneTag == kSceneIdMainMenu);
}

bool ChampionshipSession::noteMenuChoice()
{
    if (mSceneTag == kSceneIdOptions) {
        std::cout << "main menu: options" << std::endl;
        return true;
    }
    if (!mAutoplayer.tookContinue()) {
        std::cout << "main menu: tournament" << std::endl;
        return true;
    }
    if (const char* screen = continuedScreen(mSceneTag)) {
        std::cout << "main menu: continued to the " << screen << std::endl;
        return true;
    }
    mContinuedAstray = true;
    return false;
}

bool ChampionshipSession::finish()
{
    if (!mReferee.failure().empty()) {
        std::cerr << "brimfrost: autoplay: " << mReferee.failure() << "\n";
        return false;
    }
    if (mContinuedAstray) {
        std::cerr << "brimfrost: autoplay: continue on the main menu led to the scene " << mSceneTag << "\n";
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
