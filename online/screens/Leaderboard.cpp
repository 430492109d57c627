/*
 * Lays out the overlay from one set of measurements, then fills it in stages as the engine's
 * answers arrive. init() builds the fixed parts and either shows the tables the engine already
 * holds or calls startLoading(), whose polls lead from login to tables to createUiElements() or a
 * status text. The create methods can run again after a retry, because each skips what is already
 * there. The current tab is kept in mTab, and updateUiElements() turns it into visible and hidden
 * nodes. Choosing a name changes the preferences, the engine's tables and the rows on screen
 * together.
 */
#include "online/screens/Leaderboard.h"

#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "core/Timestamp.h"
#include "match/BaseGame.h"
#include "core/text/Localizer.h"
#include "online/screens/LeaderboardRow.h"
#include "online/screens/MedalsContainer.h"
#include "online/screens/MedalsItem.h"
#include "online/screens/ScoresContainer.h"
#include "online/screens/ScoresItem.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/scene/Label.h"
#include "stage/scene/ScrollView.h"
#include "stage/scene/Sprite.h"
#include "ui/ButtonItem.h"
#include "ui/CountText.h"
#include "ui/DimmNode.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/OnOffButton.h"
#include "ui/Palette.h"
#include "ui/TextButton.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>

using namespace stage;

namespace {

constexpr const char* kTag = "Leaderboard";
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kNavy{27, 55, 84};
constexpr Color3B kGold{255, 215, 0};
constexpr Color3B kSilver{192, 192, 192};
constexpr Color3B kBronze{204, 153, 102};
constexpr float kHeadingScale = 0.7f;
constexpr float kEditButtonScale = 0.6f;
constexpr float kRetryButtonScale = 0.8f;
constexpr float kChallengeButtonScale = 0.6f;
// The day's draw is one short request: looked for more often than the tables.
constexpr float kChallengePollSeconds = 0.25f;
// A status is told a little larger than the lists' texts.
constexpr float kStatusScale = 1.2f;
constexpr float kGrowSeconds = 0.25f;
constexpr int kZDialog = 20;

// The reference goes to the shared preferences, so an assignment through it is seen everywhere at
// once; Preferences::write() is still needed to store it.
Preferences& prefs()
{
    return *Preferences::sharedPreferences();
}

/// The displayed size of a node.
Size shown(const Node* node)
{
    // Only the node's own scale is counted, not that of its parents, so this fits nodes added
    // directly to the overlay. A picture 64 wide at a scale of 1.5 gives 96. Set the scale before
    // calling it.
    const Size& size = node->getContentSize();
    return Size(size.width * node->getScaleX(), size.height * node->getScaleY());
}

} // namespace

Leaderboard* Leaderboard::create()
{
    return initialised(new Leaderboard(), [](Leaderboard* board) { return board->init(); });
}

// The order matters: the measurements come first because every build method reads them, and the
// header centres from buildHeaders() are needed by the tabs. A false return makes create() give
// null.
bool Leaderboard::init()
{
    if (!Layer::init()) {
        return false;
    }
    mLayout = LeaderboardLayout::forWindow();
    mWindow = Director::getInstance()->getWinSize();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("flags.plist");
    DimmNode* dimm = DimmNode::create(Color4F{0, 0, 0, 0.5f});
    mTopHeader = Sprite::create("lb-header-top.png");
    mBottomHeader = Sprite::create("lb-header-bottom.png");
    mUserBar = Sprite::create("lb-header-user.png");
    mCloseButton = ButtonItem::create("Buttons-close-64x64.png", nullptr);
    mActivityIndicator = Sprite::create("loading.png");
    // These are checked together before anything is placed, since the build methods use them
    // without a null check. Cups, score bars, strips and the challenge button are optional and are
    // checked where they are used.
    if (!dimm || !mTopHeader || !mBottomHeader || !mUserBar || !mCloseButton || !mActivityIndicator) {
        logInfo(kTag, "init: a picture of the overlay is missing");
        return false;
    }
    // Added before the other children, so that it lies behind them and darkens only the menu.
    addChild(dimm);
    buildHeaders();
    buildTabSelectors();
    // Both checkboxes must exist, because updateUiElements() sets their state without a check and
    // the name button takes its x from the medals one.
    if (!mScoresCheckbox || !mMedalsCheckbox) {
        return false;
    }
    updateUiElements();

    mActivityIndicator->setColor(palette::kRed);
    mActivityIndicator->setScale(mLayout.k);
    // Transparent until startActivityIndicator(); the same sprite is kept for every later loading.
    mActivityIndicator->setOpacity(0);
    mActivityIndicator->setPosition(Vec2(mWindow.width * 0.5f, mWindow.height * 0.5f));
    addChild(mActivityIndicator);
    setKeypadEnabled(true);

    GameEngine* engine = GameEngine::getInstance();
    // The day may have turned since the draw was read: it is asked for at every opening.
    engine->loadChallenge();
    schedule(schedule_selector(Leaderboard::checkForChallenge), kChallengePollSeconds);
    // Loading is skipped only when there is a user id and both tables have rows. After a load,
    // checkForLeaderboards() is content with one of the two.
    if (!prefs().userid.empty() && !engine->getScores().empty() && !engine->getMedals().empty()) {
        createUiElements();
    } else {
        startLoading(false);
    }
    return true;
}

