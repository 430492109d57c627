#pragma once

#include "stage/scene/Layer.h"
#include "ui/OwnerCallback.h"

#include <map>

struct AchievementInfo;
class ButtonItem;

namespace stage {
class Sprite;
}

/// The achievements list the main menu's trophy button opens over itself: a panel with the nine
/// achievements as cards in three columns (goals, shutouts, medals), each with its badge, name and
/// what it takes; the unlocked ones carry a check mark, the others are dimmed under a lock. The
/// title band counts the unlocked ones. Laid out from the 720 × 480 design frame; the back key
/// acts as the close button.
class AchievementList : public stage::Layer {
public:
    /// The tags of a card's status mark.
    static constexpr int kTagUnlockedMark = 1;
    static constexpr int kTagLockedMark = 2;

    /// Null when a picture of the list is missing.
    static AchievementList* create();
    bool init() override;
    /// What the close button (and the back key) calls; the owner removes the list there.
    void setCloseCallback(stage::Ref* target, stage::SEL_CallFunc callback);
    void keyBackClicked() override;

    stage::Sprite* getPanel() const { return mPanel; }
    ButtonItem* getCloseButton() const { return mCloseButton; }
    /// The card of `category`, or null.
    stage::Node* getCard(int category) const;

protected:
    AchievementList() = default;

private:
    bool addHeader(int unlocked);
    /// The card of `info` centred at `position` on the panel; false when a picture is missing.
    bool addCard(const AchievementInfo& info, const stage::Vec2& position);
    void onClosePressed();

    stage::Sprite* mPanel = nullptr;
    ButtonItem* mCloseButton = nullptr;
    std::map<int, stage::Node*> mCards;
    OwnerCallback mClose;
};
