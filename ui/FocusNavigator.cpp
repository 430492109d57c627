#include "ui/FocusNavigator.h"

#include "core/MotionSettings.h"
#include "stage/core/Director.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/render/Renderer.h"
#include "stage/scene/Scene.h"
#include "ui/ButtonBase.h"
#include "ui/ContinueButton.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace stage;

namespace {

// The frame round the focused button: a light band inside a dark one, so it shows on light and
// dark pictures alike, a few points out from the button's box.
const Color4B kFrameLight{255, 214, 40, 255};
const Color4B kFrameDark{20, 30, 60, 230};
constexpr float kFrameShare = 0.006f;
constexpr float kFrameMinimum = 3;
// The light band breathes between these opacities, once a second (steady with reduced motion).
constexpr float kBreathLow = 0.7f;
constexpr float kBreathSeconds = 1;
// Buttons this near the largest count as large as it (the main button is one of them).
constexpr float kLargeShare = 0.9f;

Rect worldBox(const ButtonBase* button)
{
    return button->getNodeToWorldTransform().apply(Rect(Vec2(), button->getContentSize()));
}

/// `buttons` in reading order: rows from the top (centres within half a button's height of the
/// row's first share it), each row from the left.
std::vector<ButtonBase*> inReadingOrder(std::vector<ButtonBase*> buttons)
{
    std::vector<std::pair<ButtonBase*, Rect>> boxes;
    for (ButtonBase* button : buttons) {
        boxes.emplace_back(button, worldBox(button));
    }
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const auto& a, const auto& b) { return a.second.getMidY() > b.second.getMidY(); });
    std::vector<ButtonBase*> ordered;
    for (std::size_t first = 0; first < boxes.size();) {
        std::size_t end = first + 1;
        const Rect& head = boxes[first].second;
        while (end < boxes.size()
               && head.getMidY() - boxes[end].second.getMidY()
                      < 0.5f * std::min(head.size.height, boxes[end].second.size.height)) {
            ++end;
        }
        std::stable_sort(boxes.begin() + long(first), boxes.begin() + long(end),
                         [](const auto& a, const auto& b) { return a.second.getMidX() < b.second.getMidX(); });
        for (std::size_t i = first; i < end; ++i) {
            ordered.push_back(boxes[i].first);
        }
        first = end;
    }
    return ordered;
}

} // namespace

/// Draws the frame round the focused button, in window coordinates, over the whole scene.
class FocusNavigator::Highlight : public Node {
public:
    static Highlight* create()
    {
        auto* highlight = new Highlight();
        highlight->init();
        highlight->autorelease();
        return highlight;
    }

    void draw(Renderer& renderer, const AffineTransform&, uint8_t, const Color3B&) override
    {
        FocusNavigator& navigator = FocusNavigator::shared();
        navigator.refresh();
        const ButtonBase* focused = navigator.getFocused();
        if (!focused) {
            return;
        }
        const Size window = Director::getInstance()->getWinSize();
        const float band = std::max(kFrameMinimum, std::round(kFrameShare * std::min(window.width, window.height)));
        const Rect box = worldBox(focused);
        float light = 1;
        if (!reducedMotion()) {
            const float t = float(Director::getInstance()->getTotalFrames()) / 60.0f / kBreathSeconds;
            light = kBreathLow + (1 - kBreathLow) * 0.5f * (1 + std::cos(t * 2 * float(M_PI)));
        }
        Color4B bright = kFrameLight;
        bright.a = uint8_t(std::lround(255 * light));
        drawFrame(renderer, box, band, 3 * band, kFrameDark, window);
        drawFrame(renderer, box, 2 * band, band, bright, window);
    }

private:
    /// A frame `width` wide whose inner edge lies `gap` outside `box`, kept inside the window
    /// (a button flush with an edge keeps its frame's side on screen).
    static void drawFrame(Renderer& renderer, const Rect& box, float gap, float width, Color4B color, const Size& win)
    {
        const AffineTransform window = AffineTransform::identity();
        const float left = std::max(0.0f, box.getMinX() - gap - width);
        const float bottom = std::max(0.0f, box.getMinY() - gap - width);
        const float outerWidth = std::min(win.width, box.getMaxX() + gap + width) - left;
        const float outerHeight = std::min(win.height, box.getMaxY() + gap + width) - bottom;
        renderer.drawSolidRect(window, Rect(left, bottom, outerWidth, width), color);
        renderer.drawSolidRect(window, Rect(left, bottom + outerHeight - width, outerWidth, width), color);
        renderer.drawSolidRect(window, Rect(left, bottom + width, width, outerHeight - 2 * width), color);
        renderer.drawSolidRect(window, Rect(left + outerWidth - width, bottom + width, width, outerHeight - 2 * width),
                               color);
    }
};

FocusNavigator& FocusNavigator::shared()
{
    static FocusNavigator navigator;
    return navigator;
}

void FocusNavigator::attach()
{
    Director* director = Director::getInstance();
    if (director->getKeypadDispatcher()->getNavigator() != this) {
        director->getKeypadDispatcher()->setNavigator(this);
        director->getTouchDispatcher()->setTouchBeganListener([this] { hide(); });
    }
}

