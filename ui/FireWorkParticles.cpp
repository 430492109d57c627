/*
 * Adds two particle emitters as children of an otherwise empty node, mirrored about its origin and
 * scaled to the screen. Each is set up on its own, so a failed load leaves the node valid.
 */
#include "ui/FireWorkParticles.h"

#include "core/MotionSettings.h"
#include "stage/base/Log.h"
#include "stage/scene/ParticleSystem.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"

using namespace stage;

FireWorkParticles* FireWorkParticles::create()
{
    return initialised(new FireWorkParticles(), [](FireWorkParticles* node) { return node->init(); });
}

bool FireWorkParticles::init()
{
    if (!Node::init()) {
        return false;
    }
    // The offset is half the 720-point design width times the horizontal factor: at factor 2 the
    // emitters stand at -720 and 720.
    const float fx = screenFactors().x;
    addEmitter(-360 * fx, 70, screenScale());
    addEmitter(360 * fx, 110, screenScale());
    return true;
}

void FireWorkParticles::addEmitter(float x, float angle, float scale)
{
    ParticleSystem* emitter = ParticleSystem::create("fireworks.plist");
    if (!emitter) {
        // A celebration without sparks is still a celebration: the screen goes on.
        logInfo("FireWorkParticles", "init: fireworks.plist cannot be read, no emitter");
        return;
    }
    emitter->setScale(scale);
    // Gentler with reduced motion: half the sparks.
    if (reducedMotion()) {
        emitter->setEmissionRate(emitter->getEmissionRate() * 0.5f);
    }
    // Straight up is 90°, so 70 leans right from the left border and 110 leans left from the right
    // one.
    emitter->setAngle(angle);
    emitter->setAutoRemoveOnFinish(true);
    emitter->setPosition(Vec2(x, 0));
    addChild(emitter);
}