// Only one of the two polls is started here. Without a user id the tables are not asked for yet:
// checkForLogin() does that once an id is there, and `reload` plays no part, since that path
// always reloads.
void Leaderboard::startLoading(bool reload)
{
    GameEngine* engine = GameEngine::getInstance();
    if (prefs().userid.empty()) {
        engine->leaderboardLogin();
        schedule(schedule_selector(Leaderboard::checkForLogin), kPollSeconds);
    } else {
        if (reload) {
            engine->reloadLeaderboards();
        } else {
            engine->loadLeaderboards();
        }
        schedule(schedule_selector(Leaderboard::checkForLeaderboards), kPollSeconds);
    }
    startActivityIndicator();
}

void Leaderboard::onRetryPressed()
{
    logInfo(kTag, "retry");
    // The pointers are cleared along with the nodes, because createStatusText() would otherwise
    // remove them a second time if the new attempt fails too.
    if (mStatusText) {
        mStatusText->removeFromParent();
        mStatusText = nullptr;
    }
    if (mRetryButton) {
        mRetryButton->removeFromParent();
        mRetryButton = nullptr;
    }
    startLoading(true);
}

// Works from the window's edges inwards and leaves the three centre heights that later methods
// align to. With a window 480 high, fy 1 and a header displayed 50 high, the top header's centre
// is at 480 - 8 - 25 = 447.
void Leaderboard::buildHeaders()
{
    const float e = mLayout.headerScale;
    const Size top = mTopHeader->getContentSize();
    mTopHeader->setScale(e);
    mTopHeader->setPosition(Vec2(mWindow.width * 0.5f, mWindow.height - 8 * mLayout.fy - top.height * e * 0.5f));
    addChild(mTopHeader);
    mTopCentreY = mTopHeader->getPositionY();
    const float topBottom = mTopCentreY - top.height * e * 0.5f;

    // The panel fills what is left between the headers, taking the top header's height for both
    // ends: 480 - 2 × (8 + 50) = 364 in the same example.
    if (Sprite* panel = addStrip(mWindow.width - 12 * mLayout.fx,
                                 mWindow.height - 2 * (8 * mLayout.fy + top.height * e), kWhite)) {
        panel->setPosition(Vec2(mWindow.width * 0.5f, mWindow.height * 0.5f));
    }
    if (Sprite* strip = addStrip(top.width * e, 0, palette::kRed)) {
        // Anchored at its lower edge, the strip lies inside the header along its bottom line; the
        // bottom header's strip is anchored at its top for the mirrored effect.
        strip->setAnchorPoint(Vec2(0.5f, 0));
        strip->setPosition(Vec2(mWindow.width * 0.5f, topBottom));
    }

    // The cups head the medal columns. The score bars share the silver cup's x, which works
    // because updateUiElements() never shows both at once.
    mBronzeCup = addCup(mLayout.bronzeX, kBronze);
    mSilverCup = addCup(mLayout.silverX, kSilver);
    mGoldCup = addCup(mLayout.goldX, kGold);
    mScoreBars = Sprite::create("lb-bars-scores.png");
    if (mScoreBars) {
        mScoreBars->setScale(mLayout.k * kHeadingScale);
        mScoreBars->setPosition(Vec2(mLayout.silverX, mTopCentreY));
        addChild(mScoreBars);
    }

    const Size bottom = mBottomHeader->getContentSize();
    mBottomHeader->setScale(e);
    mBottomHeader->setPosition(Vec2(mWindow.width * 0.5f, 8 * mLayout.fy + bottom.height * e * 0.5f));
    addChild(mBottomHeader);
    mBottomCentreY = mBottomHeader->getPositionY();
    const float bottomTop = mBottomCentreY + bottom.height * e * 0.5f;
    if (Sprite* strip = addStrip(bottom.width * e, 0, kNavy)) {
        strip->setAnchorPoint(Vec2(0.5f, 1));
        strip->setPosition(Vec2(mWindow.width * 0.5f, bottomTop));
    }

    // The scale is set first, as the next line reads the displayed width to keep the button's left
    // edge 20 × fx from the window's.
    mCloseButton->setOriginalScale(mLayout.k);
    mCloseButton->setPosition(Vec2(20 * mLayout.fx + shown(mCloseButton).width * 0.5f, mTopCentreY));
    mCloseButton->setCallback(this, callfunc_selector(Leaderboard::onClosePressed));
    addChild(mCloseButton);

    // The bar stands directly on the bottom header. Its centre is stored because the player's rows
    // and the name button are placed on it later.
    mUserBar->setScale(e);
    mUserBar->setAnchorPoint(Vec2(0.5f, 0));
    mUserBar->setPosition(Vec2(mWindow.width * 0.5f, bottomTop));
    addChild(mUserBar);
    mUserBarCentreY = bottomTop + shown(mUserBar).height * 0.5f;
}

