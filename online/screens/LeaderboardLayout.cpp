/*
 * Turns the window size and two picture widths into one set of scales and column positions. Each
 * forWindow call computes a fresh value, so a stored layout does not follow a later change of
 * window size.
 */
#include "online/screens/LeaderboardLayout.h"

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"

#include <algorithm>

using namespace stage;

namespace {

constexpr float kCupScale = 0.7f;
constexpr float kColumnGap = 45;

float pictureWidth(const char* file)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        logInfo("Leaderboard", "picture %s is missing", file);
        return 0;
    }
    return texture->getContentSize().width;
}

} // namespace

LeaderboardLayout LeaderboardLayout::forWindow()
{
    const Size window = Director::getInstance()->getWinSize();
    LeaderboardLayout layout;
    layout.fx = window.width / 720;
    layout.fy = window.height / 480;
    layout.k = std::min(layout.fx, layout.fy);
    const float headerWidth = pictureWidth("lb-header-top.png");
    // A missing header has width 0; the test keeps it out of the division.
    layout.headerScale = headerWidth > 0 ? (window.width - 8 * layout.fx) / headerWidth : 1;
    layout.cupWidth = pictureWidth("cup.png") * layout.k * kCupScale;
    // From the right end of the top header leftwards: bronze, silver, gold.
    const float step = layout.cupWidth + kColumnGap * layout.fx;
    // In a 720 × 480 window with cups shown 60 wide, the header is 712 wide: bronze stands at 712
    // - 30 - 45 = 637, silver at 532, gold at 427.
    layout.bronzeX = headerWidth * layout.headerScale - layout.cupWidth * 0.5f - kColumnGap * layout.fx;
    layout.silverX = layout.bronzeX - step;
    layout.goldX = layout.silverX - step;
    return layout;
}
