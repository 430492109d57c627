/*
 * Checks two helpers of the championship screens: the flag makers, which turn a team id into a
 * sprite, and wrapForBubble, which picks line breaks and a scale for a text in a speech bubble.
 * The flags are compared by cached texture. The bubble texts are laid out again as labels, and the
 * sizes at the returned scale are held against the bubble.
 */
#include "championship/ChampionshipNodes.h"

#include "championship/PreMatchGrid.h"
#include "championship/QualificationDialog.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"
#include "tests/championship/ChampionshipTest.h"

#include <algorithm>

using namespace stage;

using ChampionshipNodesTest = ChampionshipTest;

TEST_F(ChampionshipNodesTest, TheFlagMakersGiveAPictureForEveryTeamAndNothingForOtherIds)
{
    struct Maker {
        Sprite* (*make)(int);
        const char* kazakhstan;
    };
    const Maker makers[] = {
        {&QualificationDialog::createTeamFlag, "team_kaz_32x32.png"},
        {&QualificationDialog::createTeamFlagBig, "team_kaz_110x110.png"},
        {&PreMatchGrid::createTeamFlag, "team_kaz_32x32.png"},
        {&PreMatchGrid::createTeamFlagBig, "team_kaz_110x110.png"},
    };
    // Each maker runs through the same three ids: 16 and -1 must give null, while 15, the highest
    // valid id, must give the Kazakh flag in that maker's size.
    for (const Maker& maker : makers) {
        SCOPED_TRACE(maker.kazakhstan);
        EXPECT_EQ(maker.make(16), nullptr);
        EXPECT_EQ(maker.make(-1), nullptr);
        Sprite* flag = maker.make(15);
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->getTexture(), TextureCache::getInstance()->addImage(maker.kazakhstan));
    }
}

TEST_F(ChampionshipNodesTest, ABubblesTextIsBrokenIntoLinesOnlyWhenThatShowsItLarger)
{
    const Size bubble(400, 360);
    // A text without a space has no place to break and must come back unchanged.
    EXPECT_EQ(wrapForBubble("Go!", bubble).text, "Go!");
    const char* const texts[] = {
        "Only the eight best teams of both groups reach the play-offs!",
        "Your team is through to the play-offs!",
        "Joukkueesi pääsi pudotuspeleihin!",
    };
    for (const std::string text : texts) {
        SCOPED_TRACE(text);
        const BubbleText wrapped = wrapForBubble(text, bubble);
        EXPECT_GT(std::count(wrapped.text.begin(), wrapped.text.end(), '\n'), 0);
        // Turning each break back into a space must give the original text, so a break may only
        // replace a space and no character may be lost.
        std::string joined = wrapped.text;
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        EXPECT_EQ(joined, text);
        // At its scale the lines stay within the bubble's body and 90 % of its width...
        const Size size = Label::create(wrapped.text, "Helvetica", 30)->getContentSize();
        // For the 400 by 360 bubble the limits are 198 high and 360 wide; the 0.01 allows for
        // float rounding.
        EXPECT_LE(size.height * wrapped.scale, 0.55f * bubble.height + 0.01f);
        EXPECT_LE(size.width * wrapped.scale, 0.9f * bubble.width + 0.01f);
        // ...and one of the two is filled: the text is as large as the bubble allows.
        EXPECT_GT(std::max(size.height * wrapped.scale / (0.55f * bubble.height), size.width * wrapped.scale / (0.9f * bubble.width)), 0.99f);
        const Size oneLine = Label::create(text, "Helvetica", 30)->getContentSize();
        // The right side is the largest scale at which the unbroken text would fit the same
        // limits, so breaking has to be a real gain.
        EXPECT_GT(wrapped.scale, std::min(0.9f * bubble.width / oneLine.width, 0.55f * bubble.height / oneLine.height));
    }
}
