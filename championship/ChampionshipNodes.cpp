#include "championship/ChampionshipNodes.h"

#include "core/Preferences.h"
#include "core/Teams.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace stage;

namespace {

const char* const kFont = "Helvetica";
constexpr float kPanelFontSize = 35;
// A speech bubble's text: its font size, the share of the bubble it is fitted to, the share of
// the bubble's height its body offers, and the most lines worth trying.
constexpr float kBubbleFontSize = 30;
constexpr float kBubbleFit = 0.9f;
constexpr float kBubbleBody = 0.55f;
constexpr std::size_t kBubbleMaxLines = 4;
// Room kept between a code and the flag beside it.
constexpr float kCodeMargin = 2;

Sprite* createFlag(const char* file)
{
    return file ? Sprite::create(file) : nullptr;
}

// Centres `child` on `parent` at these fractions of its size.
void placeAt(Node* parent, Node* child, float fractionX, float fractionY, int tag)
{
    const Size size = parent->getContentSize();
    child->setPosition(Vec2(size.width * fractionX, size.height * fractionY));
    parent->addChild(child, 1, tag);
}

} // namespace

Sprite* createBigFlag(int team)
{
    return createFlag(getTeamFlagBigFile(team));
}

Sprite* createSmallFlag(int team)
{
    return createFlag(getTeamFlagSmallFile(team));
}

Label* createText(const std::string& text, float fontSize, const Color3B& colour)
{
    Label* label = Label::create(text, kFont, fontSize);
    label->setColor(colour);
    return label;
}

Label* createCodeText(int team, float fontSize)
{
    return createText(isValidTeam(team) ? kTeamCodes[team] : "", fontSize);
}

BubbleText wrapForBubble(const std::string& text, const Size& bubble)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    BubbleText best{text, 0};
    for (std::size_t lines = 1; lines <= std::min<std::size_t>(kBubbleMaxLines, words.size()); ++lines) {
        // Lines of about the same length, broken between words.
        const std::size_t target = text.size() / lines;
        std::string candidate, line;
        for (const std::string& word : words) {
            if (!line.empty() && line.size() + 1 + word.size() > target) {
                candidate += line + "\n";
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        candidate += line;
        const Size size = Label::create(candidate, kFont, kBubbleFontSize)->getContentSize();
        if (size.width <= 0 || size.height <= 0) {
            continue;
        }
        // As wide as the bubble allows, and no taller than its body.
        const float scale = std::min(kBubbleFit * bubble.width / size.width, kBubbleBody * bubble.height / size.height);
        if (scale > best.scale) {
            best = {candidate, scale};
        }
    }
    return best;
}

void scaleToHeight(Node* node, float height)
{
    const float own = node->getContentSize().height;
    if (own > 0) {
        node->setScale(height / own);
    }
}

Sprite* createMatchPanel(bool showGoals)
{
    Sprite* panel = Sprite::create("vs_bg.png");
    if (!panel) {
        return nullptr;
    }
    const Preferences& p = *Preferences::sharedPreferences();
    float discHeight = panel->getContentSize().height;
    if (Sprite* disc = Sprite::create("vs.png")) {
        discHeight = disc->getContentSize().height;
        placeAt(panel, disc, 0.5f, 0.5f, kTagPanelVs);
        placeAt(disc, createText("VS", kPanelFontSize, kPlateTextColour), 0.5f, 0.5f, 0);
    }
    // The codes sit nearer the flags when the goals take the room beside the disc; there a
    // wide code is narrowed so that it stays clear of the flag that half covers the panel's end.
    const float codeAt = showGoals ? 0.17f : 0.25f;
    const float codeRoom = 2 * (panel->getContentSize().width * codeAt - discHeight * 0.5f - kCodeMargin);
    const int codes[2][2] = {{p.team1, kTagPanelUserCode}, {p.team2, kTagPanelOpponentCode}};
    for (int side = 0; side < 2; ++side) {
        Label* code = createCodeText(codes[side][0], kPanelFontSize);
        if (code->getContentSize().width > codeRoom) {
            code->setScale(codeRoom / code->getContentSize().width);
        }
        placeAt(panel, code, side == 0 ? codeAt : 1 - codeAt, 0.5f, codes[side][1]);
    }
    if (showGoals) {
        placeAt(panel, createText(std::to_string(p.team1Goals), kPanelFontSize), 0.32f, 0.5f, kTagPanelUserGoals);
        placeAt(panel, createText(std::to_string(p.team2Goals), kPanelFontSize), 0.68f, 0.5f, kTagPanelOpponentGoals);
    }
    const int flags[2][2] = {{p.team1, kTagPanelUserFlag}, {p.team2, kTagPanelOpponentFlag}};
    for (int side = 0; side < 2; ++side) {
        if (Sprite* flag = createBigFlag(flags[side][0])) {
            scaleToHeight(flag, discHeight);
            placeAt(panel, flag, float(side), 0.5f, flags[side][1]);
        }
    }
    return panel;
}
