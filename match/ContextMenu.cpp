/*
 * Lays out a panel of match figures once, then only moves, scales and rewrites it. init makes the
 * pictures and check boxes, buildStats places them, and hide keeps the menu out of sight until
 * show or animateShow. The counts and both settings live in the shared Preferences, and updateUI
 * and the two status methods copy from there. updateUI runs once while building, so figures that
 * change later need another call to appear.
 */
#include "match/ContextMenu.h"

#include "core/Preferences.h"
#include "core/Statistics.h"
#include "core/Teams.h"
#include "core/text/Localizer.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/scene/Label.h"
#include "stage/scene/LabelBMFont.h"
#include "stage/scene/Sprite.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/OnOffButton.h"
#include "ui/Palette.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kFontSize = 40;
const stage::Color3B kAccent{182, 67, 45};
constexpr float kSlideSeconds = 0.25f;
constexpr float kBoxScale = 0.75f;
// Room kept between the rows and around the lines, in panel units.
constexpr float kRowGap = 9;
// Six gaps of kRowGap: one above the first row, four between the rows and one below the last, 6 *
// 9 = 54. Change the two together.
constexpr float kRowsMargin = 54;

// Indexed by row, in the same order as the two arrays in updateUI; reorder them together.
const char* const kRowKeys[ContextMenu::kRowCount] = {
    "LOC_STATS_SHOTS", "LOC_STATS_SHOTS_ON_GOAL", "LOC_STATS_GOALS", "LOC_STATS_SAVES", "LOC_STATS_SAVES_PERCENTAGE",
};

stage::Label* text(stage::Node* parent, const std::string& string, float scale, const stage::Color3B& colour)
{
    stage::Label* label = stage::Label::create(string, kSystemFont, kFontSize);
    label->setScale(scale);
    label->setColor(colour);
    parent->addChild(label, 1);
    return label;
}

float scaledWidth(const stage::Node* node)
{
    return node->getContentSize().width * node->getScaleX();
}

float scaledHeight(const stage::Node* node)
{
    return node->getContentSize().height * node->getScaleY();
}

std::string number(int value)
{
    return std::to_string(value);
}

} // namespace

ContextMenu* ContextMenu::create()
{
    return initialised(new ContextMenu(), [](ContextMenu* node) { return node->init(); });
}

bool ContextMenu::init()
{
    if (!Node::init()) {
        return false;
    }
    mPanel = stage::Sprite::create("staticsbackround.png");
    mCorner = stage::Sprite::create("playercorner.png");
    mSoundBox = OnOffButton::create("checkboxon.png", "checkboxoff.png");
    mControlsBox = OnOffButton::create("checkboxon.png", "checkboxoff.png");
    // Later methods use these four without a null check, so building stops here if one is missing.
    if (!mPanel || !mCorner || !mSoundBox || !mControlsBox) {
        stage::logInfo("ContextMenu", "init: the panel, the corner picture or the check boxes are missing");
        return false;
    }
    // hide needs the corner's final scale, which buildStats sets, to know how far left to push it.
    buildStats();
    hide();
    return true;
}

