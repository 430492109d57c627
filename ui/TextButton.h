#pragma once

#include <string>

class ButtonItem;

/// A push button of `picture` with `text` across it in the system font, scaled to `fraction` of
/// the picture in both directions and never above `cap`. Null when the picture cannot be read.
ButtonItem* createTextButton(const char* picture, const std::string& text, float fraction, float cap);
