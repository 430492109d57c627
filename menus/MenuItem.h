#pragma once

#include "ui/ButtonBase.h"

namespace stage {
class Sprite;
}

/// One large entry of the main menu's column: a wide picture with the entry's icon at its left
/// end and its title in the middle. A press clicks, jumps to 115 % of the scale it has and
/// springs back in 0.2 s, and then opens the entry's screen (one that cannot be built leaves the
/// menu where it is). A second press during the spring starts it again, so the
/// screen changes once, 0.2 s after the last press. The node is as big as its picture and
/// centred on its position.
class MenuItem : public ButtonBase {
public:
    enum MenuItemType : int {
        kMenuItemContinue = 0,
        kMenuItemTournament = 1,
        kMenuItemHowto = 2,
        kMenuItemSettings = 3,
        kMenuItemAbout = 4,
    };

    /// Null when the pictures cannot be read or the type is unknown.
    static MenuItem* create(MenuItemType type);
    bool init(MenuItemType type);

    MenuItemType getType() const { return mType; }

protected:
    MenuItem() = default;

    void onPressed() override;

private:
    /// Replaces the running scene by the entry's screen.
    void gotToScene();

    MenuItemType mType = kMenuItemTournament;
    stage::Sprite* mBackground = nullptr;
};

/// The entry's title in the current language; "" for an unknown type.
const char* getMenuTitle(MenuItem::MenuItemType type);
