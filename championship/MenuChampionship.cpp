/*
 * Builds a screen that browses teams one at a time and leads back to the main menu or on into a
 * championship. init lays out the buttons, player, code and medal table, and showTeam then fills
 * them from mTeam, so those nodes have to exist before it runs. The arrows and the left and right
 * keys step mTeam with wrap-around and go through showTeam again, which also saves the choice.
 * Back and play first switch input off, slide the title plate out and change scene only from the
 * callback at the end of that slide.
 */
#include "championship/MenuChampionship.h"

#include "championship/ChampionshipTexts.h"
#include "championship/QualificationDialog.h"
#include "championship/TeamHonours.h"
#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "core/Teams.h"
#include "core/text/Localizer.h"
#include "menus/MenuHead.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Label.h"
#include "stage/scene/LabelBMFont.h"
#include "stage/scene/Sprite.h"
#include "ui/ButtonItem.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/Palette.h"
#include "ui/ScreenScene.h"

#include <algorithm>
#include <string>

using namespace stage;

namespace {

// Nodes at kZTop (arrows, code, titles) are drawn over the red and blue panel, which lies at
// kZBase.
constexpr int kZBase = 2;
constexpr int kZTop = 3;
constexpr float kButtonScale = 0.4f;
constexpr float kArrowScale = 0.75f;
constexpr float kPopSeconds = 0.3f;
constexpr float kHeaderSeconds = 0.25f;
// The title plate: 90 % of the right half wide, 79 units high, its top at y = 470.
constexpr float kHeaderX = 540;
constexpr float kHeaderTop = 470;
constexpr float kHeaderWidth = 360 * 0.9f;
constexpr float kHeaderHeight = 79;
// The player and its code share this x, so they stand in one column.
constexpr float kCodeX = 201.6f;

// The scale of the three medal counts, measured on "99" when the menu is built.
float sMedalLabelScale = 1;

// Running actions are stopped first: on quick repeated steps an older ScaleTo would otherwise go
// on changing the scale beside the new one. The back-out easing overshoots `to` a little before
// settling on it.
void popIn(Node* node, float from, float to)
{
    node->stopAllActions();
    node->setScale(from);
    node->runAction(EaseBackOut::create(ScaleTo::create(kPopSeconds, to)));
}

} // namespace

Scene* MenuChampionship::scene()
{
    return screenScene(MenuChampionship::create(), kSceneIdChampionship);
}

MenuChampionship* MenuChampionship::create()
{
    return initialised(new MenuChampionship(), [](MenuChampionship* menu) { return menu->init(); });
}

