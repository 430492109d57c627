#include "tools/assetgen/Particles.h"

#include "tools/assetgen/PlistWriter.h"
#include "tools/assetgen/art/ArtRegistry.h"

#include <utility>
#include <vector>

namespace assetgen {

namespace {

// A soft white glow; the emitter's colours tint it.
void drawSpark(cairo_t* cr)
{
    const double c = 8;
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 1, 1, 1.0);
    cairo_pattern_add_color_stop_rgba(glow, 0.25, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 0.55, 1, 1, 1, 0.30);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
}

void registerSpark()
{
    addPicture({"spark.png", 16, 16, "", drawSpark});
}
ASSETGEN_REGISTER(registerSpark)

} // namespace

bool writeParticles(OutputFolder& out)
{
    // A fountain of sparks fired from a screen corner: emission stops after `duration`, so the
    // system ends by itself once the last spark (duration + the longest life) has faded.
    // Sizes and speeds are in pixels of the 720 x 480 layout; the screen scales the node.
    const std::vector<std::pair<const char*, double>> values = {
        {"maxParticles", 260},
        {"duration", 1.2},
        {"emissionRate", 200},
        {"angle", 90},
        {"angleVariance", 12},
        {"speed", 340},
        {"speedVariance", 70},
        {"particleLifespan", 1.4},
        {"particleLifespanVariance", 0.4},
        {"startParticleSize", 22},
        {"startParticleSizeVariance", 8},
        {"finishParticleSize", 6},
        {"finishParticleSizeVariance", 3},
        {"startColorRed", 1.0},
        {"startColorGreen", 0.72},
        {"startColorBlue", 0.30},
        {"startColorAlpha", 1.0},
        {"startColorVarianceRed", 0.1},
        {"startColorVarianceGreen", 0.28},
        {"startColorVarianceBlue", 0.55},
        {"startColorVarianceAlpha", 0.0},
        {"finishColorRed", 1.0},
        {"finishColorGreen", 0.35},
        {"finishColorBlue", 0.45},
        {"finishColorAlpha", 0.0},
        {"finishColorVarianceRed", 0.0},
        {"finishColorVarianceGreen", 0.2},
        {"finishColorVarianceBlue", 0.4},
        {"finishColorVarianceAlpha", 0.0},
        {"gravityx", 0},
        {"gravityy", -240},
        {"radialAcceleration", 0},
        {"radialAccelVariance", 40},
        {"tangentialAcceleration", 0},
        {"tangentialAccelVariance", 60},
        {"sourcePositionx", 0},
        {"sourcePositiony", 0},
        {"sourcePositionVariancex", 12},
        {"sourcePositionVariancey", 4},
        {"rotationStart", 0},
        {"rotationStartVariance", 0},
        {"rotationEnd", 0},
        {"rotationEndVariance", 0},
    };
    PlistWriter plist;
    plist.beginDict();
    for (const auto& [key, value] : values) {
        plist.key(key);
        plist.real(value);
    }
    plist.key("emitterType");
    plist.integer(0);
    plist.key("blendFuncSource");
    plist.integer(770);
    // Blended over what lies below, not added to it: the celebrations burst over the ice, where
    // added light would turn every spark white.
    plist.key("blendFuncDestination");
    plist.integer(771);
    plist.key("textureFileName");
    plist.string("spark.png");
    plist.endDict();
    return out.writeText("fireworks.plist", plist.finish());
}

} // namespace assetgen
