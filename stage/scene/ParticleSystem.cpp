/*
 * Emits, moves and draws a pool of textured quads described by a property-list dictionary. The
 * init methods turn the dictionary into mean-and-variance settings, and emitParticle draws one
 * random set of values from them for each particle. While the node is on the running scene, update
 * emits what is due, ages and moves the pool and drops the dead. Each particle stores the
 * emitter's world position at birth plus its own offset from there, and draw combines the two, so
 * a moving emitter leaves its particles behind. Once emission has stopped and the pool is empty,
 * finish may take the node off its parent.
 */
#include "stage/scene/ParticleSystem.h"

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"
#include "stage/io/PropertyList.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace stage {

namespace {

const char* kTag = "ParticleSystem";

// A corrupt definition must not ask for memory without bound; no effect of the game needs more.
constexpr std::size_t kMaxParticles = 10000;

// Particles of the game are a few dozen points across. A corrupt definition asking for more
// would have each of thousands of particles cover the screen and stall the frame for seconds.
constexpr float kMaxParticleSize = 64;

// The definition's "size ends where it starts" marker.
constexpr float kSizeEqualToStart = -1;

float randomMinus1To1()
{
    // Both ends can be reached. The values come from std::rand, so they share its global sequence
    // and seed.
    return 2.0f * (static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX)) - 1.0f;
}

// A value that is not a finite float (NaN, infinite, or too large for one) would spread to
// every particle and the vertices they draw: the key counts as missing.
float number(const ValueMap& dictionary, const char* key, float fallback = 0)
{
    auto found = dictionary.find(key);
    // A missing key is normal and falls back silently; a key that is present but unusable is
    // logged below.
    if (found == dictionary.end()) {
        return fallback;
    }
    double value = found->second.asDouble();
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
        logInfo(kTag, "particle definition key %s is not a usable number; default used", key);
        return fallback;
    }
    return static_cast<float>(value);
}

