#pragma once

namespace assetgen {

/// The one palette of the game's art: ice whites and blues, a warm red, gold, dark navy
/// outlines. Every picture takes its colours from here so that the screens belong together.
struct Rgb {
    double r, g, b;
};

namespace palette {
constexpr Rgb kOutline{0.10, 0.14, 0.22};   // dark navy, every outline
constexpr Rgb kInk{0.18, 0.18, 0.18};       // text grey (46, 46, 46)
constexpr Rgb kIceLight{0.95, 0.98, 1.00};
constexpr Rgb kIce{0.84, 0.92, 0.98};
constexpr Rgb kIceShadow{0.66, 0.79, 0.90};
constexpr Rgb kBlue{0.13, 0.28, 0.40};      // (34, 71, 103)
constexpr Rgb kBlueLight{0.27, 0.55, 0.80};
constexpr Rgb kBlueDark{0.08, 0.17, 0.28};
constexpr Rgb kRed{0.71, 0.15, 0.16};       // (181, 38, 41)
constexpr Rgb kRedLight{0.90, 0.30, 0.27};
constexpr Rgb kRedDark{0.48, 0.08, 0.10};
constexpr Rgb kGold{1.00, 0.80, 0.20};
constexpr Rgb kGoldDark{0.76, 0.52, 0.05};
constexpr Rgb kSilver{0.80, 0.82, 0.85};
constexpr Rgb kBronze{0.80, 0.55, 0.35};
constexpr Rgb kGreen{0.30, 0.75, 0.35};
constexpr Rgb kGreenDark{0.14, 0.50, 0.20};
constexpr Rgb kWhite{1.00, 1.00, 1.00};
constexpr Rgb kNeutralLight{0.94, 0.94, 0.94}; // tinted pieces: the tint multiplies into these
constexpr Rgb kNeutral{0.80, 0.80, 0.80};
constexpr Rgb kNeutralDark{0.62, 0.62, 0.62};
constexpr Rgb kSkin{0.96, 0.80, 0.66};
constexpr Rgb kBlack{0.07, 0.07, 0.09};
} // namespace palette

} // namespace assetgen
