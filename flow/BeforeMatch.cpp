/*
 * Builds the pre-match screen as a single layer and carries the user from it into the match scene.
 * Indicators are placed first, because the hint box takes its position from the pads indicator;
 * pictures, shop, arrow and spinner follow. From there timed callbacks drive it: the spinner's
 * turn ends in showContinueIcon(), and a continue press waits before goToMatch() replaces the
 * scene. The arrow, the back key and the spinner's callback share mLeaving, which is set once and
 * not cleared.
 */
#include "flow/BeforeMatch.h"

#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "core/Statistics.h"
#include "core/Teams.h"
#include "core/text/LocalizedNames.h"
#include "flow/FlowHud.h"
#include "flow/FlowShop.h"
#include "flow/Spinner.h"
#include "match/BaseGame.h"
#include "stage/action/Actions.h"
#include "stage/core/Director.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Label.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "ui/ContinueButton.h"
#include "ui/Fonts.h"
#include "ui/HintBox.h"
#include "ui/IndicatorCoins.h"
#include "ui/IndicatorPads.h"
#include "ui/IndicatorStick.h"
#include "ui/IndicatorVideo.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/Picture.h"
#include "ui/ScreenOverlay.h"
#include "ui/ScreenScene.h"
#include "ui/Shop.h"
#include "platform/sound/Soundmanager.h"
#include "ui/TeamFlags.h"

#include <algorithm>

using namespace stage;

namespace {

// A higher number is drawn over a lower one, so the overlay covers pictures, strips and texts,
// while the shop and the other HUD parts stay above it.
constexpr int kZPictures = 1;
constexpr int kZStrips = 2;
constexpr int kZTexts = 3;
constexpr int kZOverlay = 4;
constexpr int kZHud = 5;
constexpr float kLeaveSeconds = 1;

Preferences& prefs()
{
    return *Preferences::sharedPreferences();
}

} // namespace

Scene* BeforeMatch::scene(bool newMatch)
{
    return resumableScreenScene(BeforeMatch::create(newMatch), kSceneIdBeforeMatch);
}

BeforeMatch* BeforeMatch::create(bool newMatch)
{
    return initialised(new BeforeMatch(), [&](BeforeMatch* layer) { return layer->init(newMatch); });
}

BeforeMatch::~BeforeMatch()
{
    // The stadium and the card are seen here only: let go of every picture nobody shows now.
    removeAllChildren();
    // The order matters, as a sprite holds its frame and a frame its texture: purged the other way
    // round, a texture still held by an unused frame would stay loaded.
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();
}

bool BeforeMatch::init(bool newMatch)
{
    if (!Layer::init()) {
        return false;
    }
    const Vec2 f = screenFactors();
    mScaleX = f.x;
    mScaleY = f.y;
    mScale = std::min(f.x, f.y);
    mNewMatch = newMatch;

    createHudPanel();
    createPictures();

    // The content size is unscaled, hence the factor: a centre at 200, a width of 80 and a scale
    // of 1.5 put the right edge at 260.
    const float padsRight = mPadsIndicator ? mPadsIndicator->getPositionX() +
                                                 mPadsIndicator->getContentSize().width * 0.5f * mScale
                                           : 0;
    mHintBox = addHintBox(this, padsRight + mScaleX, 405 * mScaleY, kZHud, kTagHintBox);
    mShop = addShop(this, mHintBox, callfunc_selector(BeforeMatch::onShopClosePressed), kZHud, kTagShop);
    mOverlay = addScreenOverlay(this, kZOverlay, kTagOverlay);
    mContinueButton = addContinueButton(this, menu_selector(BeforeMatch::onContinuePressed), kZHud, kTagContinue);
    mSpinner = addSpinner(this, kZHud, mContinueButton);
    if (mSpinner) {
        mSpinner->setTag(kTagSpinner);
    }

    spinOnce(mSpinner, this, callfunc_selector(BeforeMatch::showContinueIcon));
    // The back key works from here on, before the arrow has appeared, so a match can be started
    // while the first spinner turn is still running.
    setKeypadEnabled(true);
    return true;
}

