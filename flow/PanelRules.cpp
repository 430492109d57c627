/*
 * Draws a panel's two rules and measures the room left between their inner edges.
 */
#include "flow/PanelRules.h"

#include "stage/scene/Sprite.h"

using namespace stage;

namespace {

// The foot rule's height in the panel, in its units.
constexpr float kFootRule = 20;

} // namespace

float halfHeight(const Node* node)
{
    return node->getContentSize().height * node->getScaleY() * 0.5f;
}

RuledRoom addPanelRules(Node* panel, float underTitle)
{
    const float width = panel->getContentSize().width;
    RuledRoom room{underTitle, kFootRule};
    for (const float y : {underTitle, kFootRule}) {
        Sprite* rule = Sprite::create("line.png");
        if (!rule) {
            continue;
        }
        rule->setScale(0.9f * width / rule->getContentSize().width, 0.4f);
        rule->setPosition(Vec2(width / 2, y));
        panel->addChild(rule, 1);
        // Both values come from the same constant, so the exact comparison holds. A rule 10 high
        // is drawn 4 high, so its half of 2 puts the room's bottom at 22.
        if (y == kFootRule) {
            room.bottom = y + halfHeight(rule);
        } else {
            room.top = y - halfHeight(rule);
        }
    }
    return room;
}