bool MenuChampionship::init()
{
    if (!Layer::init()) {
        return false;
    }
    initLayout();
    // A saved number outside the teams falls back to team 0, because mTeam is used directly as an
    // index into the codes and the player pictures. showTeam below then saves the corrected value.
    mTeam = isValidTeam(prefs().championshipTeam1) ? prefs().championshipTeam1 : 0;

    ButtonItem* back = addButton("Buttons-back.png", kButtonScale, kTagBack,
                                 callfunc_selector(MenuChampionship::onBackButtonClicked));
    // The centre line of the bottom row, kept outside the block because the play button is placed
    // on it too.
    float buttonY = 0;
    if (back) {
        back->setFocusRole(ButtonBase::FocusRole::kBack);
        const float half = back->getContentSize().width * mScale * kButtonScale * 0.5f;
        buttonY = 5 * mScaleY + back->getContentSize().height * mScale * kButtonScale * 0.5f;
        back->setPosition(Vec2(5 * mScaleX + half, buttonY));
    }

    Sprite* panel = Sprite::create("redblue.png");
    // Used when the panel picture is missing: a panel 130 units high centred at 225 has its bottom
    // at 225 - 65 = 160.
    float panelBottom = 160 * mScaleY;
    if (panel) {
        panel->setPosition(at(360, 225));
        panel->setScale(720 * mScaleX / panel->getContentSize().width, 130 * mScaleY / panel->getContentSize().height);
        panelBottom = panel->getBoundingBox().getMinY();
        addChild(panel, kZBase, kTagPanel);
    }

    mRankingLabel = LabelBMFont::create("0", kRankingDigitsFont);
    if (mRankingLabel) {
        // Anchored at its bottom centre, the number stays centred on x = 540 however many digits
        // it has. Its top edge lies 10 units under the panel, hence the height in the position.
        mRankingLabel->setAnchorPoint(Vec2(0.5f, 0));
        mRankingLabel->setScale(mScale * 1.4f);
        const float height = mRankingLabel->getContentSize().height * mScale * 1.4f;
        mRankingLabel->setPosition(Vec2(540 * mScaleX, panelBottom - 10 * mScaleY - height));
        addChild(mRankingLabel, kZBase, kTagRanking);
    }

    if (ButtonItem* play = addButton("Buttons-play.png", kButtonScale, kTagPlay,
                                     callfunc_selector(MenuChampionship::onPlayButtonClicked))) {
        const float half = play->getContentSize().width * mScale * kButtonScale * 0.5f;
        play->setPosition(Vec2(715 * mScaleX - half, buttonY));
        play->setFocusRole(ButtonBase::FocusRole::kMain);
    }

    // Every team's picture is loaded now and held in mPlayerTextures, so stepping through the
    // teams only swaps textures. A missing picture is logged and leaves its slot null.
    for (int team = 0; team < kTeamCount; ++team) {
        mPlayerTextures[team] = TextureCache::getInstance()->addImage(getTeamPlayerFile(team));
        if (!mPlayerTextures[team]) {
            logInfo(logTag(), "init: no player picture for %s", kTeamCodes[team]);
        }
    }
    // Created empty; showTeam gives it its first texture before it is added to the layer.
    mPlayer = Sprite::create();
    mPlayer->setPosition(at(kCodeX, 360));
    mPlayer->setScale(mScale);

    mCodeLabel = createCodeText(mTeam, 40);
    mCodeLabel->setPosition(at(kCodeX, 225));
    mCodeLabel->setScale(mScale);

    // The arrows keep 50 units from the code on either side.
    const float arrowOffset = 50 * mScaleX + mCodeLabel->getContentSize().width * mScale * 0.5f;
    if (ButtonItem* left = addButton("arrow-left.png", kArrowScale, kTagLeftArrow,
                                     callfunc_selector(MenuChampionship::onLeftButtonClicked))) {
        left->setPosition(Vec2(mCodeLabel->getPositionX() - arrowOffset, mCodeLabel->getPositionY()));
        left->setZOrder(kZTop);
    }
    if (ButtonItem* right = addButton("arrow-left.png", kArrowScale, kTagRightArrow,
                                      callfunc_selector(MenuChampionship::onRightButtonClicked))) {
        // The same picture serves both arrows, mirrored for the right one.
        right->setFlipX(true);
        right->setPosition(Vec2(mCodeLabel->getPositionX() + arrowOffset, mCodeLabel->getPositionY()));
        right->setZOrder(kZTop);
    }

    // Has to run before showTeam, which writes the medal counts into the labels made here.
    createMedalTable();
    if (mHeaderBackground) {
        // createMedalTable leaves plate and title at their shown place; they wait beyond the right
        // edge for the slide-in.
        mHeaderBackground->setPosition(headerPosition(false));
        mHeaderTitle->setPosition(headerPosition(false));
    }

    showTeam(mTeam);
    addChild(mPlayer, kZBase, kTagPlayer);
    addChild(mCodeLabel, kZTop, kTagCode);
    setKeypadEnabled(true);
    animateHeaderShow();
    popPlayer();
    return true;
}

// `tag` must be one of the four button tags, kTagBack to kTagRightArrow, since it also picks the
// slot in mButtons: kTagLeftArrow is 3 and goes to slot 3 - 1 = 2. When the picture is missing the
// slot stays null and the caller gets null, so each caller tests the result before placing the
// button.
ButtonItem* MenuChampionship::addButton(const char* picture, float scale, int tag, SEL_CallFunc callback)
{
    ButtonItem* button = ButtonItem::create(picture, nullptr);
    if (!button) {
        logInfo(logTag(), "init: no button %s", picture);
        return nullptr;
    }
    button->setOriginalScale(mScale * scale);
    button->setCallback(this, callback);
    addChild(button, kZBase, tag);
    mButtons[tag - kTagBack] = button;
    return button;
}

