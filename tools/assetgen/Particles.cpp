#include "tools/assetgen/Particles.h"

#include "tools/assetgen/PlistWriter.h"
#include "tools/assetgen/art/ArtRegistry.h"

#include <cmath>
#include <string>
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

// A paper piece of confetti, white, for the team's colour to tint.
void drawConfetti(cairo_t* cr)
{
    cairo_rectangle(cr, 2, 4, 8, 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_rectangle(cr, 2, 6, 8, 2);
    cairo_set_source_rgba(cr, 0.8, 0.8, 0.8, 1);
    cairo_fill(cr);
}

// A thin bright ring, for the shock of a puck on the frame or the goalie.
void drawRing(cairo_t* cr)
{
    cairo_arc(cr, 32, 32, 26, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_arc(cr, 32, 32, 26, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

void registerSpark()
{
    addPicture({"spark.png", 16, 16, "", drawSpark});
    addPicture({"confetti.png", 12, 12, "", drawConfetti});
    addPicture({"ring.png", 64, 64, "", drawRing});
}
ASSETGEN_REGISTER(registerSpark)

using Values = std::vector<std::pair<const char*, double>>;

// Every key a definition needs; each effect below gives the ones it changes.
Values withDefaults(const Values& own)
{
    Values values = {
        {"maxParticles", 100}, {"duration", 0.1}, {"emissionRate", 1000}, {"angle", 90}, {"angleVariance", 180},
        {"speed", 200}, {"speedVariance", 60}, {"particleLifespan", 0.5}, {"particleLifespanVariance", 0.15},
        {"startParticleSize", 14}, {"startParticleSizeVariance", 4}, {"finishParticleSize", 4},
        {"finishParticleSizeVariance", 2}, {"startColorRed", 1.0}, {"startColorGreen", 1.0}, {"startColorBlue", 1.0},
        {"startColorAlpha", 1.0}, {"startColorVarianceRed", 0.0}, {"startColorVarianceGreen", 0.0},
        {"startColorVarianceBlue", 0.0}, {"startColorVarianceAlpha", 0.0}, {"finishColorRed", 1.0},
        {"finishColorGreen", 1.0}, {"finishColorBlue", 1.0}, {"finishColorAlpha", 0.0},
        {"finishColorVarianceRed", 0.0}, {"finishColorVarianceGreen", 0.0}, {"finishColorVarianceBlue", 0.0},
        {"finishColorVarianceAlpha", 0.0}, {"gravityx", 0}, {"gravityy", 0}, {"radialAcceleration", 0},
        {"radialAccelVariance", 0}, {"tangentialAcceleration", 0}, {"tangentialAccelVariance", 0},
        {"sourcePositionx", 0}, {"sourcePositiony", 0}, {"sourcePositionVariancex", 0},
        {"sourcePositionVariancey", 0}, {"rotationStart", 0}, {"rotationStartVariance", 0}, {"rotationEnd", 0},
        {"rotationEndVariance", 0},
    };
    for (const auto& [key, value] : own) {
        for (auto& entry : values) {
            if (std::string(entry.first) == key) {
                entry.second = value;
            }
        }
    }
    return values;
}

bool writeDefinition(OutputFolder& out, const char* file, const Values& values, const char* texture)
{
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
    plist.string(texture);
    plist.endDict();
    return out.writeText(file, plist.finish());
}

} // namespace

bool writeParticles(OutputFolder& out)
{
    // A fountain of sparks fired from a screen corner: emission stops after `duration`, so the
    // system ends by itself once the last spark (duration + the longest life) has faded.
    // Sizes and speeds are in pixels of the 720 x 480 layout; the screen scales the node.
    bool ok = writeDefinition(out, "fireworks.plist",
        withDefaults({{"maxParticles", 260}, {"duration", 1.2}, {"emissionRate", 200}, {"angleVariance", 12},
            {"speed", 340}, {"speedVariance", 70}, {"particleLifespan", 1.4}, {"particleLifespanVariance", 0.4},
            {"startParticleSize", 22}, {"startParticleSizeVariance", 8}, {"finishParticleSize", 6},
            {"finishParticleSizeVariance", 3}, {"startColorGreen", 0.72}, {"startColorBlue", 0.30},
            {"startColorVarianceRed", 0.1}, {"startColorVarianceGreen", 0.28}, {"startColorVarianceBlue", 0.55},
            {"finishColorGreen", 0.35}, {"finishColorBlue", 0.45}, {"finishColorVarianceGreen", 0.2},
            {"finishColorVarianceBlue", 0.4}, {"gravityy", -240}, {"radialAccelVariance", 40},
            {"tangentialAccelVariance", 60}, {"sourcePositionVariancex", 12}, {"sourcePositionVariancey", 4}}),
        "spark.png");
    // The white effects below are tinted by their node's colour (a team's, the frame's gold), so
    // one definition serves every colour.
    // An impact: sparks thrown all round in a blink, gone within half a second.
    ok = writeDefinition(out, "burst.plist",
             withDefaults({{"maxParticles", 40}, {"duration", 0.05}, {"emissionRate", 800}, {"speed", 190},
                 {"speedVariance", 80}, {"particleLifespan", 0.35}, {"particleLifespanVariance", 0.1},
                 {"startParticleSize", 12}, {"finishParticleSize", 3}, {"gravityy", -200}}),
             "spark.png")
         && ok;
    // A firework shell bursting in the sky: a sphere of sparks that sinks as it fades.
    ok = writeDefinition(out, "firework.plist",
             withDefaults({{"maxParticles", 90}, {"duration", 0.06}, {"emissionRate", 1500}, {"speed", 150},
                 {"speedVariance", 25}, {"particleLifespan", 1.1}, {"particleLifespanVariance", 0.25},
                 {"startParticleSize", 16}, {"startParticleSizeVariance", 4}, {"finishParticleSize", 5},
                 {"gravityy", -70}, {"radialAcceleration", -40}}),
             "spark.png")
         && ok;
    // Confetti thrown up from the net: turning paper pieces that fall back within a second.
    ok = writeDefinition(out, "confetti.plist",
             withDefaults({{"maxParticles", 70}, {"duration", 0.12}, {"emissionRate", 600}, {"angleVariance", 55},
                 {"speed", 260}, {"speedVariance", 90}, {"particleLifespan", 0.9}, {"particleLifespanVariance", 0.1},
                 {"startParticleSize", 12}, {"startParticleSizeVariance", 3}, {"finishParticleSize", 10},
                 {"finishColorAlpha", 0.6}, {"gravityy", -420}, {"sourcePositionVariancex", 30},
                 {"rotationStartVariance", 180}, {"rotationEnd", 360}, {"rotationEndVariance", 360}}),
             "confetti.png")
         && ok;
    return ok;
}

} // namespace assetgen
