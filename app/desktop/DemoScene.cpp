/*
 * Builds a one-screen demonstration of the engine: pictures, labels, actions, a button, a
 * scrolling list and particles. scene() wraps the layer from create(), whose init() works out the
 * scales and then adds the parts one by one. Places are given for a 720 by 480 screen and
 * stretched by mScaleX and mScaleY, while sizes mostly use the smaller mScale so that shapes keep
 * their proportions. Where an asset is missing, roundedTexture() or plain colour layers take its
 * place.
 */
#include "app/desktop/DemoScene.h"

#include "core/Preferences.h"
#include "menus/LocalizedNames.h"
#include "stage/action/Actions.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/Label.h"
#include "stage/scene/Menu.h"
#include "stage/scene/MenuItem.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/scene/Scene.h"
#include "stage/scene/ScrollView.h"
#include "stage/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace stage;

namespace desktop {

namespace {

constexpr Color3B kIceBlue{180, 220, 245};
constexpr Color3B kRinkRed{200, 40, 50};

// A rounded rectangle (or, fully rounded, a disc) with a soft edge, drawn in code so the demo
// has pictures without the asset folder. Sizes in pixels; two pixels per point as all art.
Texture2D* roundedTexture(int width, int height, float radius, Color4B color)
{
    std::vector<uint8_t> pixels(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // How far the pixel's centre lies beyond the straight part of the shape, towards the
            // nearest corner's centre; 0 in the middle stretch.
            float dx = std::max({radius - px, px - (width - radius), 0.0f});
            float dy = std::max({radius - py, py - (height - radius), 0.0f});
            // With radius 32, the corner pixel of a 64 pixel disc is 31.5 off both ways, about
            // 44.5 from the centre, which clamps to 0. A pixel on a straight edge is 31.5 off one
            // way only and gets 1, so only the round parts are softened.
            float coverage = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            // A lighter top half gives the shape some light.
            float light = py < height * 0.5f ? 1.0f : 0.85f;
            unsigned a = unsigned(color.a * coverage + 0.5f);
            uint8_t* p = &pixels[(std::size_t(y) * width + x) * 4];
            // The colours are stored multiplied by alpha. A blue of 190 with alpha 90 becomes 190
            // * 90 / 255 = 67 in the top half.
            p[0] = uint8_t(color.r * light * a / 255);
            p[1] = uint8_t(color.g * light * a / 255);
            p[2] = uint8_t(color.b * light * a / 255);
            p[3] = uint8_t(a);
        }
    }
    return Texture2D::createWithData(pixels.data(), width, height, 2);
}

// The picture of an asset, or the stand-in when the asset folder does not have it.
Sprite* pictureOr(const std::string& file, Texture2D* standIn)
{
    if (!FileUtils::getInstance()->fullPathForFilename(file).empty()) {
        if (Sprite* sprite = Sprite::create(file)) {
            return sprite;
        }
    }
    return Sprite::createWithTexture(standIn);
}

} // namespace

// If the layer cannot be made, the scene comes back empty rather than null.
Scene* DemoScene::scene()
{
    Scene* scene = Scene::create();
    if (DemoScene* layer = DemoScene::create()) {
        scene->addChild(layer);
    }
    return scene;
}