Sprite* Leaderboard::addStrip(float width, float height, const Color3B& color)
{
    Sprite* strip = Sprite::create("2x2-white.png");
    if (!strip) {
        return nullptr;
    }
    const Size size = strip->getContentSize();
    // The two axes are scaled separately, so one small picture can make any rectangle: 2 wide, it
    // needs a scale of 360 to cover 720.
    strip->setScaleX(width / size.width);
    // A height of 0 is the headers' thin edge: 2 × fy the picture's height.
    strip->setScaleY(height > 0 ? height / size.height : 2 * mLayout.fy);
    strip->setColor(color);
    addChild(strip);
    return strip;
}

Sprite* Leaderboard::addCup(float x, const Color3B& tint)
{
    Sprite* cup = Sprite::create("cup.png");
    if (cup) {
        cup->setScale(mLayout.k * kHeadingScale);
        cup->setColor(tint);
        cup->setPosition(Vec2(x, mTopCentreY));
        addChild(cup);
    }
    return cup;
}

// Places label, checkbox, label, checkbox from left to right, with `x` as the running edge that
// the lambda moves on. With fx 1 and a label 80 wide, the label starts at 30, its checkbox at 120,
// and if that is 40 wide the next label starts at 190.
void Leaderboard::buildTabSelectors()
{
    Localizer* texts = Localizer::instance();
    float x = 30 * mLayout.fx;
    auto addSelector = [&](const char* key, SEL_CallFunc callback, Label*& label, OnOffButton*& checkbox) {
        label = Label::create(texts->get(key), kSystemFont, 30);
        label->setScale(mLayout.k);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(Vec2(x, mBottomCentreY));
        addChild(label);
        x += shown(label).width + 10 * mLayout.fx;
        checkbox = OnOffButton::create("checkboxon.png", "checkboxoff.png");
        if (!checkbox) {
            // The member stays null here, which init() takes as a failure.
            return;
        }
        checkbox->setOriginalScale(mLayout.k);
        checkbox->setPosition(Vec2(x + shown(checkbox).width * 0.5f, mBottomCentreY));
        checkbox->setCallback(this, callback);
        addChild(checkbox);
        x += shown(checkbox).width + 30 * mLayout.fx;
    };
    addSelector("LOC_LEADER_SCORES", callfunc_selector(Leaderboard::onScoresBtnClicked), mScoresLabel, mScoresCheckbox);
    addSelector("LOC_LEADER_MEDALS", callfunc_selector(Leaderboard::onMedalsBtnClicked), mMedalsLabel, mMedalsCheckbox);
    // `x` now lies past both selectors, gap included, so the button follows them whatever the
    // length of the translated labels.
    buildChallengeButton(x);
}

