#pragma once

#include "stage/base/Color.h"
#include "stage/scene/Node.h"

/// A translucent colour over the whole window behind a dialog, wherever it is placed and however
/// its parents are transformed. It takes no touches.
class DimmNode : public stage::Node {
public:
    static DimmNode* create(const stage::Color4F& color);
    bool init(const stage::Color4F& color);

    const stage::Color4F& getFillColor() const { return mColor; }

    void draw(stage::Renderer& renderer, const stage::AffineTransform& transform, uint8_t displayedOpacity,
              const stage::Color3B& displayedColor) override;

protected:
    DimmNode() = default;

private:
    stage::Color4F mColor;
};