// Works inwards from both edges: title and upper line from the top, check boxes and lower line
// from the bottom, then the rows are scaled to fill what is left. Children of the panel use its
// unscaled units, so the window size matters only to the panel and the corner picture.
void ContextMenu::buildStats()
{
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    const float sx = win.width / 720;
    const float sy = win.height / 480;
    mShownScale = std::min(sx, sy);
    const Preferences& prefs = *Preferences::sharedPreferences();

    mPanel->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    mPanel->setPosition(360 * sx, 264 * sy);
    addChild(mPanel, 2);
    const float bw = mPanel->getContentSize().width;
    const float bh = mPanel->getContentSize().height;

    stage::Label* title = text(mPanel, Localizer::instance()->get("LOC_STATISTICS"), 0.7f, palette::kInk);
    const float titleY = bh - scaledHeight(title) / 2 - 7;
    title->setPosition(0.27f * bw, titleY);
    const float titleLeft = title->getPositionX() - scaledWidth(title) / 2;
    const float titleBottom = titleY - scaledHeight(title) / 2;

    const int team1 = isValidTeam(prefs.team1) ? prefs.team1 : 0;
    const int team2 = isValidTeam(prefs.team2) ? prefs.team2 : 0;
    stage::Label* opponentCode = text(mPanel, kTeamCodes[team2], 0.6f, palette::kInk);
    opponentCode->setPosition(0.85f * bw, titleY);
    stage::Label* userCode = text(mPanel, kTeamCodes[team1], 0.6f, kAccent);
    // Anchored at its right end, so a wide code grows to the left and stays 15 units clear of the
    // opponent's.
    userCode->setAnchorPoint(stage::Vec2(1, 0.5f));
    userCode->setPosition(opponentCode->getPositionX() - scaledWidth(opponentCode) / 2 - 15, titleY);
    const float userX = userCode->getPositionX() - scaledWidth(userCode) / 2;

    // Draws a line centred at y and returns half its height, from which the caller gets the edge
    // facing the rows. Without the picture it returns 0 and the layout goes on.
    auto line = [&](float y) {
        stage::Sprite* sprite = stage::Sprite::create("line.png");
        if (!sprite) {
            return 0.0f;
        }
        sprite->setScaleX(0.9f * bw / sprite->getContentSize().width);
        sprite->setScaleY(0.4f);
        sprite->setPosition(bw / 2, y);
        mPanel->addChild(sprite, 1);
        return scaledHeight(sprite) / 2;
    };
    const float upperBottom = titleBottom - line(titleBottom);

    stage::Label* soundLabel = text(mPanel, Localizer::instance()->get("LOC_STATS_SOUNDS"), 0.6f, palette::kInk);
    const float bottomY = scaledHeight(soundLabel) / 2 + 7;
    soundLabel->setPosition(0.2f * bw, bottomY);
    stage::Label* controlsLabel = text(mPanel, Localizer::instance()->get("LOC_STATS_CONTROLS"), 0.6f, palette::kInk);
    controlsLabel->setPosition(0.6f * bw, bottomY);
    auto placeBox = [&](OnOffButton* box, stage::Label* label, stage::SEL_CallFunc callback) {
        box->setOriginalScale(kBoxScale);
        box->setPosition(label->getPositionX() + scaledWidth(label) / 2 + 5 + scaledWidth(box) / 2, bottomY);
        box->setCallback(this, callback);
        mPanel->addChild(box, 1);
    };
    placeBox(mSoundBox, soundLabel, callfunc_selector(ContextMenu::onSoundPressed));
    placeBox(mControlsBox, controlsLabel, callfunc_selector(ContextMenu::onCtrlsPressed));
    const float boxTop = bottomY + scaledHeight(mSoundBox) / 2;
    const float lowerTop = boxTop + 5 + line(boxTop + 5);

    const float titleHeight = title->getContentSize().height;
    // Solves 5 * titleHeight * u + margin = free height for the row scale u, as the row names
    // share the title's font and size. With 324 free and a title 60 high, u = 270 / 300 = 0.9. Too
    // little room gives 0 instead of a negative scale.
    const float u = std::max(0.0f, (upperBottom - lowerTop - kRowsMargin) / (5 * titleHeight));
    float rowTop = upperBottom - kRowGap;
    for (int row = 0; row < kRowCount; ++row) {
        stage::Label* label = text(mPanel, Localizer::instance()->get(kRowKeys[row]), u, palette::kInk);
        label->setAnchorPoint(stage::Vec2(0, 0.5f));
        const float rowY = rowTop - scaledHeight(label) / 2;
        label->setPosition(titleLeft, rowY);
        rowTop -= scaledHeight(label) + kRowGap;
        auto value = [&](float x, const stage::Color3B& colour) {
            stage::LabelBMFont* label = stage::LabelBMFont::create("0", kTableDigitsFont);
            // A null is stored as it is and skipped by updateUI, so a missing digit font costs the
            // figures but not the menu.
            if (!label) {
                return label;
            }
            label->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
            label->setScale(2 * u);
            label->setColor(colour);
            label->setPosition(x, rowY);
            mPanel->addChild(label, 1);
            return label;
        };
        mOpponentValues[std::size_t(row)] = value(opponentCode->getPositionX(), palette::kInk);
        mUserValues[std::size_t(row)] = value(userX, kAccent);
    }
    updateUI();

    mCorner->setAnchorPoint(stage::Vec2(0, 0));
    // The panel's left edge lies half its width from its centre; going back only 0.4 lets the
    // picture overlap it by a tenth. In a 720 by 480 window with a panel 500 wide, that leaves 360
    // - 200 = 160.
    const float cornerWidth = mPanel->getPositionX() - 0.4f * bw * mShownScale;
    mCorner->setScale(std::max(0.0f, cornerWidth) / mCorner->getContentSize().width);
    addChild(mCorner, 3);
    updateSoundStatus();
    updateCtrlsStatus();
}

