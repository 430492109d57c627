/*
 * Draws a match's shots as marks over a picture of the goal, with each side's percentages in a
 * column beside it and a key below. init lays out the title and the two rules first, since the
 * room between them sets the size of everything else. The goal takes the left share of the card,
 * and its scale and origin turn a shot's position relative to the goal mouth into a point on the
 * card. The marks' pictures come from one function for both goal and key, so the two agree.
 */
#include "flow/ShotMap.h"

#include "core/AimRanges.h"
#include "core/text/Localizer.h"
#include "stage/scene/Label.h"
#include "ui/CountText.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/Palette.h"

#include <algorithm>

using namespace stage;

namespace {

constexpr float kTitleScale = 0.7f;
constexpr float kCodeScale = 0.55f;
constexpr float kLineScale = 0.42f;
constexpr float kKeyScale = 0.36f;
constexpr float kMarkScale = 0.75f;
// The share of the card's width the goal and its wide margins take, from the left.
constexpr float kGoalShare = 0.63f;
constexpr float kMargin = 12;
constexpr std::size_t kLineLimit = 127;

// Every text is made at font size 40 and scaled down, so 0.7 draws it at 28. Callers must multiply
// content sizes by the scale to get the room it takes.
Label* cardLabel(const std::string& text, const Color3B& colour, float scale)
{
    Label* label = Label::create(text, kSystemFont, 40);
    label->setColor(colour);
    label->setScale(scale);
    return label;
}

/// Shrinks `label` to `width` when its text is wider at `scale`.
void fitTo(Label* label, float width, float scale)
{
    const float textWidth = label->getContentSize().width;
    // A text 300 wide takes 126 at 0.42; in a room of 100 it gets 100 / 300, about 0.33. Text that
    // fits keeps the given scale and is not enlarged.
    label->setScale(textWidth * scale > width && textWidth > 0 ? width / textWidth : scale);
}

float halfHeight(const Node* node)
{
    return node->getContentSize().height * node->getScaleY() * 0.5f;
}

} // namespace

ShotMap* ShotMap::create(const std::vector<ShotRecord>& shots, const char* userCode, const char* opponentCode)
{
    return initialised(new ShotMap(), [&](ShotMap* map) { return map->init(shots, userCode, opponentCode); });
}

const char* ShotMap::markPicture(ShotResult result)
{
    switch (result) {
    case ShotResult::kGoal: return "shotmap-goal.png";
    case ShotResult::kSave: return "shotmap-save.png";
    case ShotResult::kFrame: return "shotmap-frame.png";
    // Leaves the switch for the return below it, which also serves a value outside the listed
    // ones.
    case ShotResult::kWide: break;
    }
    return "shotmap-wide.png";
}

bool ShotMap::init(const std::vector<ShotRecord>& shots, const char* userCode, const char* opponentCode)
{
    if (!Sprite::initWithFile("staticsbackround.png")) {
        return false;
    }
    // addGoal reads the member, so the copy has to be made before it is called.
    mShots = shots;
    const Size size = getContentSize();

    Label* title = cardLabel(Localizer::instance()->get("LOC_SHOTMAP_TITLE"), palette::kInk, kTitleScale);
    const float titleY = size.height - halfHeight(title) - 10;
    title->setPosition(Vec2(0.27f * size.width, titleY));
    addChild(title, 1, kTagTitle);

    // The rules of the statistics card, under its head and along its foot.
    float upperBottom = titleY - halfHeight(title) - 7;
    // Both limits start at the rules' lines and move to the rules' inner edges when the pictures
    // load, so a missing picture still leaves usable limits.
    float lowerTop = 20;
    for (const float y : {upperBottom, 20.0f}) {
        Sprite* rule = Sprite::create("line.png");
        if (!rule) {
            continue;
        }
        rule->setScale(0.9f * size.width / rule->getContentSize().width, 0.4f);
        rule->setPosition(Vec2(size.width / 2, y));
        addChild(rule, 1);
        if (y == 20.0f) {
            lowerTop = y + halfHeight(rule);
        } else {
            upperBottom = y - halfHeight(rule);
        }
    }

    const float goalRight = kGoalShare * size.width;
    // The key takes a row of its own under the goal.
    const float keyY = lowerTop + 12;
    addGoal(kMargin, goalRight, keyY + 12, upperBottom - 6);
    addKey((kMargin + goalRight) / 2, keyY, goalRight - kMargin);

    // The middle of the column between the goal's share and the right margin. On a card 400 wide
    // the goal ends at 252 and the column runs to 388, so its centre is 320.
    const float columnX = (goalRight + size.width - kMargin) / 2;
    // The second side starts this much below the first, which gives each side half the height
    // between the rules.
    const float half = (upperBottom - lowerTop) / 2;
    // A side's save percentage is its goalie's, against the other side's shots.
    const ShotTally user = tallyShots(shots, true);
    const ShotTally opponent = tallyShots(shots, false);
    addSide(userCode, kUserColour, user.scoringPercent(), opponent.savePercent(), columnX, upperBottom - 6,
            kTagUserCode);
    addSide(opponentCode, kOpponentColour, opponent.scoringPercent(), user.savePercent(), columnX,
            upperBottom - 6 - half, kTagOpponentCode);
    return true;
}