void BeforeMatch::createHudPanel()
{
    const float top = 480 * mScaleY;
    mCoinsIndicator = IndicatorCoins::create(this, true, menu_selector(BeforeMatch::onCoinsIndicatorPressed));
    mStickIndicator = IndicatorStick::create(this, menu_selector(BeforeMatch::onStickIndicatorPressed));
    mPadsIndicator = IndicatorPads::create(this, menu_selector(BeforeMatch::onPadsIndicatorPressed));
    mVideoIndicator = IndicatorVideo::create(this, menu_selector(BeforeMatch::onVideoIndicatorPressed));
    const float s = mScale;
    // A column down the top-left corner: coins, then stick and pads side by side, then video.
    float coinsX = 0;
    float coinsY = top;
    if (mCoinsIndicator) {
        const Size size = mCoinsIndicator->getContentSize();
        mCoinsIndicator->setOriginalScale(s);
        // With all factors 1 and a size of 100 by 40 the centre lands at (60, 450). If the
        // indicator is missing, the starting values above stand in and the next row moves up to
        // the top edge.
        coinsX = size.width * 0.5f * s + 10 * mScaleX;
        coinsY = top - size.height * 0.5f * s - 10;
        mCoinsIndicator->setPosition(Vec2(coinsX, coinsY));
        addChild(mCoinsIndicator, kZHud, kTagCoins);
    }
    float stickY = coinsY;
    if (mStickIndicator) {
        const Size size = mStickIndicator->getContentSize();
        const float coinsHeight = mCoinsIndicator ? mCoinsIndicator->getContentSize().height * s : 0;
        mStickIndicator->setOriginalScale(s);
        stickY = coinsY - coinsHeight;
        mStickIndicator->setPosition(Vec2(size.width * 0.5f * s + 10 * mScaleX, stickY));
        addChild(mStickIndicator, kZHud, kTagStick);
    }
    if (mPadsIndicator) {
        const float stickX = mStickIndicator ? mStickIndicator->getPositionX() : 0;
        const float stickHalf = mStickIndicator ? mStickIndicator->getContentSize().width * 0.5f * s : 0;
        mPadsIndicator->setOriginalScale(s);
        // The left edge of the pads touches the right edge of the stick: a stick centred at 50
        // with a half width of 30, and pads 60 wide, give a centre at 110.
        mPadsIndicator->setPosition(
            Vec2(stickX + stickHalf + mPadsIndicator->getContentSize().width * 0.5f * s, stickY));
        addChild(mPadsIndicator, kZHud, kTagPads);
    }
    if (mVideoIndicator) {
        const float stickHeight = mStickIndicator ? mStickIndicator->getContentSize().height * s : 0;
        mVideoIndicator->setOriginalScale(s);
        mVideoIndicator->setPosition(Vec2(coinsX, stickY - (stickHeight + 10)));
        addChild(mVideoIndicator, kZHud, kTagVideo);
    }
}

void BeforeMatch::createPictures()
{
    const float sx = mScaleX;
    const float sy = mScaleY;
    const float s = mScale;
    if (Sprite* stadium = addPicture(this, "stadio.png", kZPictures)) {
        stadium->setAnchorPoint(Vec2(0, 0));
        stadium->setPosition(Vec2(0, 0));
        stadium->setScale(sx, sy);
    }
    if (Sprite* strip = addPicture(this, "stadio_dim.png", kZStrips)) {
        strip->setPosition(Vec2(360 * sx, 450 * sy));
        // The width factor is worked out from the picture so the strip spans the full 720 design
        // units: with sx at 1.5 a picture 90 wide is scaled by 1080 / 90 = 12.
        strip->setScale(720 * sx / strip->getContentSize().width, sy);
    }
    Vec2 bandBase(360 * sx, 57.6f * sy);
    // Stays 0 without the band picture; the round's name and the card are then placed from the
    // band's base line.
    float bandHeight = 0;
    if (Sprite* band = addPicture(this, "bluebackground.png", kZStrips)) {
        band->setTag(kTagRoundBand);
        band->setAnchorPoint(Vec2(0.5f, 0));
        band->setPosition(bandBase);
        band->setScale(sx, sy);
        bandHeight = band->getContentSize().height;
    }
    if (Label* round = createInfoLine(GameEngine::getInstance()->getChampRound())) {
        round->setPosition(Vec2(bandBase.x, bandBase.y + bandHeight * 0.5f * sy));
        round->setScale(0.5f * s);
        addChild(round, kZTexts, kTagRoundName);
    }
    Sprite* card = addPicture(this, "prematch.png", kZStrips);
    // Flags and codes are placed from the card's edges, so without the card they are left out too.
    if (!card) {
        return;
    }
    card->setTag(kTagCard);
    card->setAnchorPoint(Vec2(0.5f, 0));
    card->setPosition(Vec2(360 * sx, bandBase.y + bandHeight * sy + 10 * sy));
    card->setScale(s);
    const Size cardSize = card->getContentSize();
    const float middle = card->getPositionY() + cardSize.height * 0.5f * s;
    const float cardX = card->getPositionX();
    // The flags are centred on the card's side edges. For a card 400 wide at 360 with scale 1 they
    // stand at 160 and 560, and the codes' inner limits at 310 and 410.
    addTeam(prefs().team1, Vec2(cardX - cardSize.width * 0.5f * s, middle), cardX - 50 * s, kTagUserFlag,
            kTagUserCode);
    addTeam(prefs().team2, Vec2(cardX + cardSize.width * 0.5f * s, middle), cardX + 50 * s, kTagOpponentFlag,
            kTagOpponentCode);
}