// The reference held from `new` is given up on both paths: at once when init() fails, through
// autorelease when it succeeds. The caller has to add the layer to a parent to keep it.
DemoScene* DemoScene::create()
{
    auto* layer = new DemoScene();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool DemoScene::init()
{
    if (!Layer::init()) {
        return false;
    }
    Size win = Director::getInstance()->getWinSize();
    mScaleX = win.width / 720;
    mScaleY = win.height / 480;
    // In a window of 1440 by 720 the scales are 2 and 1.5, so mScale is 1.5 and a disc stays
    // round.
    mScale = std::min(mScaleX, mScaleY);
    // Has to come before the parts are added, because the background, the list and the fireworks
    // read the content size.
    setContentSize(win);
    addBackground();
    addGreetings();
    addLanguageName();
    addMovingSprites();
    addButton();
    addList();
    // The direct call gives the first burst at once; the timer then repeats it every 3 seconds.
    launchFireworks(0);
    schedule([this](float dt) { launchFireworks(dt); }, "fireworks", 3.0f);
    return true;
}

void DemoScene::addBackground()
{
    Size win = getContentSize();
    if (!FileUtils::getInstance()->fullPathForFilename("ice-720x480.png").empty()) {
        if (Sprite* ice = Sprite::create("ice-720x480.png")) {
            // Anchored at its corner, the picture starts at the layer's origin, and a separate
            // scale for each axis fills the window whatever its shape.
            ice->setAnchorPoint(Vec2());
            ice->setScaleX(win.width / ice->getContentSize().width);
            ice->setScaleY(win.height / ice->getContentSize().height);
            addChild(ice, -10);
            return;
        }
    }
    // Drawn rink: ice, boards, the centre line and circle.
    addChild(LayerColor::create(Color4B{214, 234, 246, 255}, win.width, win.height), -10);
    LayerColor* line = LayerColor::create(Color4B{kRinkRed.r, kRinkRed.g, kRinkRed.b, 200}, 8 * mScaleX, win.height);
    // Half the line's width of 8 is taken off, as the layer is placed by its lower left corner.
    line->setPosition(win.width * 0.5f - 4 * mScaleX, 0);
    addChild(line, -9);
    for (float y : {0.0f, win.height - 10 * mScaleY}) {
        LayerColor* board = LayerColor::create(Color4B{40, 70, 120, 255}, win.width, 10 * mScaleY);
        board->setPosition(0, y);
        addChild(board, -9);
    }
    Sprite* circle = Sprite::createWithTexture(roundedTexture(240, 240, 120, Color4B{60, 110, 190, 90}));
    circle->setPosition(win.width * 0.5f, win.height * 0.5f);
    circle->setScale(mScale * 1.6f);
    addChild(circle, -9);
}

void DemoScene::addGreetings()
{
    const char* greetings[3] = {"Hello, rink!", "Привет, каток!", "Hei, kaukalo!"};
    const Color3B colors[3] = {Color3B{255, 255, 255}, Color3B{255, 220, 120}, Color3B{170, 230, 255}};
    for (int i = 0; i < 3; ++i) {
        Label* label = Label::create(greetings[i], "Helvetica-Bold", 34);
        // Without a label there is nothing to put a plate behind, so the whole line is left out
        // and the others keep their places.
        if (!label) {
            continue;
        }
        label->setColor(colors[i]);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setScale(mScale);
        label->setPosition(36 * mScaleX, (430 - 44 * i) * mScaleY);
        // Each line slides in after the one above it.
        label->setOpacity(0);
        // Line i waits 0.15 * i seconds, so the third starts at 0.3 and is done at 0.7. Each moves
        // 12 to the right while it fades in.
        label->runAction(Sequence::create(DelayTime::create(0.15f * i),
                                          Spawn::create(FadeIn::create(0.4f),
                                                        EaseBackOut::create(MoveBy::create(0.4f, Vec2(12 * mScaleX, 0))))));
        // A dark plate behind each line keeps it readable on light ice.
        LayerColor* plate = LayerColor::create(Color4B{20, 40, 80, 170}, label->getContentSize().width * mScale + 40 * mScale,
                                               label->getContentSize().height * mScale + 8 * mScale);
        // The plate stands still, so it is sized for the label's final place: at scale 1 it begins
        // 24 left of the text and ends 16 past it.
        plate->setPosition(24 * mScaleX, (430 - 44 * i) * mScaleY - plate->getContentSize().height * 0.5f);
        addChild(plate, 1);
        addChild(label, 2);
    }
}

void DemoScene::addLanguageName()
{
    auto language = EUiLanguage(Preferences::sharedPreferences()->lang);
    Label* name = Label::create(getLanguageText(language), "Helvetica-Bold", 26);
    if (!name) {
        return;
    }
    name->setColor(Color3B{255, 255, 255});
    name->setAnchorPoint(Vec2(1, 0.5f));
    name->setScale(mScale);
    name->setPosition(690 * mScaleX, 446 * mScaleY);
    LayerColor* plate = LayerColor::create(Color4B{kRinkRed.r, kRinkRed.g, kRinkRed.b, 220},
                                           (name->getContentSize().width + 24) * mScale,
                                           (name->getContentSize().height + 8) * mScale);
    // The name is anchored at its right end, so the plate is measured back from there. At scale 1
    // a name 100 wide covers 590 to 690 and its plate 578 to 702, a margin of 12 on both sides.
    plate->setPosition(name->getPosition() - Vec2(plate->getContentSize().width - 12 * mScale,
                                                  plate->getContentSize().height * 0.5f));
    addChild(plate, 1);
    addChild(name, 2);
}

void DemoScene::addMovingSprites()
{
    // A puck gliding across the ice and back.
    Sprite* puck = pictureOr("puck.png", roundedTexture(64, 64, 32, Color4B{25, 25, 30, 255}));
    puck->setScale(mScale);
    puck->setPosition(80 * mScaleX, 170 * mScaleY);
    auto* glide = EaseSineInOut::create(MoveTo::create(2.0f, Vec2(440 * mScaleX, 170 * mScaleY)));
    auto* back = EaseSineInOut::create(MoveTo::create(2.0f, Vec2(80 * mScaleX, 170 * mScaleY)));
    // Both moves aim at fixed places, and the second ends where the puck started, so the loop has
    // no jump and does not drift.
    puck->runAction(RepeatForever::create(Sequence::create(glide, back)));
    addChild(puck, 3);

    // A turning tile and a pulsing ball, tinted in the rink's colours.
    Sprite* tile = Sprite::createWithTexture(roundedTexture(96, 96, 18, Color4B{255, 255, 255, 255}));
    // The texture is white because the sprite's colour multiplies it; white takes on the tint
    // unchanged.
    tile->setColor(kRinkRed);
    tile->setScale(mScale);
    tile->setPosition(300 * mScaleX, 250 * mScaleY);
    tile->runAction(RepeatForever::create(RotateBy::create(3.0f, 360)));
    addChild(tile, 3);

    Sprite* ball = Sprite::createWithTexture(roundedTexture(80, 80, 40, Color4B{255, 255, 255, 255}));
    ball->setColor(Color3B{255, 200, 40});
    ball->setScale(mScale);
    ball->setPosition(420 * mScaleX, 250 * mScaleY);
    // ScaleTo sets an absolute scale, so the targets include mScale. The shrink ends at the
    // starting size, and a full pulse takes 1.5 seconds with its pause.
    auto* grow = EaseBackOut::create(ScaleTo::create(0.6f, mScale * 1.4f));
    auto* shrink = EaseSineInOut::create(ScaleTo::create(0.6f, mScale));
    ball->runAction(RepeatForever::create(Sequence::create(grow, shrink, DelayTime::create(0.3f))));
    addChild(ball, 3);
}

void DemoScene::addButton()
{
    bool drawn = FileUtils::getInstance()->fullPathForFilename("Buttons-play.png").empty();
    // Makes a new sprite per call, since the item needs two separate nodes for its faces.
    auto makeFace = [](Color4B color) { return pictureOr("Buttons-play.png", roundedTexture(96, 96, 48, color)); };
    Sprite* normal = makeFace(Color4B{40, 160, 80, 255});
    Sprite* selected = makeFace(Color4B{30, 120, 60, 255});
    // With the asset, both faces show the same picture, and this darker tint is what tells the
    // pressed one apart.
    selected->setColor(Color3B{190, 190, 190});
    auto* item = MenuItemSprite::create(normal, selected, nullptr, [this](Ref*) { onButtonPressed(); });
    if (!item) {
        // Leaves out the status text as well, which would ask for a button that is not there.
        return;
    }
    item->setScale(mScale * (drawn ? 1.0f : 0.6f));
    item->setPosition(70 * mScaleX, 60 * mScaleY);
    // The drawn stand-in has no play arrow of its own.
    if (drawn) {
        if (Label* caption = Label::create("Play", "Helvetica-Bold", 18)) {
            // The caption is a child of the item, so it is centred in the item's own size and
            // scales with it.
            caption->setPosition(item->getContentSize().width * 0.5f, item->getContentSize().height * 0.5f);
            item->addChild(caption, 1);
        }
    }
    Menu* menu = Menu::createWithItem(item);
    // With the menu at the origin, the item's position is the same as one in the layer.
    menu->setPosition(Vec2());
    addChild(menu, 5);

    mStatus = Label::create("Press the button", "Helvetica-Bold", 22);
    if (mStatus) {
        mStatus->setAnchorPoint(Vec2(0, 0.5f));
        mStatus->setScale(mScale);
        mStatus->setPosition(125 * mScaleX, 60 * mScaleY);
        mStatus->setColor(Color3B{20, 40, 80});
        addChild(mStatus, 5);
    }
}

void DemoScene::onButtonPressed()
{
    ++mPresses;
    // The label may be missing; presses are counted all the same.
    if (mStatus) {
        char text[64];
        std::snprintf(text, sizeof text, "Button pressed %d time%s", mPresses, mPresses == 1 ? "" : "s");
        mStatus->setString(text);
    }
}

void DemoScene::addList()
{
    const Size view(190 * mScale, 250 * mScale);
    const float rowHeight = 36 * mScale;
    const char* rows[] = {"Canada", "Finland", "Sweden", "Russia", "Czechia", "Slovakia", "Switzerland",
                          "United States", "Germany", "Latvia", "Norway", "Denmark", "France", "Austria",
                          "Belarus", "Kazakhstan"};
    const int count = int(sizeof rows / sizeof rows[0]);
    Node* container = Node::create();
    // Sixteen rows of 36 make 576 at scale 1, more than the view's 250, which gives the list
    // something to scroll.
    container->setContentSize(Size(view.width, rowHeight * count));
    for (int i = 0; i < count; ++i) {
        uint8_t shade = i % 2 ? 235 : 250;
        LayerColor* row = LayerColor::create(Color4B{shade, shade, 255, 235}, view.width, rowHeight - 2 * mScale);
        // Heights count from the bottom, so the order is reversed: at scale 1 the first row lies
        // at 540 and the last at 0. Each row is 2 lower than the spacing, which leaves a thin gap.
        row->setPosition(0, rowHeight * (count - 1 - i));
        container->addChild(row);
        char text[48];
        std::snprintf(text, sizeof text, "%2d. %s", i + 1, rows[i]);
        if (Label* label = Label::create(text, "Helvetica", 18)) {
            label->setAnchorPoint(Vec2(0, 0.5f));
            label->setScale(mScale);
            label->setColor(Color3B{20, 40, 80});
            label->setPosition(10 * mScale, rowHeight * (count - 1 - i) + rowHeight * 0.5f);
            container->addChild(label, 1);
        }
    }
    ScrollView* list = ScrollView::create(view, container);
    if (!list) {
        return;
    }
    list->setDirection(ScrollViewDirection::kVertical);
    list->setPosition(getContentSize().width - view.width - 30 * mScaleX, 40 * mScaleY);
    // The first row is at the top of the container, so the list opens at its lowest offset, which
    // brings that end into view.
    list->setContentOffset(list->minContainerOffset());
    // Reaches 4 beyond the list on every side and lies one level below it, so it shows as a
    // border.
    LayerColor* frame = LayerColor::create(Color4B{20, 40, 80, 220}, view.width + 8 * mScale, view.height + 8 * mScale);
    frame->setPosition(list->getPosition() - Vec2(4 * mScale, 4 * mScale));
    addChild(frame, 4);
    addChild(list, 5);
}

void DemoScene::launchFireworks(float)
{
    // Two fountains from the bottom corners, leaning towards the middle.
    const float width = getContentSize().width;
    // The angles are in degrees and mirror each other about the vertical: 70 leans right from the
    // left side, 110 leans left from the right.
    const struct {
        float x, angle;
    } emitters[2] = {{260 * mScaleX, 70}, {width - 260 * mScaleX, 110}};
    bool fromFile = !FileUtils::getInstance()->fullPathForFilename("fireworks.plist").empty();
    for (const auto& emitter : emitters) {
        if (fromFile) {
            if (ParticleSystem* burst = ParticleSystem::create("fireworks.plist")) {
                burst->setAngle(emitter.angle);
                // A new pair of bursts is added every 3 seconds, so finished ones must remove
                // themselves or they would pile up.
                burst->setAutoRemoveOnFinish(true);
                burst->setScale(mScale);
                burst->setPosition(emitter.x, 0);
                addChild(burst, 6);
                // Skips the drawn sparks; if the particle file exists but yields no burst, this
                // emitter falls through to them.
                continue;
            }
        }
        // Drawn sparks: small discs flying up and out, fading as they go.
        Texture2D* spark = roundedTexture(16, 16, 8, Color4B{255, 200, 90, 255});
        for (int i = 0; i < 16; ++i) {
            Sprite* dot = Sprite::createWithTexture(spark);
            dot->setBlendAdditive(true);
            dot->setPosition(emitter.x, 0);
            dot->setScale(mScale);
            // Spreads the sixteen sparks evenly over 50 degrees around the emitter's angle and
            // converts to radians: for 70 they run from 45 to 95.
            float angle = (emitter.angle - 25 + 50.0f * float(i) / 15.0f) * 3.14159265f / 180.0f;
            // Four lengths in turn, 260 to 380 at scale 1, keep the sparks from forming a plain
            // arc.
            float reach = (260 + 40 * float(i % 4)) * mScale;
            Vec2 flight(std::cos(angle) * reach, std::sin(angle) * reach);
            // Moving and fading take the same 1.4 seconds, so a spark is invisible when it is
            // removed, well before the next burst.
            dot->runAction(Sequence::create(
                Spawn::create(EaseExponentialOut::create(MoveBy::create(1.4f, flight)), FadeOut::create(1.4f)),
                RemoveSelf::create()));
            addChild(dot, 6);
        }
    }
}

} // namespace desktop