void Leaderboard::buildChallengeButton(float x)
{
    mChallengeButton = ButtonItem::create("lb-editname.png", nullptr);
    if (!mChallengeButton) {
        return;
    }
    mChallengeButton->setOriginalScale(mLayout.k * kChallengeButtonScale);
    mChallengeButton->setPosition(Vec2(x + shown(mChallengeButton).width * 0.5f, mBottomCentreY));
    mChallengeButton->setCallback(this, callfunc_selector(Leaderboard::onChallengePressed));
    const Size button = mChallengeButton->getContentSize();
    Label* label = Label::create(Localizer::instance()->get("LOC_CHALLENGE_PLAY"), kSystemFont, 40);
    // The label is a child of the button and is scaled along with it, so it is fitted and centred
    // in the button's unscaled size.
    label->setScale(fitScale(label->getContentSize(), button, 0.85f, 0.75f));
    label->setPosition(Vec2(button.width * 0.5f, button.height * 0.5f));
    mChallengeButton->addChild(label, 1);
    addChild(mChallengeButton);
    mChallengeButton->setVisible(false);
    mChallengeButton->setEnabled(false);
}

void Leaderboard::checkForChallenge(float)
{
    GameEngine* engine = GameEngine::getInstance();
    if (!mChallengeButton || engine->isChallengePending()) {
        return;
    }
    // One answer is enough for this opening, so the poll ends whether or not there is a draw. A
    // negative day means there is none, and the button stays hidden and disabled.
    unschedule(schedule_selector(Leaderboard::checkForChallenge));
    const bool drawn = engine->getChallenge().day >= 0;
    mChallengeButton->setVisible(drawn);
    mChallengeButton->setEnabled(drawn);
    logInfo(kTag, drawn ? "the day's challenge is offered" : "no challenge is offered");
}

void Leaderboard::onChallengePressed()
{
    GameEngine* engine = GameEngine::getInstance();
    // The engine enters the challenge before the match scene is made. If no scene comes,
    // endChallengeMatch() takes that back, so that the engine is not left in a challenge nobody is
    // playing.
    if (!engine->startChallengeMatch(engine->getChallenge())) {
        return;
    }
    Scene* match = BaseGame::scene();
    if (!match) {
        engine->endChallengeMatch();
        return;
    }
    Director::getInstance()->replaceScene(match);
}

void Leaderboard::setCloseCallback(Ref* target, SEL_CallFunc callback)
{
    mCloseCallback = {target, callback};
}

void Leaderboard::onClosePressed()
{
    mCloseCallback();
}

void Leaderboard::keyBackClicked()
{
    onClosePressed();
}

stage::ScrollView* Leaderboard::shownList() const
{
    stage::ScrollView* list = mTab == kTabMedals ? mMedalsView : mScoresView;
    // A hidden list counts as none, so the keys cannot scroll something the player does not see.
    return list && list->isVisible() ? list : nullptr;
}

bool Leaderboard::takesKey(stage::KeyCode key) const
{
    // While the name dialog is up, the arrow keys are not taken for the lists.
    const bool name = mNameDialog && mNameDialog->isVisible();
    return !name && shownList() && (key == stage::KeyCode::kUp || key == stage::KeyCode::kDown);
}

void Leaderboard::keyPressed(stage::KeyCode key)
{
    stage::ScrollView* list = shownList();
    if (!list || !takesKey(key)) {
        return;
    }
    constexpr float kStepShare = 0.1f;
    // Down the list is the content moving up: a higher offset, up to the top's lowest.
    const float step = kStepShare * list->getViewSize().height * (key == stage::KeyCode::kDown ? 1 : -1);
    // For a view 300 high over rows 900 high, the list opens at 300 - 900 = -600, and one press of
    // down moves it by 30 to -570. The clamp stops it at the ends, and x stays as it was.
    const stage::Vec2 offset = list->getContentOffset();
    const float y = std::clamp(offset.y + step, list->minContainerOffset().y, list->maxContainerOffset().y);
    list->setContentOffset(stage::Vec2(offset.x, y));
}

// --- loading ------------------------------------------------------------------------------------

void Leaderboard::startActivityIndicator()
{
    // A retry may find the indicator in any state, so old actions are dropped and it starts from
    // nothing. It grows for a quarter of a second, rests as long, and then
    // activityIndicatorScaled() sets it spinning.
    mActivityIndicator->stopAllActions();
    mActivityIndicator->setScale(0);
    mActivityIndicator->setOpacity(255);
    mActivityIndicator->runAction(Sequence::create(ScaleTo::create(kGrowSeconds, mLayout.k), DelayTime::create(kGrowSeconds),
                                                   CallFunc::create(this, callfunc_selector(Leaderboard::activityIndicatorScaled))));
}