void ContextMenu::updateUI()
{
    const Preferences& prefs = *Preferences::sharedPreferences();
    const Statistics& statistics = *Statistics::sharedStatistics();
    // The cast drops any fraction of the percentage, so 66.7 shows as 66.
    const int user[kRowCount] = {prefs.team1Shots, prefs.team1ShotsOnGoal, prefs.team1Goals, prefs.team1Saves,
                                 int(statistics.calculateTeam1SavesPercentage())};
    const int opponent[kRowCount] = {prefs.team2Shots, prefs.team2ShotsOnGoal, prefs.team2Goals, prefs.team2Saves,
                                     int(statistics.calculateTeam2SavesPercentage())};
    for (int row = 0; row < kRowCount; ++row) {
        if (mUserValues[std::size_t(row)]) {
            mUserValues[std::size_t(row)]->setString(number(user[row]));
        }
        if (mOpponentValues[std::size_t(row)]) {
            mOpponentValues[std::size_t(row)]->setString(number(opponent[row]));
        }
    }
}

stage::LabelBMFont* ContextMenu::getValueLabel(int row, bool user) const
{
    if (row < 0 || row >= kRowCount) {
        return nullptr;
    }
    return user ? mUserValues[std::size_t(row)] : mOpponentValues[std::size_t(row)];
}

// The anchor is the lower left corner, so one scaled width to the left puts the right edge on x =
// 0.
stage::Vec2 ContextMenu::hiddenCornerPosition() const
{
    return stage::Vec2(-scaledWidth(mCorner), 0);
}

// A slide still running would overwrite what show or hide sets. Stopping it also drops the
// callback at the end of its sequence, which then is not called.
void ContextMenu::stopParts()
{
    mPanel->stopAllActions();
    mCorner->stopAllActions();
}

void ContextMenu::show()
{
    stopParts();
    setVisible(true);
    mPanel->setScale(mShownScale);
    mCorner->setPosition(stage::Vec2(0, 0));
}

void ContextMenu::hide()
{
    stopParts();
    // Out of sight it is left out of the drawing altogether.
    setVisible(false);
    mPanel->setScale(0);
    mCorner->setPosition(hiddenCornerPosition());
}

// Starts from the hidden placement whatever state the menu was in. The callback hangs on the
// panel's sequence; the corner slides beside it for the same time.
void ContextMenu::animateShow(stage::Ref* target, stage::SEL_CallFunc callback)
{
    hide();
    setVisible(true);
    mCorner->runAction(stage::EaseBackOut::create(stage::MoveTo::create(kSlideSeconds, stage::Vec2(0, 0))));
    mPanel->runAction(stage::Sequence::create(
        stage::EaseBackOut::create(stage::ScaleTo::create(kSlideSeconds, mShownScale)),
        stage::CallFunc::create(target, callback)));
}

// Starts from the full placement, even when called halfway through a slide in. Visibility goes
// before the callback, so the target finds the menu already hidden.
void ContextMenu::animateHide(stage::Ref* target, stage::SEL_CallFunc callback)
{
    show();
    mCorner->runAction(stage::EaseBackIn::create(stage::MoveTo::create(kSlideSeconds, hiddenCornerPosition())));
    mPanel->runAction(stage::Sequence::create(stage::EaseBackIn::create(stage::ScaleTo::create(kSlideSeconds, 0)),
                                              stage::CallFunc::create([this] { setVisible(false); }),
                                              stage::CallFunc::create(target, callback)));
}

void ContextMenu::onSoundPressed()
{
    Preferences::sharedPreferences()->sound = !Preferences::sharedPreferences()->sound;
    updateSoundStatus();
}

void ContextMenu::onCtrlsPressed()
{
    Preferences::sharedPreferences()->ctrls = !Preferences::sharedPreferences()->ctrls;
    updateCtrlsStatus();
    // Runs last, so the owner already reads the new setting.
    mControlsCallback();
}

void ContextMenu::updateSoundStatus()
{
    mSoundBox->setState(Preferences::sharedPreferences()->sound);
}

void ContextMenu::updateCtrlsStatus()
{
    mControlsBox->setState(Preferences::sharedPreferences()->ctrls);
}

void ContextMenu::setControlsCallback(stage::Ref* target, stage::SEL_CallFunc callback)
{
    mControlsCallback = OwnerCallback{target, callback};
}
