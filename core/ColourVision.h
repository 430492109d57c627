#pragma once

#include "stage/base/Color.h"

/// How different two colours look: the CIEDE2000 colour difference of sRGB colours (D65), as seen
/// with normal colour vision and with each of the three kinds of dichromacy, simulated with the
/// full-severity matrices of Machado, Oliveira and Fernandes (2009) in linear RGB.

enum class ColourVision : int {
    kNormal = 0,
    kDeuteranopia,
    kProtanopia,
    kTritanopia,
};

constexpr ColourVision kColourVisions[] = {ColourVision::kNormal, ColourVision::kDeuteranopia,
                                           ColourVision::kProtanopia, ColourVision::kTritanopia};

/// A colour in CIELAB (D65 white).
struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

Lab labOf(const stage::Color3B& colour);
/// CIEDE2000 with the parametric factors 1.
double deltaE2000(const Lab& first, const Lab& second);
/// `colour` as a viewer with `vision` sees it.
stage::Color3B simulateVision(const stage::Color3B& colour, ColourVision vision);
/// ΔE2000 of the two colours as a viewer with `vision` sees them.
double deltaE2000(const stage::Color3B& first, const stage::Color3B& second, ColourVision vision);
/// The smallest of the four: how apart the two colours look to anyone.
double smallestDeltaE2000(const stage::Color3B& first, const stage::Color3B& second);