void Leaderboard::activityIndicatorScaled()
{
    // One full turn a second, until stopActivityIndicator() drops the action.
    mActivityIndicator->runAction(RepeatForever::create(RotateBy::create(1, 360)));
}

void Leaderboard::stopActivityIndicator()
{
    // Stopping the actions also cancels a pending activityIndicatorScaled(), so a quick answer
    // does not leave an invisible sprite spinning.
    mActivityIndicator->stopAllActions();
    mActivityIndicator->setOpacity(0);
}

void Leaderboard::checkForLogin(float dt)
{
    GameEngine* engine = GameEngine::getInstance();
    if (engine->isLoginPending()) {
        return;
    }
    // The poll ends before the result is looked at. Success is judged by the user id alone; on
    // failure createStatusText() also stops the indicator.
    unschedule(schedule_selector(Leaderboard::checkForLogin));
    if (prefs().userid.empty()) {
        createStatusText(kLeaderboardNetworkErrorLogin);
        return;
    }
    engine->reloadLeaderboards();
    // The second stage of loading. The indicator started in startLoading() keeps turning across
    // the change of polls.
    schedule(schedule_selector(Leaderboard::checkForLeaderboards), kPollSeconds);
}

void Leaderboard::checkForLeaderboards(float dt)
{
    GameEngine* engine = GameEngine::getInstance();
    if (engine->isLeaderboardPending()) {
        return;
    }
    unschedule(schedule_selector(Leaderboard::checkForLeaderboards));
    stopActivityIndicator();
    // One filled table is enough to show the lists; the other tab may then be empty.
    if (!engine->getScores().empty() || !engine->getMedals().empty()) {
        createUiElements();
        return;
    }
    // An answer with empty tables is a day nobody has played yet, not a failure.
    createStatusText(engine->hasLeaderboardAnswer() ? kLeaderboardNoScoresYet : kLeaderboardNetworkErrorData);
    // The player's row, the name button and the remaining time do not depend on table rows, so
    // they appear beside the status text as well.
    createUserInfo();
    createLeadrboardInfo();
    // New rows start out visible, so the one that belongs to the other tab has to be hidden.
    updateUiElements();
}

Label* Leaderboard::addLabel(const char* text, float maxWidth, const Color3B& color)
{
    Label* label = Label::create(text, kSystemFont, 30);
    label->setScale(fitWidth(label->getContentSize().width, maxWidth, mLayout.k));
    label->setColor(color);
    addChild(label);
    return label;
}

void Leaderboard::createStatusText(LeaderboardNetworkError kind)
{
    // Needed for a failed login, where nothing else has stopped the indicator.
    stopActivityIndicator();
    if (mStatusText) {
        mStatusText->removeFromParent();
    }
    if (mRetryButton) {
        mRetryButton->removeFromParent();
        mRetryButton = nullptr;
    }
    const char* key = kind == kLeaderboardNetworkErrorLogin ? "LOC_LOLGIN_ERROR"
                      : kind == kLeaderboardNoScoresYet    ? "LOC_LEADER_EMPTY"
                                                           : "LOC_LEADER_DATA";
    logInfo(kTag, "status: %s", key);
    const bool failed = kind != kLeaderboardNoScoresYet;
    const float room = (mWindow.width - 12 * mLayout.fx) * 0.8f;
    mStatusText = addLabel(Localizer::instance()->get(key), room, failed ? palette::kRed : kNavy);
    // addLabel() has fitted the text for the ordinary size; this fits it again for the larger one
    // within the same room. The content size is unscaled, so the first fit does not affect the
    // second.
    mStatusText->setScale(fitWidth(mStatusText->getContentSize().width, room, mLayout.k * kStatusScale));
    // With a button to follow, the text moves up to make room: in a window 480 high with fy 1 it
    // stands at 265 and the button at 210. Without one it is centred at 240.
    mStatusText->setPosition(Vec2(mWindow.width * 0.5f, mWindow.height * 0.5f + (failed ? 25 * mLayout.fy : 0)));
    if (!failed) {
        return;
    }
    // A failure can be tried again without leaving the overlay.
    mRetryButton = createTextButton("lb-editname.png", Localizer::instance()->get("LOC_LEADER_RETRY"), 0.85f, 0.75f);
    if (!mRetryButton) {
        return;
    }
    mRetryButton->setOriginalScale(mLayout.k * kRetryButtonScale);
    mRetryButton->setPosition(Vec2(mWindow.width * 0.5f, mWindow.height * 0.5f - 30 * mLayout.fy));
    mRetryButton->setCallback(this, callfunc_selector(Leaderboard::onRetryPressed));
    addChild(mRetryButton);
}

