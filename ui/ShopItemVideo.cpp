/*
 * Builds a shop card whose button carries a localized text instead of a coin price. A press goes
 * to RewardedVideoMgr and ends in either a video or a failure message.
 */
#include "ui/ShopItemVideo.h"

#include "economy/RewardedVideoMgr.h"
#include "core/text/Localizer.h"
#include "ui/Initialised.h"
#include "ui/ShopAmounts.h"

ShopItemVideo* ShopItemVideo::create()
{
    return initialised(new ShopItemVideo(), [](ShopItemVideo* item) { return item->init(); });
}

bool ShopItemVideo::init()
{
    if (!initCard("shop-video.png", "LOC_IAP_TITLE_FREE_COINS", "LOC_IAP_AMOUNT_VIDEOAD", kFreeVideoCoins, 127)) {
        return false;
    }
    addButtonText(Localizer::instance()->get("LOC_IAP_BUTTON_VIDEOAD"));
    return true;
}

void ShopItemVideo::buyButtonClicked()
{
    RewardedVideoMgr* videos = RewardedVideoMgr::instance();
    if (videos->canShowAds()) {
        // Nothing is credited here; this card only starts the video.
        videos->show(RewardedVideoMgr::kPlacementFreeCoins);
    } else {
        showFailure("LOC_ERROR_LOADING_VIDEO_AD");
    }
}
