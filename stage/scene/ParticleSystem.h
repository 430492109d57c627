#pragma once

#include "stage/io/Value.h"
#include "stage/scene/Node.h"

#include <string>
#include <vector>

namespace stage {

class Texture2D;

/// A fountain of textured square particles read from a particle definition property list
/// (gravity mode). Particles live in the world: once emitted they stay where they fly when the
/// emitter moves. A system whose duration has passed and whose last particle has died is
/// finished; with auto-remove it then removes itself from its parent. Random draws use rand(),
/// so a run is repeatable after srand().
class ParticleSystem : public Node {
public:
    /// Null (and a log line, tag "ParticleSystem") when the file is missing or holds no particles.
    static ParticleSystem* create(const std::string& plistFile);
    /// The same from a definition already read; `folder` is where its texture is looked for first.
    static ParticleSystem* createWithDictionary(const ValueMap& dictionary, const std::string& folder);
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const ValueMap& dictionary, const std::string& folder);

    /// The mean emission direction, degrees counter-clockwise from the positive x axis.
    void setAngle(float degrees) { mAngle = degrees; }
    float getAngle() const { return mAngle; }
    void setAutoRemoveOnFinish(bool autoRemove) { mAutoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return mAutoRemoveOnFinish; }
    /// Seconds of emission; -1 emits until stopSystem().
    void setDuration(float seconds) { mDuration = seconds; }
    float getDuration() const { return mDuration; }
    void setEmissionRate(float perSecond) { mEmissionRate = perSecond; }
    float getEmissionRate() const { return mEmissionRate; }
    std::size_t getTotalParticles() const { return mTotalParticles; }
    /// True when the additive blend was asked for (sparks that brighten what they cover).
    bool isBlendAdditive() const { return mBlendAdditive; }

    /// Stops emitting; the particles in the air live out their lives.
    void stopSystem();
    /// Starts over: emission restarts and the particles in the air die at the next update.
    void resetSystem();
    bool isActive() const { return mActive; }
    std::size_t getParticleCount() const { return mParticles.size(); }

    /// Emits and moves particles only while in the running scene.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
              const Color3B& displayedColor) override;

protected:
    ParticleSystem() = default;
    ~ParticleSystem() override;

private:
    struct Particle {
        Vec2 position;      // relative to the emitter at the moment of emission, in node units
        Vec2 emitterWorld;  // the emitter's origin in the world at that moment
        Vec2 direction;
        float radialAccel = 0;
        float tangentialAccel = 0;
        Color4F color;
        Color4F deltaColor;
        float size = 0;
        float deltaSize = 0;
        float rotation = 0;
        float deltaRotation = 0;
        float timeToLive = 0;
    };
    struct Variable {
        float mean = 0;
        float variance = 0;
        /// mean + variance × a random number from −1 to 1.
        float draw() const;
    };

    void loadTexture(const ValueMap& dictionary, const std::string& folder);
    void emitParticle();
    void advanceParticle(Particle& particle, float dt) const;
    void finish();

    std::size_t mTotalParticles = 0;
    float mDuration = -1;
    float mEmissionRate = 0;
    float mAngle = 0;
    float mAngleVariance = 0;
    Variable mSpeed;
    Variable mLife;
    Variable mStartSize;
    Variable mEndSize;
    Variable mStartColor[4];
    Variable mEndColor[4];
    Variable mRadialAccel;
    Variable mTangentialAccel;
    Variable mStartSpin;
    Variable mEndSpin;
    Vec2 mGravity;
    Vec2 mSourcePosition;
    Vec2 mSourceVariance;
    bool mBlendAdditive = false;
    Texture2D* mTexture = nullptr;

    std::vector<Particle> mParticles;
    bool mActive = true;
    float mElapsed = 0;
    float mEmitCounter = 0;
    bool mAutoRemoveOnFinish = false;
};

} // namespace stage