std::vector<ButtonBase*> FocusNavigator::reachableButtons() const
{
    std::vector<ButtonBase*> reachable;
    for (ButtonBase* button : ButtonBase::buttonsOnScreen()) {
        if (button->isReachable()) {
            reachable.push_back(button);
        }
    }
    return inReadingOrder(std::move(reachable));
}

ButtonBase* FocusNavigator::focusedOnScreen() const
{
    // Only compared until found among the buttons on screen: one that left may be gone.
    const std::vector<ButtonBase*> buttons = ButtonBase::buttonsOnScreen();
    return std::find(buttons.begin(), buttons.end(), mFocused) != buttons.end() ? mFocused : nullptr;
}

ButtonBase* FocusNavigator::getFocused() const
{
    ButtonBase* focused = mShown ? focusedOnScreen() : nullptr;
    return focused && focused->isReachable() ? focused : nullptr;
}

ButtonBase* FocusNavigator::mainButton(const std::vector<ButtonBase*>& buttons)
{
    for (ButtonBase* button : buttons) {
        if (button->getFocusRole() == ButtonBase::FocusRole::kMain) {
            return button;
        }
    }
    for (ButtonBase* button : buttons) {
        if (dynamic_cast<ContinueButton*>(button)) {
            return button;
        }
    }
    auto area = [](const ButtonBase* button) { return worldBox(button).size.width * worldBox(button).size.height; };
    auto ordinary = [](const ButtonBase* button) { return button->getFocusRole() != ButtonBase::FocusRole::kBack; };
    float largest = 0;
    for (ButtonBase* button : buttons) {
        if (ordinary(button)) {
            largest = std::max(largest, area(button));
        }
    }
    for (ButtonBase* button : buttons) {
        if (ordinary(button) && area(button) >= kLargeShare * largest) {
            return button;
        }
    }
    // Only back buttons: the back button, then.
    return buttons.empty() ? nullptr : buttons.front();
}

void FocusNavigator::remember(ButtonBase* button)
{
    const Scene* scene = Director::getInstance()->getRunningScene();
    std::erase_if(mReturns, [&](const Return& entry) { return entry.button == button || entry.scene != scene; });
    mReturns.push_back({button, scene});
    // A few are enough: dialogs open over dialogs only so deep.
    constexpr std::size_t kReturns = 8;
    if (mReturns.size() > kReturns) {
        mReturns.erase(mReturns.begin());
    }
}

void FocusNavigator::placeFocus(const std::vector<ButtonBase*>& buttons)
{
    const Scene* scene = Director::getInstance()->getRunningScene();
    // Compared only against the buttons on screen: one that left may be gone.
    const std::vector<ButtonBase*> onScreen = ButtonBase::buttonsOnScreen();
    std::erase_if(mReturns, [&](const Return& entry) {
        return entry.scene != scene || std::find(onScreen.begin(), onScreen.end(), entry.button) == onScreen.end();
    });
    // The latest one reachable again; those still covered or closed wait.
    for (auto entry = mReturns.rbegin(); entry != mReturns.rend(); ++entry) {
        if (std::find(buttons.begin(), buttons.end(), entry->button) != buttons.end()) {
            mFocused = entry->button;
            mOnMain = false;
            return;
        }
    }
    mFocused = mainButton(buttons);
    mOnMain = true;
}

void FocusNavigator::refresh()
{
    if (!mShown) {
        return;
    }
    if (!getFocused()) {
        if (ButtonBase* covered = focusedOnScreen()) {
            remember(covered);
        }
        placeFocus(reachableButtons());
    } else if (mOnMain) {
        mFocused = mainButton(reachableButtons());
    }
}

void FocusNavigator::show()
{
    mShown = true;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) {
        return;
    }
    if (!mHighlight) {
        mHighlight = Highlight::create();
    }
    if (mHighlight->getParent() != scene) {
        mHighlight->removeFromParent();
        scene->addChild(mHighlight.get(), INT_MAX);
    }
}

bool FocusNavigator::navigationKey(KeyCode key)
{
    const bool moves = key == KeyCode::kLeft || key == KeyCode::kRight || key == KeyCode::kUp || key == KeyCode::kDown;
    const bool presses = key == KeyCode::kReturn || key == KeyCode::kSpace;
    if (!moves && !presses) {
        return false;
    }
    const std::vector<ButtonBase*> buttons = reachableButtons();
    if (buttons.empty()) {
        return false;
    }
    auto at = std::find(buttons.begin(), buttons.end(), mFocused);
    if (!mShown || at == buttons.end()) {
        // The first key shows where the focus is before it moves or presses anything.
        if (at == buttons.end()) {
            placeFocus(buttons);
        }
        show();
        return true;
    }
    show();
    mOnMain = false;
    if (presses) {
        stage::RefPtr<ButtonBase> pressed(mFocused);
        remember(mFocused);
        pressed->press();
        return true;
    }
    const long count = long(buttons.size());
    const long step = key == KeyCode::kLeft || key == KeyCode::kUp ? -1 : 1;
    mFocused = buttons[std::size_t(((at - buttons.begin()) + step + count) % count)];
    return true;
}