// Works from the plate downwards: the title is fitted to the plate, and the ribbons and medals
// hang below it in three columns. Without the plate picture nothing here is built, the count
// labels stay null and the other methods skip them.
void MenuChampionship::createMedalTable()
{
    mHeaderBackground = Sprite::create("hint-blue-bg.png");
    if (!mHeaderBackground) {
        logInfo(logTag(), "createMedalTable: no title plate");
        return;
    }
    const Size plate = mHeaderBackground->getContentSize();
    mHeaderBackground->setScale(kHeaderWidth * mScaleX / plate.width, kHeaderHeight * mScaleY / plate.height);
    mHeaderBackground->setPosition(headerPosition(true));
    addChild(mHeaderBackground, kZBase, kTagMedalPlate);
    // With mScaleX and mScaleY at 1 the plate is 324 wide, its left edge is at 540 - 162 = 378 and
    // its bottom at 470 - 79 = 391.
    const float plateWidth = plate.width * mHeaderBackground->getScaleX();
    const float plateLeft = kHeaderX * mScaleX - plateWidth * 0.5f;
    const float plateBottom = (kHeaderTop - kHeaderHeight) * mScaleY;

    mHeaderTitle = createText(Localizer::instance()->get("LOC_MEDALS_GAINED_SINCE_1920"), 30);
    const Size title = mHeaderTitle->getContentSize();
    float titleScale = 1;
    // The smaller of the two ratios keeps the title inside the plate both ways. A title 400 wide
    // on a plate 324 wide gets at most 307.8 / 400 = 0.77. An empty title keeps scale 1, which
    // avoids dividing by zero.
    if (title.width > 0 && title.height > 0) {
        titleScale = std::min(plateWidth * 0.95f / title.width,
                              (plate.height - 5) * mHeaderBackground->getScaleY() / title.height);
    }
    mHeaderTitle->setScale(titleScale);
    mHeaderTitle->setPosition(mHeaderBackground->getPosition());
    // A child of the layer, not of the plate, whose uneven scale would distort the letters. That
    // is why every slide moves both nodes.
    addChild(mHeaderTitle, kZTop, kTagMedalTitle);

    const char* const medals[3] = {"gold.png", "silver.png", "bronze.png"};
    const Color3B colours[3] = {{99, 51, 0}, palette::kInk, {71, 37, 4}};
    // Pointers to the members let the loop store each count label in its own field.
    Label** labels[3] = {&mGoldLabel, &mSilverLabel, &mBronzeLabel};
    for (int i = 0; i < 3; ++i) {
        // Each column takes 33 % of the plate's width, so the centres lie at 16.5 %, 49.5 % and
        // 82.5 %: about 431, 538 and 645 at scale 1.
        const float x = plateLeft + plateWidth * 0.33f * (0.5f + i);
        float ribbonBottom = plateBottom - 20 * mScaleY;
        if (Sprite* ribbon = Sprite::create("band.png")) {
            ribbon->setAnchorPoint(Vec2(0.5f, 1));
            ribbon->setScale(mScale);
            ribbon->setPosition(Vec2(x, ribbonBottom));
            // The medal hangs from the ribbon's lower end, 5 units up so that the two overlap.
            // Without a ribbon it hangs from where the ribbon would have begun.
            ribbonBottom -= ribbon->getContentSize().height * mScale;
            addChild(ribbon, kZBase, kTagGoldRibbon + i);
        }
        Sprite* medal = Sprite::create(medals[i]);
        if (!medal) {
            // An empty sprite keeps the column going, since the count needs a parent.
            medal = Sprite::create();
        }
        medal->setAnchorPoint(Vec2(0.5f, 1));
        medal->setScale(mScale * 1.4f);
        medal->setPosition(Vec2(x, ribbonBottom + 5 * mScaleY));
        addChild(medal, kZBase, kTagGoldMedal + i);
        Label* count = createText("99", 20, colours[i]);
        const Size size = medal->getContentSize();
        count->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
        medal->addChild(count, 1, kTagMedalCount);
        *labels[i] = count;
        // The count is a child of the medal, so both widths are in the medal's own unscaled units.
        // "99" is fitted to 65 % of the gold medal: for a medal 60 wide and a text 26 wide that is
        // 39 / 26 = 1.5. All three counts share the result, so their digits are equally large.
        if (i == 0 && count->getContentSize().width > 0) {
            sMedalLabelScale = size.width * 0.65f / count->getContentSize().width;
        }
    }
    for (Label* label : {mGoldLabel, mSilverLabel, mBronzeLabel}) {
        label->setScale(sMedalLabelScale);
    }

    Label* ranking = createText(Localizer::instance()->get("LOC_RIDU_RANKING"), 30);
    ranking->setScale(titleScale * 1.2f);
    ranking->setPosition(at(540, 225));
    addChild(ranking, kZTop, kTagRankingTitle);
}

// Reads mTeam, so the caller must have set it already.
void MenuChampionship::updateMedalTable()
{
    const TeamHonours& honours = getTeamHonours(mTeam);
    const int counts[3] = {honours.gold, honours.silver, honours.bronze};
    Label* labels[3] = {mGoldLabel, mSilverLabel, mBronzeLabel};
    for (int i = 0; i < 3; ++i) {
        if (labels[i]) {
            labels[i]->setString(std::to_string(counts[i]));
            popIn(labels[i], sMedalLabelScale * 0.3f, sMedalLabelScale);
        }
    }
}

// Needs mHeaderBackground. Hidden means half a plate beyond the right edge: at scale 1 the centre
// moves from x = 540 to 720 + 162 = 882, where the plate's left edge just touches the screen's.
// The y is the same in both cases, 470 - 39.5 = 430.5.
Vec2 MenuChampionship::headerPosition(bool shown) const
{
    const float width = mHeaderBackground->getContentSize().width * mHeaderBackground->getScaleX();
    const float height = mHeaderBackground->getContentSize().height * mHeaderBackground->getScaleY();
    const float x = shown ? kHeaderX * mScaleX : 720 * mScaleX + width * 0.5f;
    return Vec2(x, kHeaderTop * mScaleY - height * 0.5f);
}