void ShotMap::addGoal(float left, float right, float bottom, float top)
{
    Sprite* goal = Sprite::create("goalnet.png");
    if (!goal) {
        return;
    }
    const Size picture = goal->getContentSize();
    const GoalMouth& mouth = kGoalPictureMouth;
    // The goal and a wide margin beside each post fit the room.
    const float reach = kWideReach * mouth.width();
    // The tighter direction decides. A picture 200 by 100 with a reach of 50 needs 300 by 100, so
    // in a room 240 wide and 120 high the scale is 0.8 rather than 1.2.
    const float scale = std::min((top - bottom) / picture.height, (right - left) / (picture.width + 2 * reach));
    // With the anchor in the lower left corner, the origin is the picture's corner, and the marks
    // can be measured from it in picture units.
    goal->setAnchorPoint(Vec2(0, 0));
    goal->setScale(scale);
    const Vec2 origin((left + right) / 2 - picture.width * scale / 2, bottom);
    goal->setPosition(origin);
    addChild(goal, 1, kTagGoal);

    for (std::size_t i = 0; i < mShots.size(); ++i) {
        const ShotRecord& shot = mShots[i];
        Sprite* mark = Sprite::create(markPicture(shot.result));
        if (!mark) {
            continue;
        }
        // 0 is one post and 1 the other, and shots further out are held at the edge of the margin
        // that the scale made room for. With the mouth starting at 10 and 100 wide, 0.5 lies at 60
        // in the picture, or 48 from the origin at scale 0.8.
        const float across = std::clamp(shot.across, -kWideReach, 1 + kWideReach);
        const float up = std::clamp(shot.up, 0.0f, 1.0f);
        mark->setPosition(origin + Vec2(mouth.x1 + across * mouth.width(), mouth.y1 + up * mouth.height()) * scale);
        mark->setScale(kMarkScale);
        mark->setColor(shot.byUser ? kUserColour : kOpponentColour);
        // Goals on top: they are what a player looks for first.
        addChild(mark, shot.result == ShotResult::kGoal ? 3 : 2, kTagMarks + int(i));
    }
}

void ShotMap::addSide(const char* code, const Color3B& colour, int scoring, int saves, float x, float top,
                      int firstTag)
{
    // The same column as in init: 400 × 0.37 - 12 = 136, the distance from 252 to 388.
    const float width = getContentSize().width * (1 - kGoalShare) - kMargin;
    Label* name = cardLabel(code, colour, kCodeScale);
    // y moves down the column by half a label's height before placing it and by the other half
    // plus a gap of 2 after.
    float y = top - halfHeight(name);
    name->setPosition(Vec2(x, y));
    addChild(name, 1, firstTag);
    y -= halfHeight(name) + 2;
    const struct {
        const char* key;
        int percent;
    } lines[] = {{"LOC_SHOTMAP_SCORING", scoring}, {"LOC_SHOTMAP_SAVES", saves}};
    for (int i = 0; i < 2; ++i) {
        Label* line = cardLabel(formatCount(Localizer::instance()->get(lines[i].key), lines[i].percent, kLineLimit),
                                palette::kInk, kLineScale);
        // Fitted after the number is filled in, because that changes the width, and before the
        // height is used, because shrinking changes that.
        fitTo(line, width, kLineScale);
        y -= halfHeight(line);
        line->setPosition(Vec2(x, y));
        // A side takes three tags in a row, for code, scoring and saves, so the two sides' first
        // tags must be at least 3 apart.
        addChild(line, 1, firstTag + 1 + i);
        y -= halfHeight(line) + 2;
    }
}

void ShotMap::addKey(float centreX, float y, float width)
{
    // Mark, name, a gap; the row is centred under the goal and shrinks as a whole when a
    // language's names are long.
    const ShotResult results[] = {ShotResult::kGoal, ShotResult::kSave, ShotResult::kFrame, ShotResult::kWide};
    const char* names[] = {"LOC_SHOTMAP_GOAL", "LOC_SHOTMAP_SAVE", "LOC_SHOTMAP_FRAME", "LOC_SHOTMAP_WIDE"};
    std::vector<Node*> row;
    float rowWidth = 0;
    for (int i = 0; i < 4; ++i) {
        Sprite* mark = Sprite::create(markPicture(results[i]));
        Label* name = cardLabel(Localizer::instance()->get(names[i]), palette::kInk, kKeyScale);
        name->setAnchorPoint(Vec2(0, 0.5f));
        addChild(name, 1, kTagKeyNames + i);
        if (mark) {
            mark->setScale(kMarkScale);
            mark->setColor(palette::kInk);
            addChild(mark, 1, kTagKeyMarks + i);
        }
        // A missing mark is pushed as null so that marks stay at even places and names at odd
        // ones, which the loops below rely on.
        row.push_back(mark);
        row.push_back(name);
    }
    const float gap = 10;
    const float markGap = 3;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i]) {
            rowWidth += row[i]->getContentSize().width * row[i]->getScaleX();
        }
        rowWidth += i % 2 == 0 ? markGap : gap;
    }
    // The last name has no gap after it. Four marks of 12 and four names of 30 make 168, and the
    // gaps add 12 + 30, so the row is 210 wide; in a room of 140 it shrinks to two thirds.
    rowWidth -= gap;
    const float shrink = rowWidth > width ? width / rowWidth : 1;
    float x = centreX - rowWidth * shrink / 2;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (!row[i]) {
            continue;
        }
        // Multiplies the scale already set, so marks and names keep their proportions. The width
        // read next includes the shrinking, while the gaps need it applied separately.
        row[i]->setScale(row[i]->getScale() * shrink);
        const float w = row[i]->getContentSize().width * row[i]->getScaleX();
        // Marks are positioned by their centre and names by their left edge, as their anchor was
        // set above.
        row[i]->setPosition(Vec2(i % 2 == 0 ? x + w / 2 : x, y));
        x += w + (i % 2 == 0 ? markGap : gap) * shrink;
    }
}