bool isFinite(Vec2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

float clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// The slash is kept so that a file name can be appended directly: "fx/fire.plist" gives "fx/", and
// a path without a slash gives an empty string.
std::string folderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

float ParticleSystem::Variable::draw() const
{
    // Spreads evenly to both sides of the mean: mean 10 with variance 2 gives values from 8 to 12.
    // The sign of the variance makes no difference to that range.
    return mean + variance * randomMinus1To1();
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile)
{
    auto* system = new ParticleSystem();
    if (!system->initWithFile(plistFile)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& dictionary, const std::string& folder)
{
    auto* system = new ParticleSystem();
    if (!system->initWithDictionary(dictionary, folder)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem::~ParticleSystem()
{
    assignRetained<Texture2D>(mTexture, nullptr);
}

bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    ValueMap dictionary = PropertyList::readDictionary(plistFile);
    // An empty dictionary is treated as a failed read, so create returns null for it.
    if (dictionary.empty()) {
        logInfo(kTag, "cannot read particle definition \"%s\"", plistFile.c_str());
        return false;
    }
    // The folder comes from the resolved path, so that the texture is looked for beside the file
    // actually found; the given path serves when it cannot be resolved.
    std::string full = FileUtils::getInstance()->fullPathForFilename(plistFile);
    return initWithDictionary(dictionary, folderOf(full.empty() ? plistFile : full));
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& folder)
{
    if (!Node::init()) {
        return false;
    }
    float maxParticles = number(dictionary, "maxParticles");
    // A missing or unusable maxParticles reads as 0 and fails here too. From 1 upwards the
    // fraction is cut off, so 1.5 makes a pool of one.
    if (maxParticles < 1) {
        logInfo(kTag, "particle definition without maxParticles");
        return false;
    }
    if (maxParticles > kMaxParticles) {
        logInfo(kTag, "%.0f particles asked for, %zu drawn", maxParticles, kMaxParticles);
        maxParticles = static_cast<float>(kMaxParticles);
    }
    mTotalParticles = static_cast<std::size_t>(maxParticles);
    // The default of -1 is the value update tests for to emit without a time limit.
    mDuration = number(dictionary, "duration", -1);
    mAngle = number(dictionary, "angle");
    mAngleVariance = number(dictionary, "angleVariance");
    mSpeed = {number(dictionary, "speed"), number(dictionary, "speedVariance")};
    mLife = {number(dictionary, "particleLifespan"), number(dictionary, "particleLifespanVariance")};
    mStartSize = {number(dictionary, "startParticleSize"), number(dictionary, "startParticleSizeVariance")};
    mEndSize = {number(dictionary, "finishParticleSize", kSizeEqualToStart),
                number(dictionary, "finishParticleSizeVariance")};
    // This only reports the excess. The settings stay as they were read, and emitParticle and
    // advanceParticle clamp each particle's size.
    if (mStartSize.mean + std::abs(mStartSize.variance) > kMaxParticleSize ||
        mEndSize.mean + std::abs(mEndSize.variance) > kMaxParticleSize) {
        logInfo(kTag, "particles of more than %.0f points asked for; drawn at most that big", kMaxParticleSize);
    }
    static const char* const kChannels[] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        // The channel name completes the dictionary keys, for example "startColorRed" and
        // "startColorVarianceRed". Index 0 to 3 is red, green, blue, alpha, the order emitParticle
        // relies on.
        std::string channel = kChannels[i];
        mStartColor[i] = {number(dictionary, ("startColor" + channel).c_str()),
                          number(dictionary, ("startColorVariance" + channel).c_str())};
        mEndColor[i] = {number(dictionary, ("finishColor" + channel).c_str()),
                        number(dictionary, ("finishColorVariance" + channel).c_str())};
    }
    mGravity = Vec2(number(dictionary, "gravityx"), number(dictionary, "gravityy"));
    mRadialAccel = {number(dictionary, "radialAcceleration"), number(dictionary, "radialAccelVariance")};
    mTangentialAccel = {number(dictionary, "tangentialAcceleration"),
                        number(dictionary, "tangentialAccelVariance")};
    mSourcePosition = Vec2(number(dictionary, "sourcePositionx"), number(dictionary, "sourcePositiony"));
    mSourceVariance =
        Vec2(number(dictionary, "sourcePositionVariancex"), number(dictionary, "sourcePositionVariancey"));
    mStartSpin = {number(dictionary, "rotationStart"), number(dictionary, "rotationStartVariance")};
    mEndSpin = {number(dictionary, "rotationEnd"), number(dictionary, "rotationEndVariance")};
    if (number(dictionary, "emitterType") != 0) {
        logInfo(kTag, "radius emitters are unsupported; this one flies in gravity mode");
    }
    // Both keys must match for additive blending; any other pair, or a missing key, draws in
    // normal mode.
    mBlendAdditive = number(dictionary, "blendFuncSource") == 770 && number(dictionary, "blendFuncDestination") == 1;

    float rate = number(dictionary, "emissionRate");
    if (rate <= 0) {
        // Without a rate, one is chosen that keeps the pool about full: 100 particles living 2
        // seconds give 50 a second, so births balance deaths. With no lifespan to divide by, the
        // whole pool is spread over one second.
        rate = mLife.mean > 0 ? static_cast<float>(mTotalParticles) / mLife.mean : static_cast<float>(mTotalParticles);
    }
    mEmissionRate = rate;
    // Emission stops at mTotalParticles, so the pool does not reallocate after this.
    mParticles.reserve(mTotalParticles);

    loadTexture(dictionary, folder);
    return true;
}

void ParticleSystem::loadTexture(const ValueMap& dictionary, const std::string& folder)
{
    auto found = dictionary.find("textureFileName");
    std::string file = found == dictionary.end() ? std::string() : found->second.asString();
    if (file.empty()) {
        logInfo(kTag, "no textureFileName: particles are plain squares");
        return;
    }
    TextureCache* cache = TextureCache::getInstance();
    // Beside the definition first, as particle editors save them, then by its own name.
    Texture2D* texture = nullptr;
    if (!folder.empty() && FileUtils::getInstance()->isFileExist(folder + file)) {
        texture = cache->addImage(folder + file);
    }
    // Also reached when the file beside the definition exists but gave no texture, so the plain
    // name gets its turn in both cases.
    if (!texture) {
        texture = cache->addImage(file);
    }
    if (!texture) {
        logInfo(kTag, "missing particle texture \"%s\": particles are plain squares", file.c_str());
    }
    assignRetained(mTexture, texture);
}

// The scheduler holds what it updates: scheduling only while on screen lets a system that was
// never shown (or was taken off) go away.
void ParticleSystem::onEnter()
{
    // The base call comes first because it sets mRunning; scheduled before that, the update would
    // be registered as paused.
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit()
{
    // The update is removed rather than left paused by Node::onExit, since a paused entry would
    // still hold this system.
    unscheduleUpdate();
    Node::onExit();
}

// Ends emission only. Particles already in flight live out their time, and update calls finish
// after the last one is gone.
void ParticleSystem::stopSystem()
{
    mActive = false;
    mElapsed = mDuration;
    mEmitCounter = 0;
}

void ParticleSystem::resetSystem()
{
    mActive = true;
    mElapsed = 0;
    for (Particle& particle : mParticles) {
        // The particles are only marked as dead here; the next update removes them in its usual
        // sweep.
        particle.timeToLive = 0;
    }
}

void ParticleSystem::emitParticle()
{
    Particle particle;
    // A large variance can draw a negative lifespan; it becomes 0, and the particle is removed in
    // the same update that emitted it.
    particle.timeToLive = std::max(0.0f, mLife.draw());
    particle.position = Vec2(mSourcePosition.x + mSourceVariance.x * randomMinus1To1(),
                             mSourcePosition.y + mSourceVariance.y * randomMinus1To1());
    // The emitter's origin in the world is fixed at birth, while position above is an offset in
    // the emitter's own space. Keeping them apart lets draw leave the particle where it was born
    // and still scale its flight.
    particle.emitterWorld = getNodeToWorldTransform().apply(Vec2());

    float start[4];
    float end[4];
    for (int i = 0; i < 4; ++i) {
        // Start and end are clamped before the rate is taken, so the fade runs between colours
        // that can be shown. From 1 to 0 over a life of 2 seconds the change is -0.5 a second.
        start[i] = clamp01(mStartColor[i].draw());
        end[i] = clamp01(mEndColor[i].draw());
    }
    particle.color = {start[0], start[1], start[2], start[3]};
    // A particle that dies at once needs no change of colour, size or spin.
    float life = particle.timeToLive > 0 ? particle.timeToLive : 1;
    particle.deltaColor = {(end[0] - start[0]) / life, (end[1] - start[1]) / life, (end[2] - start[2]) / life,
                           (end[3] - start[3]) / life};

    particle.size = std::clamp(mStartSize.draw(), 0.0f, kMaxParticleSize);
    // The marker is compared with the mean alone, so an end-size variance has no effect while the
    // mean is -1.
    if (mEndSize.mean != kSizeEqualToStart) {
        particle.deltaSize = (std::clamp(mEndSize.draw(), 0.0f, kMaxParticleSize) - particle.size) / life;
    }
    particle.rotation = mStartSpin.draw();
    particle.deltaRotation = (mEndSpin.draw() - particle.rotation) / life;

    float radians = (mAngle + mAngleVariance * randomMinus1To1()) * std::numbers::pi_v<float> / 180.0f;
    // Despite its name, direction is a velocity in points per second: an angle of 90 degrees and a
    // speed of 50 give about (0, 50), straight up in the emitter's space.
    particle.direction = Vec2(std::cos(radians), std::sin(radians)) * mSpeed.draw();
    particle.radialAccel = mRadialAccel.draw();
    particle.tangentialAccel = mTangentialAccel.draw();
    mParticles.push_back(particle);
}

void ParticleSystem::advanceParticle(Particle& particle, float dt) const
{
    Vec2 radial;
    float distance = particle.position.length();
    // At the emitter's origin there is no outward direction. The zero vector avoids dividing by
    // zero and leaves gravity as the sole acceleration for this step.
    if (distance > 0) {
        radial = particle.position / distance;
    }
    // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1), so a
    // positive tangential acceleration swirls counter-clockwise.
    Vec2 tangential(-radial.y, radial.x);
    Vec2 acceleration = radial * particle.radialAccel + tangential * particle.tangentialAccel + mGravity;
    // Velocity changes first and the new velocity moves the particle. From (0, 100) with gravity
    // (0, -200) and dt 0.1, it becomes (0, 80) and the particle rises 8 points.
    particle.direction += acceleration * dt;
    particle.position += particle.direction * dt;
    // Colour may drift slightly outside 0 to 1 here; draw clamps it before converting to bytes.
    particle.color.r += particle.deltaColor.r * dt;
    particle.color.g += particle.deltaColor.g * dt;
    particle.color.b += particle.deltaColor.b * dt;
    particle.color.a += particle.deltaColor.a * dt;
    particle.size = std::clamp(particle.size + particle.deltaSize * dt, 0.0f, kMaxParticleSize);
    particle.rotation += particle.deltaRotation * dt;
}

void ParticleSystem::update(float dt)
{
    if (mActive && mEmissionRate > 0) {
        float interval = 1.0f / mEmissionRate;
        mEmitCounter += dt;
        // The remainder carries over to the next frame, so the rate holds at any frame length: at
        // 50 a second the interval is 0.02, and a dt of 0.05 emits two and keeps 0.01. The pool
        // limit also bounds the loop when the rate is huge.
        while (mParticles.size() < mTotalParticles && mEmitCounter > interval) {
            emitParticle();
            mEmitCounter -= interval;
        }
        // A full pool must not bank emissions for later bursts.
        if (mParticles.size() >= mTotalParticles) {
            mEmitCounter = std::min(mEmitCounter, interval);
        }
    }
    if (mActive) {
        mElapsed += dt;
        // Checked after emitting, so the frame that passes the duration still emits its share.
        if (mDuration != -1 && mElapsed > mDuration) {
            stopSystem();
        }
    }

    for (std::size_t i = 0; i < mParticles.size();) {
        Particle& particle = mParticles[i];
        particle.timeToLive -= dt;
        if (particle.timeToLive > 0) {
            advanceParticle(particle, dt);
        }
        // Extreme but finite numbers can still overflow in flight; such a particle dies
        // rather than hand infinite corners to the backend.
        if (particle.timeToLive > 0 && isFinite(particle.position) && isFinite(particle.direction) &&
            std::isfinite(particle.size) && std::isfinite(particle.rotation)) {
            ++i;
        } else {
            // The last particle fills the gap, which costs no shifting but does not preserve
            // drawing order. The index stays put because the particle moved in has not been aged
            // yet this frame.
            particle = mParticles.back();
            mParticles.pop_back();
        }
    }

    if (!mActive && mParticles.empty()) {
        // The last step of update, because finish may detach this node.
        finish();
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
                          const Color3B& displayedColor)
{
    // An emitter flattened to nothing (scaled to 0) shows nothing, its flying particles neither.
    std::optional<AffineTransform> worldToNode = getNodeToWorldTransform().inverse();
    if (mParticles.empty() || !worldToNode) {
        return;
    }
    // Particles keep their place in the world: map the world point they left from into the
    // window, then add their flight, scaled and turned like the emitter is now.
    AffineTransform windowFromWorld = transform * *worldToNode;
    AffineTransform linear = transform;
    // A particle's position is an offset, so it is scaled and turned but must not be shifted a
    // second time.
    linear.tx = 0;
    linear.ty = 0;
    // The square root of the area factor gives one scale for square particles: axes scaled by 2
    // and 8 give 4. The absolute value keeps mirrored emitters from producing a negative root.
    float sizeScale = std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
    float opacity = displayedOpacity / 255.0f;

    // 16-bit indices address 65536 corners: draw in batches of whole quads.
    constexpr std::size_t kQuadsPerBatch = 16384;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    BlendMode previous = renderer.getBlendMode();
    renderer.setBlendMode(mBlendAdditive ? BlendMode::kAdditive : BlendMode::kNormal);
    for (std::size_t first = 0; first < mParticles.size(); first += kQuadsPerBatch) {
        std::size_t count = std::min(kQuadsPerBatch, mParticles.size() - first);
        vertices.clear();
        indices.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const Particle& particle = mParticles[first + i];
            Vec2 centre = windowFromWorld.apply(particle.emitterWorld) + linear.apply(particle.position);
            float half = particle.size * sizeScale * 0.5f;
            // Clockwise degrees, as node rotations; y points up in the window.
            float radians = -particle.rotation * std::numbers::pi_v<float> / 180.0f;
            // Half the side length is folded into the sine and cosine, so the corner signs of ±1
            // below need no further scaling. At 90 degrees clockwise the top-left corner lands at
            // the top right.
            float cosine = std::cos(radians) * half;
            float sine = std::sin(radians) * half;
            Color4B color{static_cast<uint8_t>(clamp01(particle.color.r) * displayedColor.r),
                          static_cast<uint8_t>(clamp01(particle.color.g) * displayedColor.g),
                          static_cast<uint8_t>(clamp01(particle.color.b) * displayedColor.b),
                          static_cast<uint8_t>(clamp01(particle.color.a) * opacity * 255.0f)};
            // Corners top left, top right, bottom right, bottom left.
            const float corners[4][4] = {{-1, 1, 0, 0}, {1, 1, 1, 0}, {1, -1, 1, 1}, {-1, -1, 0, 1}};
            // The four corners of a quad are shared by its two triangles. In a full batch the last
            // base is 65532, whose highest index, 65535, still fits in 16 bits.
            auto base = static_cast<uint16_t>(vertices.size());
            for (const auto& corner : corners) {
                Vertex vertex;
                vertex.x = centre.x + corner[0] * cosine - corner[1] * sine;
                vertex.y = centre.y + corner[0] * sine + corner[1] * cosine;
                vertex.u = corner[2];
                vertex.v = corner[3];
                vertex.color = color;
                vertices.push_back(vertex);
            }
            for (uint16_t index : {0, 1, 2, 0, 2, 3}) {
                indices.push_back(static_cast<uint16_t>(base + index));
            }
        }
        renderer.drawTriangles(mTexture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
    }
    // The blend mode belongs to the renderer and would otherwise carry over to whatever is drawn
    // next.
    renderer.setBlendMode(previous);
}

void ParticleSystem::finish()
{
    // Without auto-removal the empty system stays in the tree, and resetSystem can start it again.
    if (mAutoRemoveOnFinish && getParent()) {
        // The parent may hold the last reference; keep this alive until the frame ends.
        retain();
        autorelease();
        removeFromParent();
    }
}

} // namespace stage
