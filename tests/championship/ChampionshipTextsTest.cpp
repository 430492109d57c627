/*
 * Checks that wrapForBubble breaks a long text only at spaces, and that the scale it returns makes
 * the broken text fill the bubble without leaving it.
 */
#include "championship/ChampionshipTexts.h"

#include "stage/scene/Label.h"
#include "tests/championship/ChampionshipTest.h"
#include "ui/Fonts.h"

#include <algorithm>

using namespace stage;

using ChampionshipTextsTest = ChampionshipTest;

// The fit is not read from wrapForBubble but measured again, on a label built from its text. That
// label needs the font and size 30 the scale refers to, or the limits below would be compared with
// the wrong size.
TEST_F(ChampionshipTextsTest, ABubblesTextIsBrokenIntoLinesOnlyWhenThatShowsItLarger)
{
    const Size bubble(400, 360);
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
        std::string joined = wrapped.text;
        // Only the breaks are undone here, so a dropped or doubled space would show as a
        // difference.
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        EXPECT_EQ(joined, text);
        // At its scale the lines stay within the bubble's body and 90 % of its width...
        const Size size = Label::create(wrapped.text, kSystemFont, 30)->getContentSize();
        EXPECT_LE(size.height * wrapped.scale, 0.55f * bubble.height + 0.01f);
        EXPECT_LE(size.width * wrapped.scale, 0.9f * bubble.width + 0.01f);
        // ...and one of the two is filled: the text is as large as the bubble allows.
        EXPECT_GT(std::max(size.height * wrapped.scale / (0.55f * bubble.height), size.width * wrapped.scale / (0.9f * bubble.width)), 0.99f);
        const Size oneLine = Label::create(text, kSystemFont, 30)->getContentSize();
        // Both sides are scales for size 30: the broken text must beat the best fit of the single
        // line, min(360 / width, 198 / height).
        EXPECT_GT(wrapped.scale, std::min(0.9f * bubble.width / oneLine.width, 0.55f * bubble.height / oneLine.height));
    }
}