void MenuChampionship::animateHeaderShow()
{
    if (!mHeaderBackground) {
        return;
    }
    for (Node* node : {static_cast<Node*>(mHeaderBackground), static_cast<Node*>(mHeaderTitle)}) {
        node->stopAllActions();
        node->setPosition(headerPosition(false));
        node->runAction(EaseBackOut::create(MoveTo::create(kHeaderSeconds, headerPosition(true))));
    }
}

// Both nodes are first put at their shown place, so a slide-in that was cut short still leaves
// from there. The callback hangs on the plate's sequence alone and so runs once. Without a plate
// there is nothing to wait for and it is called at once.
void MenuChampionship::animateHeaderHide(Ref* target, SEL_CallFunc callback)
{
    if (!mHeaderBackground) {
        (target->*callback)();
        return;
    }
    mHeaderTitle->stopAllActions();
    mHeaderTitle->setPosition(headerPosition(true));
    mHeaderTitle->runAction(EaseBackIn::create(MoveTo::create(kHeaderSeconds, headerPosition(false))));
    mHeaderBackground->stopAllActions();
    mHeaderBackground->setPosition(headerPosition(true));
    mHeaderBackground->runAction(
        Sequence::create(EaseBackIn::create(MoveTo::create(kHeaderSeconds, headerPosition(false))),
                         CallFunc::create(target, callback), nullptr));
}

// `team` must be a valid index. mTeam is set first because updateMedalTable takes the team from
// it.
void MenuChampionship::showTeam(int team)
{
    mTeam = team;
    mPlayer->setTexture(mPlayerTextures[team].get());
    mCodeLabel->setString(kTeamCodes[team]);
    updateMedalTable();
    if (mRankingLabel) {
        mRankingLabel->setString(std::to_string(getTeamHonours(team).rankingPoints));
    }
    prefs().championshipTeam1 = team;
}

void MenuChampionship::popPlayer()
{
    popIn(mPlayer, mScale * 0.9f, mScale);
}

void MenuChampionship::prevTeamPlayer()
{
    popPlayer();
    // Adding kTeamCount - 1 steps back without a negative remainder: with 16 teams, 0 becomes 15 %
    // 16 = 15 and 5 becomes 20 % 16 = 4.
    showTeam((mTeam + kTeamCount - 1) % kTeamCount);
}

void MenuChampionship::nextTeamPlayer()
{
    popPlayer();
    showTeam((mTeam + 1) % kTeamCount);
}

void MenuChampionship::onLeftButtonClicked()
{
    prevTeamPlayer();
}

void MenuChampionship::onRightButtonClicked()
{
    nextTeamPlayer();
}

// Slots of buttons whose picture was missing are null and skipped. The keypad is switched along
// with the buttons, so the back key cannot start a second exit while the plate slides out.
void MenuChampionship::setInputEnabled(bool enabled)
{
    for (ButtonItem* button : mButtons) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
    setKeypadEnabled(enabled);
}

void MenuChampionship::onBackButtonClicked()
{
    setInputEnabled(false);
    animateHeaderHide(this, callfunc_selector(MenuChampionship::goToNextScene));
}

bool MenuChampionship::takesKey(stage::KeyCode key) const
{
    return key == stage::KeyCode::kLeft || key == stage::KeyCode::kRight;
}

// Counts on takesKey having let only left and right through: whatever is not left is treated as
// right. Going through the button ties the key to the arrow's enabled state.
void MenuChampionship::keyPressed(stage::KeyCode key)
{
    // Only while the menu takes input: its buttons say so.
    ButtonItem* arrow = key == stage::KeyCode::kLeft ? mButtons[kTagLeftArrow - kTagBack] : mButtons[kTagRightArrow - kTagBack];
    if (arrow && arrow->isEnabled()) {
        arrow->press();
    }
}

void MenuChampionship::keyBackClicked()
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    onBackButtonClicked();
}

void MenuChampionship::onPlayButtonClicked()
{
    // Only play stops the music; going back leaves it running.
    Soundmanager::sharedSoundmanager()->stopBackgroundMusic();
    setInputEnabled(false);
    animateHeaderHide(this, callfunc_selector(MenuChampionship::goToMatchScene));
}

void MenuChampionship::goToNextScene()
{
    goTo(MenuHead::scene(), "MenuHead::scene()");
}

void MenuChampionship::goToMatchScene()
{
    // Stored before onChampStart and before the next scene is built, so both run with the new team
    // in the preferences.
    prefs().team1 = mTeam;
    GameEngine::getInstance()->onChampStart();
    goTo(QualificationDialog::scene(false), "QualificationDialog::scene(false)");
}
