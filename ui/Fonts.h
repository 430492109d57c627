#pragma once

// The names of the game's fonts: the system font every text label is set in, and the bitmap
// fonts of the numbers (made by the asset generator).

/// The system font of the labels.
inline constexpr const char* kSystemFont = "Helvetica";
/// Its bold cut, for names and display type.
inline constexpr const char* kSystemBoldFont = "Helvetica-Bold";
/// The large digits of the counting score bubble.
inline constexpr const char* kBubbleDigitsFont = "nums.fnt";
/// The small digits of the tables' values.
inline constexpr const char* kTableDigitsFont = "zero-thre-nums-font.fnt";
/// The gold digits of the ranking points under the championship panel.
inline constexpr const char* kRankingDigitsFont = "starfont.fnt";
