#include "championship/ChampionshipTexts.h"

#include "core/Teams.h"
#include "stage/scene/Label.h"
#include "ui/Fonts.h"

#include <algorithm>
#include <sstream>
#include <vector>

using namespace stage;

namespace {

// A speech bubble's text: its font size, the share of the bubble it is fitted to, the share of
// the bubble's height its body offers, and the most lines worth trying.
constexpr float kBubbleFontSize = 30;
constexpr float kBubbleFit = 0.9f;
constexpr float kBubbleBody = 0.55f;
constexpr std::size_t kBubbleMaxLines = 4;

} // namespace

Label* createText(const std::string& text, float fontSize, const Color3B& colour)
{
    Label* label = Label::create(text, kSystemFont, fontSize);
    label->setColor(colour);
    return label;
}

Label* createCodeText(int team, float fontSize)
{
    return createText(isValidTeam(team) ? kTeamCodes[team] : "", fontSize);
}

BubbleText wrapForBubble(const std::string& text, const Size& bubble)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    BubbleText best{text, 0};
    for (std::size_t lines = 1; lines <= std::min<std::size_t>(kBubbleMaxLines, words.size()); ++lines) {
        // Lines of about the same length, broken between words.
        const std::size_t target = text.size() / lines;
        std::string candidate, line;
        for (const std::string& word : words) {
            if (!line.empty() && line.size() + 1 + word.size() > target) {
                candidate += line + "\n";
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        candidate += line;
        const Size size = Label::create(candidate, kSystemFont, kBubbleFontSize)->getContentSize();
        if (size.width <= 0 || size.height <= 0) {
            continue;
        }
        // As wide as the bubble allows, and no taller than its body.
        const float scale = std::min(kBubbleFit * bubble.width / size.width, kBubbleBody * bubble.height / size.height);
        if (scale > best.scale) {
            best = {candidate, scale};
        }
    }
    return best;
}
