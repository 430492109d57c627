#include "championship/MatchPanel.h"

#include "championship/ChampionshipTexts.h"
#include "core/Preferences.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"
#include "ui/TeamFlags.h"

#include <string>

using namespace stage;

namespace {

constexpr float kPanelFontSize = 35;
// Room kept between a code and the flag beside it.
constexpr float kCodeMargin = 2;

// Centres `child` on `parent` at these fractions of its size.
void placeAt(Node* parent, Node* child, float fractionX, float fractionY, int tag)
{
    const Size size = parent->getContentSize();
    child->setPosition(Vec2(size.width * fractionX, size.height * fractionY));
    parent->addChild(child, 1, tag);
}

} // namespace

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
        placeAt(disc, createText("VS", kPanelFontSize, palette::kInk), 0.5f, 0.5f, 0);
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
