/*
 * Builds short-lived effects from labels, sprites and particle systems, and leaves their timing
 * and removal to actions or to the particle system itself. The functions keep no state between
 * calls: what an effect needs later travels in its action sequence. popText builds on displayText,
 * and fireworks schedules calls to particles. Shake and fireworks draw their scatter from a local
 * generator seeded by their own arguments. The reduced-motion setting is read once, when an effect
 * starts, so a later change does not alter one already running.
 */
#include "ui/MomentEffects.h"

#include "core/MotionSettings.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/scene/Label.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/scene/Sprite.h"
#include "ui/Fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace moments {

namespace {

const char* const kTag = "MomentEffects";

// With reduced motion fireworks burst at this share of their pace.
constexpr float kGentleFireworks = 0.5f;

/// A pseudo-random number in [−1, 1] that leaves the game's own draws alone.
float jitter(unsigned& state)
{
    // Unsigned arithmetic wraps, which the generator relies on. The low eight bits are dropped
    // because they repeat soonest; the other 24 divided by 2^23 span 0 to just under 2, and
    // subtracting 1 centres them on zero.
    state = state * 1664525u + 1013904223u;
    return float(state >> 8) / float(1u << 23) - 1.0f;
}

/// The jitter's start for an effect, from what the effect is given: the same effect plays the
/// same way every time, so a run stays repeatable.
unsigned seedFrom(float a, float b, float c)
{
    // Rounding to steps of 1/64 turns 1.5 into 96, so tiny differences in a position do not change
    // the seed.
    auto bits = [](float value) { return unsigned(std::lround(value * 64)); };
    return bits(a) * 73856093u ^ bits(b) * 19349663u ^ bits(c) * 83492791u;
}

} // namespace

stage::Node* displayText(const std::string& text, float size, const stage::Color3B& face,
                         const stage::Color3B& outline)
{
    stage::Node* node = stage::Node::create();
    stage::Label* top = stage::Label::create(text, kSystemBoldFont, size);
    if (!top) {
        // Callers still get a usable node, but an empty one with no size.
        return node;
    }
    const stage::Size box = top->getContentSize();
    node->setContentSize(box);
    node->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    // Passes the node's opacity on to its labels; without it the FadeOut in popText would not
    // reach the letters.
    node->setCascadeOpacityEnabled(true);
    const stage::Vec2 centre(box.width / 2, box.height / 2);
    // Size 40 gives an edge of 2.8 points; below about 21 points the minimum of 1.5 keeps the
    // outline visible.
    const float edge = std::max(1.5f, size * 0.07f);
    // The shadow, the outline round the letters (eight copies pushed out), then the face.
    auto copy = [&](const stage::Vec2& offset, const stage::Color3B& colour, uint8_t opacity) {
        stage::Label* label = stage::Label::create(text, kSystemBoldFont, size);
        label->setColor(colour);
        label->setOpacity(opacity);
        label->setPosition(centre + offset);
        node->addChild(label);
    };
    copy(stage::Vec2(0, -edge * 2.2f), stage::Color3B{0, 0, 0}, 110);
    for (int i = 0; i < 8; ++i) {
        const float angle = float(i) * 3.14159265f / 4;
        copy(stage::Vec2(std::cos(angle) * edge, std::sin(angle) * edge), outline, 255);
    }
    top->setColor(face);
    top->setPosition(centre);
    // Added last so that the face lies over the shadow and the outline copies.
    node->addChild(top);
    return node;
}

stage::Node* popText(stage::Node* parent, const std::string& text, const stage::Vec2& position, float scale,
                     const stage::Color3B& face, float duration, int z)
{
    stage::Node* title = displayText(text, 40, face, stage::Color3B{18, 32, 62});
    title->setPosition(position);
    title->setScale(scale * 0.2f);
    parent->addChild(title, z);
    // The two caps take at most half of the duration, so the hold does not run short. With 2 s the
    // phases are 0.18, 1.52 and 0.3 s; with 0.5 s they are 0.1, 0.25 and 0.15 s.
    const float popIn = std::min(0.18f, duration * 0.2f);
    const float fadeOut = std::min(0.3f, duration * 0.3f);
    const float hold = std::max(0.0f, duration - popIn - fadeOut);
    title->runAction(stage::Sequence::create(
        stage::EaseBackOut::create(stage::ScaleTo::create(popIn, scale)), stage::DelayTime::create(hold),
        stage::Spawn::create(stage::FadeOut::create(fadeOut),
                             stage::MoveBy::create(fadeOut, stage::Vec2(0, 12 * scale)), nullptr),
        stage::RemoveSelf::create(), nullptr));
    // The sequence removes the title at its end, so a caller that keeps the pointer longer must
    // retain it.
    return title;
}

