/*
 * Measures how different two sRGB colours look, to normal and to dichromatic eyes. For a simulated
 * deficiency a colour is decoded to linear light, multiplied by a matrix and encoded back to
 * bytes. labOf() then takes the bytes to CIELAB, where CIEDE2000 gives the distance. The functions
 * share no changing state, so they can be called in any order.
 */
#include "core/ColourVision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Matrix = double[3][3];

// Machado, Oliveira and Fernandes (2009), severity 1, applied to linear RGB.
constexpr Matrix kDeuteranopia = {
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
constexpr Matrix kProtanopia = {
    {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
constexpr Matrix kTritanopia = {
    {1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}};

double toLinear(uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t toEncoded(double linear)
{
    // The matrices have negative terms, so a channel can leave the range 0 to 1: pure blue under
    // kDeuteranopia gives red -0.228, which becomes 0 here.
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return uint8_t(std::lround(encoded * 255));
}

double labF(double t)
{
    constexpr double kEpsilon = 216.0 / 24389.0;
    constexpr double kKappa = 24389.0 / 27.0;
    // The straight branch near zero makes black come out right: t = 0 gives 16 / 116, so l in
    // labOf() is 0.
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116;
}

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

Lab labOf(const stage::Color3B& colour)
{
    const double r = toLinear(colour.r);
    const double g = toLinear(colour.g);
    const double b = toLinear(colour.b);
    // sRGB to XYZ, relative to the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    // Y needs no division, as its three weights already add up to 1 for white.
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = labF(x);
    const double fy = labF(y);
    const double fz = labF(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double deltaE2000(const Lab& first, const Lab& second)
{
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // g runs from 0.5 for greys towards 0 for strong colours, so a is stretched by up to half when
    // chroma is low.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * first.a;
    const double a2 = (1 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b);
    const double cp2 = std::hypot(a2, second.b);
    auto hue = [](double b, double a) {
        // A grey has no hue; 0 stands in, and the mean hue below relies on it.
        if (a == 0 && b == 0) {
            return 0.0;
        }
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double hp1 = hue(first.b, a1);
    const double hp2 = hue(second.b, a2);

    const double dL = second.l - first.l;
    const double dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        // The shorter way round the circle is taken: hues 350 and 10 differ by -340, which becomes
        // 20.
        dh = hp2 - hp1;
        if (dh > 180) {
            dh -= 360;
        } else if (dh < -180) {
            dh += 360;
        }
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));

    const double lMean = (first.l + second.l) / 2;
    const double cpMean = (cp1 + cp2) / 2;
    double hMean = hp1 + hp2;
    // When one colour is grey its hue is 0, so the undivided sum is the other colour's hue.
    if (cp1 * cp2 != 0) {
        if (std::abs(hp1 - hp2) <= 180) {
            hMean /= 2;
        } else {
            // Hues more than 180 apart are averaged across 0: 350 and 20 add up to 370 and give 5,
            // not 185.
            hMean = hMean < 360 ? (hMean + 360) / 2 : (hMean - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean))
                     + 0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double lShift = std::pow(lMean - 50, 2);
    const double sl = 1 + 0.015 * lShift / std::sqrt(20 + lShift);
    const double sc = 1 + 0.045 * cpMean;
    const double sh = 1 + 0.015 * cpMean * t;
    // This term ties chroma to hue and matters mostly near hue 275, in the blues, where dTheta
    // peaks at 30.
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2)
                     + rt * (dC / sc) * (dH / sh));
}

stage::Color3B simulateVision(const stage::Color3B& colour, ColourVision vision)
{
    const Matrix* matrix = nullptr;
    switch (vision) {
    case ColourVision::kDeuteranopia:
        matrix = &kDeuteranopia;
        break;
    case ColourVision::kProtanopia:
        matrix = &kProtanopia;
        break;
    case ColourVision::kTritanopia:
        matrix = &kTritanopia;
        break;
    case ColourVision::kNormal:
        // The other cases each set matrix, which is dereferenced below; a new enumerator needs its
        // own case.
        return colour;
    }
    const double in[3] = {toLinear(colour.r), toLinear(colour.g), toLinear(colour.b)};
    uint8_t out[3];
    for (int row = 0; row < 3; ++row) {
        const double* m = (*matrix)[row];
        out[row] = toEncoded(m[0] * in[0] + m[1] * in[1] + m[2] * in[2]);
    }
    return {out[0], out[1], out[2]};
}

double deltaE2000(const stage::Color3B& first, const stage::Color3B& second, ColourVision vision)
{
    return deltaE2000(labOf(simulateVision(first, vision)), labOf(simulateVision(second, vision)));
}

double smallestDeltaE2000(const stage::Color3B& first, const stage::Color3B& second)
{
    double smallest = deltaE2000(first, second, ColourVision::kNormal);
    for (ColourVision vision : kColourVisions) {
        smallest = std::min(smallest, deltaE2000(first, second, vision));
    }
    return smallest;
}