Label* BeforeMatch::createInfoLine(int round)
{
    return Label::create(roundName(round), kSystemFont, 50);
}

void BeforeMatch::addTeam(int team, const Vec2& centre, float codeEdge, int flagTag, int codeTag)
{
    const float s = mScale;
    // Without a flag the code is centred between the card's edge and codeEdge instead.
    float flagEdge = centre.x;
    if (Sprite* flag = createBigFlag(team)) {
        flag->setPosition(centre);
        flag->setScale(s);
        addChild(flag, kZTexts, flagTag);
        // The flag's inner edge, towards the card's middle.
        const float half = flag->getContentSize().width * 0.5f * s;
        // The side is told from codeEdge: a flag at 160 with its limit at 310 has its inner edge
        // on the right. With a half width of 50 that is 210, and the code is centred at 260.
        flagEdge = codeEdge < centre.x ? centre.x - half : centre.x + half;
    }
    // Keeps the kTeamCodes lookup within its range; a team number that fails gets no code.
    if (!isValidTeam(team)) {
        return;
    }
    Label* code = Label::create(kTeamCodes[team], kSystemFont, 40);
    code->setPosition(Vec2((flagEdge + codeEdge) * 0.5f, centre.y * 1.025f));
    code->setScale(s);
    addChild(code, kZTexts, codeTag);
}

void BeforeMatch::openShopFromIndicator(int page)
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    openShop(page);
}

void BeforeMatch::onCoinsIndicatorPressed(Ref*)
{
    openShopFromIndicator(kShopPageCoins);
}

void BeforeMatch::onVideoIndicatorPressed(Ref*)
{
    openShopFromIndicator(kShopPageVideo);
}

void BeforeMatch::onStickIndicatorPressed(Ref*)
{
    openShopFromIndicator(kShopPageStick);
}

void BeforeMatch::onPadsIndicatorPressed(Ref*)
{
    openShopFromIndicator(kShopPagePads);
}

void BeforeMatch::openShop(int page)
{
    openShopPage(mShop, mOverlay, page);
}

void BeforeMatch::closeShop()
{
    closeOpenShop(mShop, mOverlay);
}

void BeforeMatch::onShopClosePressed()
{
    closeShop();
}

void BeforeMatch::showContinueIcon()
{
    stopSpinner(mSpinner);
    // The back key may have started the match by now, and the arrow must not appear during the
    // wait that follows.
    if (mContinueButton && !mLeaving) {
        mContinueButton->setVisible(true);
    }
}

void BeforeMatch::hideLoadingBar()
{
    stopSpinner(mSpinner);
}

void BeforeMatch::onContinuePressed(Ref*)
{
    // The back key, the arrow, or both: the match starts once.
    if (mLeaving) {
        return;
    }
    mLeaving = true;
    // A resumed match keeps the statistics it has gathered so far.
    if (mNewMatch) {
        Statistics::sharedStatistics()->initGameStatistics();
    }
    if (mContinueButton) {
        mContinueButton->setVisible(false);
    }
    closeShop();
    if (HintBox::isAnimating() && mHintBox) {
        mHintBox->animateHide();
    }
    spinForever(mSpinner);
    runAction(Sequence::create(DelayTime::create(kLeaveSeconds), CallFunc::create(this, callfunc_selector(BeforeMatch::goToMatch)),
                               nullptr));
}

void BeforeMatch::keyBackClicked()
{
    // onContinuePressed() would turn the press away as well, but the click sound would have played
    // already.
    if (mLeaving) {
        return;
    }
    Soundmanager::sharedSoundmanager()->onClickSound();
    // An open shop closes first, as its close button would; the next back starts the match.
    if (closeOpenShop(mShop, mOverlay)) {
        return;
    }
    onContinuePressed(this);
}

void BeforeMatch::goToMatch()
{
    // The match scene is built before replaceScene() is called, while this layer still exists; the
    // destructor's purge of unused pictures comes after that.
    Director::getInstance()->replaceScene(BaseGame::scene());
}
