#pragma once

#include "stage/scene/Sprite.h"
#include "ui/OwnerCallback.h"

#include <array>

class LanguageItem;

namespace stage {
class FiniteTimeAction;
}

/// The language chooser of the options screen: a bubble with a title and one row per language
/// (English, Russian, Finnish, top to bottom). Its owner keeps it hidden at scale 0 and opens
/// it; while it is open it watches the saved language every 0.1 s, and when a row has changed
/// it, it shrinks away and replaces the running scene by a new main menu, which loads the new
/// language. Centred on its position.
class LanguageDialog : public stage::Sprite {
public:
    /// Null when "bubble.png" (or a row's picture) cannot be read.
    static LanguageDialog* create();
    bool init() override;

    /// Shows the dialog, grows it (0.3 s) to 60 % of the screen's height and starts watching.
    void animatedOpen();
    /// Stops watching, shrinks the dialog away (0.3 s), then calls `callback` on `target`.
    void animatedClose(stage::Ref* target, stage::SEL_CallFunc callback);
    /// The watch: once the saved language differs from the one at building, closes and goes to
    /// the main menu.
    void listenLangUpdate(float dt);
    /// Replaces the running scene by a new main menu at once.
    void goToMainMenu();

    /// The scale of the open dialog.
    float getOpenScale() const;
    LanguageItem* getItem(int row) const { return mItems[row]; }

protected:
    LanguageDialog() = default;

private:
    /// Shrinks away (0.3 s), then runs `then`.
    void shrink(stage::FiniteTimeAction* then);

    int mInitialLanguage = 0;
    std::array<LanguageItem*, 3> mItems{};
};
