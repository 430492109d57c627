// The achievements list: exactly the unlocked ones marked and the others dimmed under a lock,
// counted in the title band, in the three languages at several window sizes with every text
// inside its card.

#include "online/screens/AchievementList.h"

#include "core/Achievements.h"
#include "core/text/UiLanguage.h"
#include "online/Gamecenter.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "tests/support/NodeRects.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/ButtonItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace stage;
using namespace stage::test;

namespace {

// Opens the list in a window and language of the test's choosing. A test may open it many times,
// each time after setting the preferences the list is to be built from.
class AchievementListTest : public uitest::UiTest {
protected:
    // The window size and the language are set before the list is created, so that it is built for
    // both. A failed create is recorded as a failure and returned as null, so callers assert on
    // the result before using it.
    AchievementList* open(int width, int height, int language)
    {
        startScreen(width, height);
        useLanguage(language);
        AchievementList* list = AchievementList::create();
        EXPECT_NE(list, nullptr);
        if (list) {
            scene()->addChild(list);
        }
        frames(2);
        return list;
    }

    /// The labels of `node`'s children, top to bottom.
    static std::vector<const Label*> labelsOf(const Node* node)
    {
        // Only direct children are looked at, so labels nested deeper, such as a card's inside the
        // panel, are left out.
        std::vector<const Label*> labels;
        for (const Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<const Label*>(child)) {
                labels.push_back(label);
            }
        }
        // Children come in the order they were added, so they are sorted by position. Y grows
        // upwards, hence the larger y first; the positions are comparable because the labels share
        // one parent.
        std::sort(labels.begin(), labels.end(),
                  [](const Label* a, const Label* b) { return a->getPositionY() > b->getPositionY(); });
        return labels;
    }
};

} // namespace

TEST_F(AchievementListTest, ExactlyTheUnlockedOnesAreMarkedAndTheOthersDimmed)
{
    // From none to all nine, with a mix from different groups in between, so that a card showing
    // another category's state would be noticed.
    const std::vector<std::set<int>> cases = {
        {},
        {Gamecenter::kAchievementGoals100, Gamecenter::kAchievementBronze},
        {Gamecenter::kAchievementShutouts30, Gamecenter::kAchievementWorldCup, Gamecenter::kAchievementSilver},
        {0, 1, 2, 3, 4, 5, 6, 7, 8},
    };
    for (const std::set<int>& unlocked : cases) {
        SCOPED_TRACE(testing::Message() << unlocked.size() << " unlocked");
        // Clears the flags of the case before; otherwise the two unlocked in the second case would
        // still be set in the third, which expects only its own three.
        prefs().resetToInitialValues();
        for (int category : unlocked) {
            prefs().achievementUnlocked[category] = true;
        }
        AchievementList* list = open(720, 480, kUiLanguageEnglish);
        ASSERT_NE(list, nullptr);
        for (int category = 0; category < Gamecenter::kAchievementCount; ++category) {
            SCOPED_TRACE(category);
            Node* card = list->getCard(category);
            ASSERT_NE(card, nullptr);
            const bool isUnlocked = unlocked.count(category) > 0;
            // The two marks exclude each other: a card carries the unlocked mark or the locked
            // one, never both or neither. Only full opacity counts as not dimmed; how far a locked
            // card is dimmed is left open.
            EXPECT_EQ(card->getChildByTag(AchievementList::kTagUnlockedMark) != nullptr, isUnlocked);
            EXPECT_EQ(card->getChildByTag(AchievementList::kTagLockedMark) != nullptr, !isUnlocked);
            EXPECT_EQ(card->getOpacity() == 255, isUnlocked);
        }
        // The panel has exactly two labels of its own, the title above the count. With three
        // categories unlocked the second reads "3 / 9".
        const std::vector<const Label*> header = labelsOf(list->getPanel());
        ASSERT_EQ(header.size(), 2u);
        EXPECT_EQ(header[0]->getString(), "Achievements");
        EXPECT_EQ(header[1]->getString(), std::to_string(unlocked.size()) + " / 9");
    }
}

TEST_F(AchievementListTest, TheCardsStandInColumnsOfGoalsShutoutsAndMedals)
{
    AchievementList* list = open(720, 480, kUiLanguageEnglish);
    ASSERT_NE(list, nullptr);
    // The outer index is the column from left to right, the inner one the row from top to bottom.
    // The medals run from world cup down to bronze.
    const int columns[3][3] = {
        {Gamecenter::kAchievementGoals100, Gamecenter::kAchievementGoals500, Gamecenter::kAchievementGoals1000},
        {Gamecenter::kAchievementShutouts1, Gamecenter::kAchievementShutouts10, Gamecenter::kAchievementShutouts30},
        {Gamecenter::kAchievementWorldCup, Gamecenter::kAchievementSilver, Gamecenter::kAchievementBronze},
    };
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // World rectangles have y growing upwards, so a card below another has its top edge
            // under the other's bottom edge. The comparison is strict: touching cards fail.
            const Rect card = worldRect(list->getCard(columns[column][row]));
            if (row > 0) {
                const Rect above = worldRect(list->getCard(columns[column][row - 1]));
                EXPECT_FLOAT_EQ(card.getMidX(), above.getMidX());
                EXPECT_LT(card.getMaxY(), above.getMinY());
            }
            if (column > 0) {
                // Each card is compared with the one in the same row of the column before, which
                // chains the alignment across the whole grid.
                const Rect left = worldRect(list->getCard(columns[column - 1][row]));
                EXPECT_FLOAT_EQ(card.getMidY(), left.getMidY());
                EXPECT_LT(left.getMaxX(), card.getMinX());
            }
        }
    }
}

TEST_F(AchievementListTest, EveryTextFitsItsCardInEveryLanguageAndWindow)
{
    struct Size2 {
        int width, height;
    };
    for (int language : {kUiLanguageEnglish, kUiLanguageRussian, kUiLanguageFinnish}) {
        for (Size2 window : {Size2{720, 480}, Size2{1280, 720}, Size2{1024, 768}, Size2{480, 320}}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << window.width << "x" << window.height);
            AchievementList* list = open(window.width, window.height, language);
            ASSERT_NE(list, nullptr);
            // The checks nest: the panel inside the window, the close button inside the panel, and
            // further down each text inside its card.
            const Rect screen(0, 0, float(window.width), float(window.height));
            EXPECT_TRUE(inside(worldRect(list->getPanel()), screen));
            EXPECT_TRUE(inside(worldRect(list->getCloseButton()), worldRect(list->getPanel())));
            for (const AchievementInfo& info : achievementCatalogue()) {
                SCOPED_TRACE(info.titleKey);
                const Node* card = list->getCard(info.category);
                const std::vector<const Label*> texts = labelsOf(card);
                ASSERT_EQ(texts.size(), 2u);
                // The expected texts are looked up after open() has set the language, so they are
                // in the language the card was built in. The title is the upper label, the
                // description the lower.
                EXPECT_EQ(texts[0]->getString(), Localizer::instance()->get(info.titleKey));
                EXPECT_EQ(texts[1]->getString(), Localizer::instance()->get(info.textKey));
                for (const Label* text : texts) {
                    EXPECT_TRUE(inside(worldRect(text), worldRect(card))) << text->getString();
                }
                // The description's top may pass the title's bottom by no more than the layout
                // slack, so the two texts do not run into each other.
                EXPECT_LT(worldRect(texts[1]).getMaxY(), worldRect(texts[0]).getMinY() + kLayoutSlack);
            }
        }
    }
}
