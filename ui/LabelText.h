#pragma once

// Changing what a label shows only when it changes: a label is laid out again at each new text.

namespace stage {
class Label;
}

/// Shows `text` (null as empty) on `label`; false, changing nothing, when it shows it already.
bool replaceText(stage::Label* label, const char* text);
