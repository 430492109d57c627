#include "ui/DimmNode.h"

#include "stage/core/Director.h"
#include "stage/render/Renderer.h"
#include "ui/Initialised.h"

#include <algorithm>
#include <cmath>

using namespace stage;

namespace {

uint8_t channel(float value)
{
    return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

} // namespace

DimmNode* DimmNode::create(const Color4F& color)
{
    return initialised(new DimmNode(), [&](DimmNode* node) { return node->init(color); });
}

bool DimmNode::init(const Color4F& color)
{
    if (!Node::init()) {
        return false;
    }
    mColor = color;
    return true;
}

void DimmNode::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
                    const Color3B& displayedColor)
{
    // The window's rectangle drawn straight in window pixels covers the screen whatever the
    // node's own transform is (the same as mapping the window's corners into the node).
    const Size window = Director::getInstance()->getWinSize();
    const Color4B fill{channel(mColor.r), channel(mColor.g), channel(mColor.b),
                       uint8_t(channel(mColor.a) * displayedOpacity / 255)};
    if (fill.a > 0) {
        renderer.drawSolidRect(AffineTransform::identity(), Rect(Vec2(), window), fill);
    }
}
