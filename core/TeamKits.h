#pragma once

#include "stage/base/Color.h"

#include <array>

/// The colours each nation wears on the ice. Every nation has its own kit and an alternate one
/// (made by the asset generator, read from "kits.plist"): when the two teams' main colours look
/// too alike to anyone, with normal colour vision or any kind of dichromacy, the away side (the
/// opponent) wears its alternate, so that the two teams on the ice are always told apart.

/// The skater's tinted layers, in the order of TeamKit::skater.
enum KitLayer : int {
    kKitHelmet,
    kKitJersey,
    kKitEdge,
    kKitBands1,
    kKitBands2,
    kKitUpper,
    kKitLegBands,
    kKitPants,
    kKitLegs,
    kKitLayerCount,
};

struct TeamKit {
    /// The tint of each of the skater's tinted layers.
    std::array<stage::Color3B, kKitLayerCount> skater;
    /// The tint of the goalie's two outer arm pieces.
    stage::Color3B goalieArm;

    /// The kit's main colour: the jersey's.
    const stage::Color3B& mainColour() const { return skater[kKitJersey]; }
};

/// Two kits whose main colours lie closer than this (ΔE2000, in any of the four visions) clash.
constexpr double kKitClashDeltaE = 25;

/// A team's own kit (`alternate` false) or its alternate; team 0–15. Without the alternates'
/// file (logged once) the alternate is the team's own kit.
const TeamKit& teamKit(int team, bool alternate);
/// True when the away team must wear its alternate against the home team's own kit.
bool awayWearsAlternate(int homeTeam, int awayTeam);
/// The picture suffix of a kit's national goalie pictures: "" or "_alt" ("FIN_body_alt.png").
const char* kitPictureSuffix(bool alternate);
