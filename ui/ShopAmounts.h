#pragma once

// The amounts the shop and the indicators show. They are the game engine's own figures (its
// store credit, video reward and sales), repeated here because the engine keeps them to itself.

constexpr int kCoinPackCoins = 2000;
constexpr int kFreeVideoCoins = 40;
constexpr int kStickPrice = 30;
constexpr int kStickUses = 15;
constexpr int kPadsPrice = 10;
constexpr int kPadsUses = 10;