void flash(stage::Node* parent, const stage::Color3B& colour, uint8_t peak, float duration, int z)
{
    if (reducedMotion()) {
        return;
    }
    stage::Sprite* light = stage::Sprite::create("2x2-white.png");
    if (!light) {
        stage::logInfo(kTag, "flash: 2x2-white.png is missing, no flash");
        return;
    }
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    const stage::Size picture = light->getContentSize();
    light->setAnchorPoint(stage::Vec2(0, 0));
    // The flash covers the window wherever its parent sits.
    light->setPosition(parent->worldToNodeSpace(stage::Vec2(0, 0)).value_or(stage::Vec2()));
    light->setScaleX(win.width / picture.width);
    light->setScaleY(win.height / picture.height);
    light->setColor(colour);
    light->setOpacity(peak);
    parent->addChild(light, z);
    // The light starts at its peak and only fades out, then leaves the parent.
    light->runAction(stage::Sequence::create(stage::FadeTo::create(duration, 0), stage::RemoveSelf::create(), nullptr));
}

void shake(stage::Node* node, float amplitude, float duration)
{
    constexpr int kShakeTag = 0x5A4E;
    if (reducedMotion()) {
        return;
    }
    // A shake under way goes on: started again from an offset place, the node would drift.
    if (node->getActionByTag(kShakeTag)) {
        return;
    }
    const stage::Vec2 home = node->getPosition();
    unsigned state = seedFrom(home.x, home.y, amplitude + duration);
    const float travel = amplitude;
    // At least two steps are needed: one away from home and one back. A shake of 0.1 s with
    // amplitude 10 has two, the first up to 5 points off along each axis and the second home.
    const int steps = std::max(2, int(duration / 0.04f));
    std::vector<stage::FiniteTimeAction*> moves;
    stage::Vec2 offset;
    for (int i = 0; i < steps; ++i) {
        // Fading out: the last steps move least, and the last one comes home.
        const float left = travel * float(steps - 1 - i) / float(steps);
        const stage::Vec2 next = i + 1 == steps ? stage::Vec2()
                                                : stage::Vec2(jitter(state) * left, jitter(state) * left);
        // MoveBy is relative while next is measured from home, so each move is the difference from
        // the previous offset and all of them add up to zero.
        moves.push_back(stage::MoveBy::create(duration / float(steps), next - offset));
        offset = next;
    }
    // Sets the exact starting place, clearing any rounding left by the relative moves. It also
    // overrides a position given to the node during the shake.
    moves.push_back(stage::CallFunc::create([node, home] { node->setPosition(home); }));
    stage::Action* action = stage::Sequence::create(moves);
    action->setTag(kShakeTag);
    node->runAction(action);
}

void particles(stage::Node* parent, const char* file, const stage::Vec2& position, const stage::Color3B& colour,
               float scale, int z)
{
    stage::ParticleSystem* system = stage::ParticleSystem::create(file);
    // A definition that cannot be loaded shows nothing, and the caller is not told.
    if (!system) {
        return;
    }
    system->setPosition(position);
    system->setScale(scale);
    system->setColor(colour);
    system->setAutoRemoveOnFinish(true);
    parent->addChild(system, z);
}

void ring(stage::Node* parent, const stage::Vec2& position, const stage::Color3B& colour, float size,
          float duration, int z)
{
    stage::Sprite* circle = stage::Sprite::create("ring.png");
    if (!circle) {
        return;
    }
    // Turns the wanted width into a scale: a picture 100 wide and a size of 200 give 2, so the
    // ring grows from 0.4 to 2.
    const float full = size / circle->getContentSize().width;
    circle->setPosition(position);
    circle->setColor(colour);
    circle->setScale(full * 0.2f);
    parent->addChild(circle, z);
    circle->runAction(stage::Sequence::create(
        stage::Spawn::create(stage::EaseExponentialOut::create(stage::ScaleTo::create(duration, full)),
                             stage::FadeOut::create(duration), nullptr),
        stage::RemoveSelf::create(), nullptr));
}

void fireworks(stage::Node* parent, const stage::Rect& area, const std::vector<stage::Color3B>& colours,
               float scale, float seconds, int z)
{
    // Besides having nothing to draw, an empty list would make the modulo below divide by zero.
    if (colours.empty()) {
        return;
    }
    // Half the pace means twice the gap, 0.44 s instead of 0.22 s. Over 3 s that leaves 6 shells
    // instead of 13.
    const float every = 0.22f / (reducedMotion() ? kGentleFireworks : 1.0f);
    unsigned state = seedFrom(area.origin.x + area.size.width, area.origin.y + area.size.height, seconds);
    const int shells = std::max(1, int(seconds / every));
    std::vector<stage::FiniteTimeAction*> steps;
    for (int i = 0; i < shells; ++i) {
        // Maps the jitter from [−1, 1] to a share between 0 and 1 of the area's width and height.
        const stage::Vec2 at(area.origin.x + area.size.width * (0.5f + 0.5f * jitter(state)),
                             area.origin.y + area.size.height * (0.5f + 0.5f * jitter(state)));
        const stage::Color3B colour = colours[std::size_t(i) % colours.size()];
        // Sizes range from 0.5 to 1.1 times scale.
        const float size = scale * (0.8f + 0.3f * jitter(state));
        // Captured by value because the shells burst after this function has returned. The parent
        // runs the sequence itself, so stopping its actions also cancels the shells still to come.
        steps.push_back(stage::CallFunc::create([parent, at, colour, size, z] {
            particles(parent, "firework.plist", at, colour, size, z);
        }));
        steps.push_back(stage::DelayTime::create(every));
    }
    parent->runAction(stage::Sequence::create(steps));
}

} // namespace moments