// --- the lists ----------------------------------------------------------------------------------

void Leaderboard::createUiElements()
{
    // The tab is applied last, once both lists and both player's rows exist, since each of them is
    // created visible.
    createMedalsScrollView();
    createScoresScrollView();
    createLeadrboardInfo();
    createUserInfo();
    updateUiElements();
    // What the player sees of the day, without any id.
    GameEngine* engine = GameEngine::getInstance();
    const std::vector<LeaderboardScoreData>& scores = engine->getScores();
    const std::vector<LeaderboardMedalData>& medals = engine->getMedals();
    logInfo(kTag, "shown: %zu score rows (the player's rank %d), %zu medal rows (the player's rank %d); the player's row: %d points",
            scores.size(), LeaderboardRow::rankOf(scores, prefs().userid), medals.size(),
            LeaderboardRow::rankOf(medals, prefs().userid), engine->getUserData().score);
}

ScrollView* Leaderboard::createScrollView(Node* container)
{
    // `t` is a header with its margin and `u` the user bar; the room is what remains between them.
    // With t 58 and u 40 in a window 480 high, that is 480 - 116 - 40 = 324.
    const float t = shown(mTopHeader).height + 8 * mLayout.fy;
    const float u = shown(mUserBar).height;
    const float room = mWindow.height - 2 * t - u;
    // A list longer than the room shows whole rows only: the view is a whole number of rows
    // high, its top under the header, so that it never ends in a half-cut row at rest.
    float height = room;
    const std::size_t rows = container->getChildren().size();
    // Takes the container's children to be its rows, all equally high. An empty container gives a
    // pitch of 0 and keeps the full room instead of dividing by zero.
    const float pitch = rows > 0 ? container->getContentSize().height / float(rows) : 0;
    if (pitch > 0 && container->getContentSize().height > room) {
        // Ten rows of 50 do not fit in 324, so the view becomes 6 × 50 = 300 high. The position
        // below then puts its bottom at 58 + 40 + 324 - 300 = 122 and its top at 422, right under
        // the header. At least one row is kept even if the room is smaller than that.
        height = std::max(pitch, std::floor(room / pitch) * pitch);
    }
    const Size viewSize(mWindow.width, height);
    ScrollView* view = ScrollView::create(viewSize, container);
    view->setDirection(ScrollViewDirection::kVertical);
    view->setPosition(Vec2(0, t + u + room - height));
    // Rank 1 at the top of the view.
    view->setContentOffset(Vec2(0, viewSize.height - container->getContentSize().height));
    addChild(view);
    return view;
}

void Leaderboard::createScoresScrollView()
{
    // If the container cannot be made, the view stays null; updateLeaderboardUi() and
    // renameInTables() allow for that.
    if (!mScoresView) {
        if (ScoresContainer* container = ScoresContainer::create()) {
            mScoresView = createScrollView(container);
        }
    }
}

void Leaderboard::createMedalsScrollView()
{
    if (!mMedalsView) {
        if (MedalsContainer* container = MedalsContainer::create()) {
            mMedalsView = createScrollView(container);
        }
    }
}

void Leaderboard::createUserInfo()
{
    const Preferences& p = prefs();
    const LeaderboardUserData& me = GameEngine::getInstance()->getUserData();
    // Called after a load, after an empty or failed answer, and after a name is chosen; the checks
    // on the members keep it from adding the same node twice.
    if (!p.username.empty() && !mUserScoresRow) {
        mUserScoresRow = ScoresItem::create(p.username, p.country, me.score, 0);
        mUserMedalsRow = MedalsItem::create(p.username, p.country, me.gold, me.silver, me.bronze, 0);
        for (LeaderboardRow* row : userRows()) {
            if (row) {
                row->setRankVisible(false);
                // The row is placed by its lower edge, hence half its height below the bar's
                // centre.
                row->setPosition(Vec2(0, mUserBarCentreY - row->getContentSize().height * 0.5f));
                addChild(row);
            }
        }
    }
    // The button is offered while no name was chosen, even when the server gave none: it is
    // the only way to one.
    if (p.flagusername == 0 && !mEditNameButton) {
        mEditNameButton =
            createTextButton("lb-editname.png", Localizer::instance()->get("LOC_USERNAME_EDIT"), 0.9f, 0.75f);
        if (!mEditNameButton) {
            return;
        }
        mEditNameButton->setOriginalScale(mLayout.k * kEditButtonScale);
        mEditNameButton->setPosition(Vec2(mMedalsCheckbox->getPositionX(), mUserBarCentreY));
        mEditNameButton->setCallback(this, callfunc_selector(Leaderboard::onLeaderboardNamePressed));
        addChild(mEditNameButton);
    }
    // The player's name ends before the button.
    if (mEditNameButton) {
        // With the button centred at 400, displayed 100 wide and fx 1, names must end at 400 - 50
        // - 10 = 340. This runs on every call, so rows made after the button are limited too.
        const float right = mEditNameButton->getPositionX() - shown(mEditNameButton).width * 0.5f - 10 * mLayout.fx;
        for (LeaderboardRow* row : userRows()) {
            if (row) {
                row->setNameLimit(right);
            }
        }
    }
}

