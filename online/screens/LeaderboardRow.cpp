/*
 * Builds the common part of a table row and stacks finished rows in a container. The row kinds
 * call initRow first, which stores the layout and the height of the text line, and then addNumber,
 * which relies on both. The name is the one part that can change its text later, so its scale is
 * recomputed by fitName whenever the text or the limit on its right changes.
 */
#include "online/screens/LeaderboardRow.h"

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/scene/Label.h"
#include "stage/scene/LabelBMFont.h"
#include "stage/scene/Sprite.h"
#include "ui/Fonts.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"

#include <algorithm>
#include <cctype>

using namespace stage;

namespace {

constexpr float kFlagScale = 1.1f;
constexpr float kFlagLeft = 80;
constexpr float kNameGap = 40;
// Room kept between a name and the first number column, in design units.
constexpr float kNameMargin = 10;

} // namespace

// A code that is not two bytes long skips the atlas; one that the atlas lacks falls through to the
// same default picture.
Sprite* LeaderboardRow::createFlag(const std::string& country)
{
    if (country.size() == 2) {
        std::string frame;
        for (char letter : country) {
            // toupper is undefined for negative values, which a plain char can hold for non-ASCII
            // bytes, hence the cast to unsigned char first.
            frame += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        }
        frame += ".png";
        SpriteFrameCache* cache = SpriteFrameCache::getInstance();
        cache->addSpriteFramesWithFile("flags.plist");
        if (SpriteFrame* flag = cache->spriteFrameByName(frame)) {
            return Sprite::createWithSpriteFrame(flag);
        }
    }
    return Sprite::create("lb-flag-default.png");
}

void LeaderboardRow::placeRows(Node* container, const std::vector<LeaderboardRow*>& rows)
{
    const LeaderboardLayout layout = LeaderboardLayout::forWindow();
    float y = 0;
    for (LeaderboardRow* row : rows) {
        row->setPosition(Vec2(0, y));
        container->addChild(row);
        // The gap is added after the last row too: two rows of height 40 with fy = 1 stand at 0
        // and 42, and the container becomes 84 high.
        y += 2 * layout.fy + row->getContentSize().height;
    }
    container->setContentSize(Size(Director::getInstance()->getWinSize().width, y));
}

// Returns false before anything is added when a picture or label could not be made. `firstColumn`
// is a pointer to a layout member, so the row kind picks the column that bounds its name and the
// value is read from this row's own layout.
bool LeaderboardRow::initRow(const std::string& name, const std::string& country, int rank, float rankLeft,
                             float LeaderboardLayout::*firstColumn)
{
    if (!Node::init()) {
        return false;
    }
    // Has to come before createNumber, which scales the label by mLayout.k.
    mLayout = LeaderboardLayout::forWindow();
    const float width = Director::getInstance()->getWinSize().width;
    Sprite* line = Sprite::create("pre-match-linesmall-brim.png");
    mRankLabel = createNumber(rank, 0);
    mFlag = createFlag(country);
    mNameLabel = Label::create(name, kSystemFont, 20);
    if (!line || !mRankLabel || !mFlag || !mNameLabel) {
        logInfo("Leaderboard", "a row's pictures or font are missing");
        return false;
    }
    line->setAnchorPoint(Vec2(0, 0));
    line->setScaleX((width - 10) / line->getContentSize().width);
    addChild(line);

    const float lineTop = line->getContentSize().height;
    // Everything on the row is centred vertically on this height: the line's thickness, half the
    // scaled rank number and a gap of 5 × fy.
    mTextY = lineTop + mRankLabel->getContentSize().height * mLayout.k * 0.5f + 5 * mLayout.fy;
    mRankLabel->setPosition(Vec2(rankLeft * mLayout.fx, mTextY));
    addChild(mRankLabel);

    mFlag->setAnchorPoint(Vec2(0, 0.5f));
    mFlag->setScale(mLayout.k * kFlagScale);
    mFlag->setPosition(Vec2(kFlagLeft * mLayout.fx, mTextY));
    addChild(mFlag);

    mNameLabel->setAnchorPoint(Vec2(0, 0.5f));
    mNameLabel->setColor(palette::kInk);
    const float flagRight = kFlagLeft * mLayout.fx + mFlag->getContentSize().width * mFlag->getScaleX();
    mNameLabel->setPosition(Vec2(flagRight + kNameGap * mLayout.fx, mTextY));
    addChild(mNameLabel);
    // The column's x is taken as the centre of a cup, so half a cup is subtracted as well as the
    // margin.
    mColumnLimit = mLayout.*firstColumn - mLayout.cupWidth * 0.5f - kNameMargin * mLayout.fx;
    fitName();

    // Tall enough for what it shows: on screens where the number font stands higher than the
    // name, the texts would otherwise reach into the row above (or out of the top of the list).
    const float half = std::max({mRankLabel->getContentSize().height * mLayout.k, mFlag->getContentSize().height * mFlag->getScaleY(),
                                 mNameLabel->getContentSize().height * mLayout.k}) * 0.5f;
    setContentSize(Size(width, std::max(lineTop + mNameLabel->getContentSize().height * mLayout.k, mTextY + half)));
    return true;
}

LabelBMFont* LeaderboardRow::createNumber(int value, float anchorX)
{
    LabelBMFont* number = LabelBMFont::create(std::to_string(value), kTableDigitsFont);
    if (number) {
        number->setAnchorPoint(Vec2(anchorX, 0.5f));
        number->setColor(palette::kInk);
        number->setScale(mLayout.k);
    }
    return number;
}

void LeaderboardRow::addNumber(int value, float x, bool centred)
{
    if (LabelBMFont* number = createNumber(value, centred ? 0.5f : 0)) {
        number->setPosition(Vec2(x, mTextY));
        addChild(number);
        mNumbers.push_back(number);
    }
}

void LeaderboardRow::setRankVisible(bool visible)
{
    mRankLabel->setVisible(visible);
}

// The new text has another width, so the scale chosen for the old one no longer holds.
void LeaderboardRow::updateUsername(std::string name)
{
    mNameLabel->setString(name);
    fitName();
}

void LeaderboardRow::setNameLimit(float right)
{
    mNameLimit = right;
    fitName();
}

// Uses the name's position and both limits, so initRow calls it only after setting them. The
// smaller limit wins; kNoNameLimit is so large that the column limit then decides alone.
void LeaderboardRow::fitName()
{
    // Names come from other players: a long one is shrunk rather than run into the numbers.
    const float room = std::min(mColumnLimit, mNameLimit) - mNameLabel->getPositionX();
    mNameLabel->setScale(fitWidth(mNameLabel->getContentSize().width, room, mLayout.k));
}
