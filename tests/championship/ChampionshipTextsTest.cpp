#include "championship/ChampionshipTexts.h"

#include "stage/scene/Label.h"
#include "tests/championship/ChampionshipTest.h"
#include "ui/Fonts.h"

#include <algorithm>

using namespace stage;

using ChampionshipTextsTest = ChampionshipTest;

TEST_F(ChampionshipTextsTest, ABubblesTextIsBrokenIntoLinesOnlyWhenThatShowsItLarger)
{
    const Size bubble(400, 360);
    EXPECT_EQ(wrapForBubble("Go!", bubble), "Go!");
    const std::string longText = "Only the eight best teams of both groups reach the play-offs!";
    const std::string wrapped = wrapForBubble(longText, bubble);
    EXPECT_GT(std::count(wrapped.begin(), wrapped.end(), '\n'), 0);
    std::string joined = wrapped;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_EQ(joined, longText);
    // The lines, fitted as the bubble fits them, stay within the bubble's body.
    const Size size = Label::create(wrapped, kSystemFont, 30)->getContentSize();
    const float scale = std::min(0.9f * bubble.width / size.width, 0.9f * bubble.height / size.height);
    EXPECT_LE(size.height * scale, 0.55f * bubble.height);
    const Size oneLine = Label::create(longText, kSystemFont, 30)->getContentSize();
    EXPECT_GT(scale, std::min(0.9f * bubble.width / oneLine.width, 0.9f * bubble.height / oneLine.height));
}