std::string Leaderboard::remainingTimeText(int64_t minutes)
{
    Localizer* texts = Localizer::instance();
    // For 1501 minutes: 1501 / 1440 is 1 day, 1501 / 60 - 24 is 1 hour, and the remainder by 60 is
    // 1 minute.
    const int64_t days = minutes / 1440;
    const int64_t hours = minutes / 60 - days * 24;
    // Each unit in the language's own abbreviation; the larger units only once they count.
    std::string text = texts->get("LOC_LEADER_INFO");
    const struct {
        const char* key;
        int64_t value;
        bool shown;
    } parts[] = {{"LOC_LEADER_DAYS", days, days > 0},
                 {"LOC_LEADER_HOURS", hours, days > 0 || hours > 0},
                 {"LOC_LEADER_MINUTES", minutes % 60, true}};
    // Once there are days, the hours are written even when they are 0, so 1445 minutes gives 1
    // day, 0 hours and 5 minutes. The minutes are written in every case, so the text never lacks a
    // number.
    for (const auto& part : parts) {
        if (part.shown) {
            text += " " + formatCount(texts->getCounted(part.key, part.value), static_cast<int>(part.value), 64);
        }
    }
    return text;
}

void Leaderboard::createLeadrboardInfo()
{
    if (mPeriodText) {
        return;
    }
    const LeaderboardDurationData& period = GameEngine::getInstance()->getPeriod();
    // Counted in seconds. The cast comes before the multiplication, so the product is worked out
    // in 64 bits.
    const int64_t end = period.started + static_cast<int64_t>(period.durationh) * 3600;
    const int64_t left = end - Timestamp::getTime();
    // With less than a second left no label is made, and mPeriodText stays null, so a later call
    // can still add it.
    if (left < 1) {
        return;
    }
    // Rounded down to whole minutes: with 59 seconds left the text says 0 minutes. It is not
    // refreshed while the overlay is open.
    const std::string text = remainingTimeText(left / 60);
    // The text is centred between the close button's right edge and the gold cup's left edge, and
    // gets nine tenths of that width.
    const float from = mCloseButton->getPositionX() + shown(mCloseButton).width * 0.5f;
    const float to = mLayout.goldX - mLayout.cupWidth * 0.5f;
    mPeriodText = addLabel(text.c_str(), (to - from) * 0.9f, kWhite);
    mPeriodText->setPosition(Vec2((from + to) * 0.5f, mTopCentreY));
}

// --- tabs ---------------------------------------------------------------------------------------

void Leaderboard::updateUiElements()
{
    const bool scores = mTab == kTabScores;
    // Both checkboxes are set from mTab each time, so exactly one is on.
    mScoresCheckbox->setState(scores);
    mMedalsCheckbox->setState(!scores);
    for (Sprite* cup : {mGoldCup, mSilverCup, mBronzeCup}) {
        if (cup) {
            cup->setVisible(!scores);
        }
    }
    if (mScoreBars) {
        mScoreBars->setVisible(scores);
    }
    updateLeaderboardUi();
}

void Leaderboard::updateLeaderboardUi()
{
    const bool scores = mTab == kTabScores;
    // Any of these may still be null, as this also runs from init() before the lists exist.
    auto show = [](Node* node, bool visible) {
        if (node) {
            node->setVisible(visible);
        }
    };
    show(mScoresView, scores);
    show(mUserScoresRow, scores);
    show(mMedalsView, !scores);
    show(mUserMedalsRow, !scores);
}

void Leaderboard::onScoresBtnClicked()
{
    if (mTab != kTabMedals) {
        return;
    }
    mTab = kTabScores;
    updateUiElements();
}

void Leaderboard::onMedalsBtnClicked()
{
    if (mTab != kTabScores) {
        return;
    }
    mTab = kTabMedals;
    updateUiElements();
}

// --- the name -----------------------------------------------------------------------------------

void Leaderboard::onLeaderboardNamePressed()
{
    // The pointer stays set until the closing animation has ended, so a second press cannot open
    // another dialog on top.
    if (mNameDialog) {
        return;
    }
    mNameDialog = UsernameDialog::create();
    if (!mNameDialog) {
        return;
    }
    mNameDialog->setDelegate(this);
    mNameDialog->setPosition(Vec2(mWindow.width * 0.5f, mWindow.height - mNameDialog->getContentSize().height * 0.5f));
    addChild(mNameDialog, kZDialog);
    mNameDialog->animateOpen();
    // The lists must not scroll under the dialog; onNameCloseComplete() gives them their touches
    // back.
    setListsTouchEnabled(false);
}

void Leaderboard::setListsTouchEnabled(bool enabled)
{
    for (ScrollView* view : {mScoresView, mMedalsView}) {
        if (view) {
            view->setTouchEnabled(enabled);
        }
    }
}

void Leaderboard::onNameAcceptPressed()
{
    if (!mNameDialog) {
        return;
    }
    // The text is read before the dialog starts to close. The dialog closes in any case: a name
    // that is too short, too long or unchanged is dropped without a message, and the name button
    // stays.
    const std::string name = mNameDialog->getString();
    mNameDialog->animateClose();
    const int length = StrGetStringLength(name.c_str());
    Preferences& p = prefs();
    if (length < UsernameDialog::kMinNameLength || length > UsernameDialog::kMaxNameLength || name == p.username) {
        return;
    }
    p.username = name;
    // Must be set before updateUserInfo(), because createUserInfo() would otherwise offer the name
    // button again.
    p.flagusername = 1;
    Preferences::write();
    updateUserInfo();
}

void Leaderboard::onNameCancelPressed()
{
    if (mNameDialog) {
        mNameDialog->animateClose();
    }
}

// The dialog is removed here and not when a button is pressed, since it has to live through its
// closing animation.
void Leaderboard::onNameCloseComplete()
{
    if (mNameDialog) {
        mNameDialog->removeFromParent();
        mNameDialog = nullptr;
    }
    setListsTouchEnabled(true);
}

std::array<LeaderboardRow*, 2> Leaderboard::userRows() const
{
    return {mUserScoresRow, mUserMedalsRow};
}

void Leaderboard::updateUserInfo()
{
    // The button goes first, so that createUserInfo() finds none and sets no limit on the name in
    // new rows.
    if (mEditNameButton) {
        mEditNameButton->removeFromParent();
        mEditNameButton = nullptr;
    }
    renameInTables();
    if (!mUserScoresRow) {
        // The server gave no name: the rows come with the chosen one.
        createUserInfo();
        updateLeaderboardUi();
        return;
    }
    for (LeaderboardRow* row : userRows()) {
        if (row) {
            row->updateUsername(prefs().username);
            // The limit was there only to keep the name clear of the button, which is now gone.
            row->setNameLimit(LeaderboardRow::kNoNameLimit);
        }
    }
}

void Leaderboard::renameInTables()
{
    const Preferences& p = prefs();
    GameEngine* engine = GameEngine::getInstance();
    // Works for both tables, whose entry types differ but share a `name`. The table is taken by
    // reference, so the change reaches the engine's own data.
    auto rename = [&](auto& table, ScrollView* view) {
        // A rank of 0 means the player is not in this table. Otherwise the rank counts from the
        // table's end: of 10 entries, rank 1 is at index 9 and rank 10 at index 0.
        const int rank = LeaderboardRow::rankOf(table, p.userid);
        if (rank == 0) {
            return;
        }
        // Kept in the engine too, so that the overlay opened again shows the new name.
        table[table.size() - rank].name = p.username;
        // The rows in a list are tagged with their rank, so the rank also finds the one on screen.
        // Without a list, only the engine's entry changes.
        if (Node* row = view ? view->getContainer()->getChildByTag(rank) : nullptr) {
            static_cast<LeaderboardRow*>(row)->updateUsername(p.username);
        }
    };
    rename(engine->getScores(), mScoresView);
    rename(engine->getMedals(), mMedalsView);
}
