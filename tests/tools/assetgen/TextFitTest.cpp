// Every text fits where its screen shows it, in every language: measured with the game's own
// text rasteriser at the font, size and scale of its label, against the width its button, plate
// or card leaves it. Texts that their screen shrinks to fit may not end up much smaller than the
// English one.

#include "tests/tools/assetgen/AssetFolder.h"

#include "stage/io/PropertyList.h"
#include "stage/render/TextRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace assets::test;

namespace {

// A label as its screen sets it. `width` is the room it has, in the label's parent's units.
// A fixed label is drawn at `scale` and must fit; a fitted one is shrunk (never past `scale`)
// to 0.9 of `width` and of `height`.
struct Place {
    std::vector<std::string> keys;
    float fontSize;
    float scale;
    float width;
    bool fitted = false;
    float height = 0;
};

// Pill buttons keep their text between the centres of their rounded ends.
constexpr float pillWidth(float width, float height)
{
    return width - height;
}

const std::vector<Place>& places()
{
    static const std::vector<Place> kPlaces = {
        // The shop's buy button (150 × 56), the replay offer's and the name dialog's OK on it.
        // Their labels are shrunk to the button when a verb is long ("Смотреть").
        {{"LOC_IAP_BUTTON_VIDEOAD", "LOC_REPLAY_DIALOG_OK", "LOC_USERNAME_OK"}, 40, 0.75f, pillWidth(150, 56), true, 56},
        // The rate dialog's buttons, "lb-editname.png" 220 × 64 (also the leaderboard's name
        // button) and "rateme-button-no.png" 170 × 50, their labels shrunk to the button.
        {{"LOC_RATEME_OK", "LOC_USERNAME_EDIT"}, 40, 0.75f, pillWidth(220, 64), true, 64},
        {{"LOC_RATEME_NEVER", "LOC_RATEME_NOTNOW"}, 40, 0.75f, pillWidth(170, 50), true, 50},
        // Texts across the 400-point "bubble.png" of the dialogs, with a margin each side.
        {{"LOC_USERNAME_UNDONE", "LOC_USERNAME_MAX"}, 40, 0.75f, 360},
        {{"LOC_USERNAME_SETUP", "LOC_RATEME_HEADER"}, 40, 0.8f, 360},
        {{"LOC_SETTINGS_CHOOSE_LANG"}, 40, 1, 360},
        // The shop card (400 wide): its title and the amount line.
        {{"LOC_IAP_TITLE_COINS", "LOC_IAP_TITLE_FREE_COINS", "LOC_IAP_TITLE_STICK", "LOC_IAP_TITLE_PADS",
             "LOC_STORE_NOT_AVAILABLE", "LOC_IAP_LOADING"},
            35, 1, 400},
        {{"LOC_IAP_AMOUNT_COINS", "LOC_IAP_AMOUNT_VIDEOAD", "LOC_IAP_AMOUNT_STICK", "LOC_IAP_AMOUNT_PADS"}, 40, 0.75f,
            400},
        // The main menu's entries: 720 wide with the 160-point icon at the left, the title centred.
        {{"LOC_MAIN_MENU_CONTINUE", "LOC_MAIN_MENU_TOURNAMENT", "LOC_MAIN_MENU_HOWTO", "LOC_MAIN_MENU_SETTINGS",
             "LOC_MAIN_MENU_ABOUT"},
            50, 1.25f, 720 - 2 * 160},
        // The options rows ("bluebg.png" 600 wide): from 0.15 of the width to the icon at 0.87.
        {{"LOC_SETTINGS_SOUDNS", "LOC_SETTINGS_VIBRA", "LOC_SETTINGS_PERIOD_0", "LOC_SETTINGS_PERIOD_1",
             "LOC_SETTINGS_PERIOD_2", "LOC_SETTINGS_ENG", "LOC_SETTINGS_RUS", "LOC_SETTINGS_FIN",
             "LOC_SETTINGS_REDUCED_MOTION"},
            40, 1, 600 * 0.72f - 40},
        // The assist's row also says that its results stay off the leaderboard: it may shrink a little.
        {{"LOC_SETTINGS_ASSIST"}, 40, 0.85f, 600 * 0.72f - 40},
        // The language chooser's rows (340 × 50): from x 20 to the flag at the right end.
        {{"LOC_SETTINGS_ENG", "LOC_SETTINGS_RUS", "LOC_SETTINGS_FIN"}, 40, 0.8f, 340 - 20 - 5 - 60},
        // The message strip under the scoreboard ("sb-msg.png" 260 wide).
        {{"LOC_IAP_TITLE_STICK", "LOC_IAP_TITLE_PADS", "LOC_QUALIFICATION", "LOC_QUARTERFINAL", "LOC_SEMIFINAL",
             "LOC_FINAL", "LOC_BRONZE"},
            30, 0.75f, 260 * 0.9f},
        // The scoreboard's period tile ("sb-white.png" 76 wide).
        {{"LOC_SCOREBOARD_PERIOD_1ST", "LOC_SCOREBOARD_PERIOD_2ND", "LOC_SCOREBOARD_PERIOD_3RD",
             "LOC_SCOREBOARD_PERIOD_4TH"},
            30, 0.75f, 76 * 0.9f},
        // The bracket's column heads ("header.png" 220 wide).
        {{"LOC_QUARTERFINAL", "LOC_SEMIFINAL", "LOC_MEDAL", "LOC_FINAL", "LOC_GOLD", "LOC_SILVER", "LOC_BRONZE"}, 30,
            0.8f, 220 * 0.9f},
        // The statistics title, centred at 0.27 of the 440-point card, clear of its left edge.
        {{"LOC_STATISTICS"}, 40, 0.7f, 2 * (440 * 0.27f - 10)},
        // The pause menu's setting labels on the statistics panel (440 wide), each with its
        // check box beside it.
        {{"LOC_STATS_SOUNDS", "LOC_STATS_CONTROLS"}, 40, 0.6f, 150},
        // The after-match statistics card ("staticsbackround.png" 440 × 250): the five rows fill
        // the room between the rules at about 0.54, from the title's left edge (about 60) to the
        // user's values (about 280).
        {{"LOC_STATS_SHOTS", "LOC_STATS_SHOTS_ON_GOAL", "LOC_STATS_GOALS", "LOC_STATS_SAVES",
             "LOC_STATS_SAVES_PERCENTAGE"},
            40, 0.54f, 220},
        // The how-to strips: the room between the 110-point picture and the 176-point phone on a
        // strip of 712.8 × 110.
        {{"LOC_HOWTO_TO_1", "LOC_HOWTO_TO_2", "LOC_HOWTO_TO_3"}, 40, 100, 712.8f * 0.98f - 110 - 176, true, 110},
        // The speech bubble ("bubble.png" 400 × 360) fits its one line both ways.
        {{"LOC_ONLY_8_BEST_TEAMS", "LOC_TEAM_CONTINUE_PLAYOFF", "LOC_TEAM_HAS_LOST", "LOC_DEFEND_NOW",
             "LOC_ATTACK_NOW", "LOC_MAIN_TEXT_ABOUT"},
            30, 100, 400, true, 360},
        // Labels scaled to their plate: the replay offer's texts, the medal table's titles, the
        // qualification groups' titles.
        {{"LOC_REPLAY_DIALOG_TEXT", "LOC_CAN_REPLAY_TEXT"}, 40, 100, 400, true, 1000},
        {{"LOC_MEDALS_GAINED_SINCE_1920", "LOC_RIDU_RANKING"}, 30, 100, 324, true, 79},
        {{"LOC_QUALIFICATION_GROUP_A", "LOC_QUALIFICATION_GROUP_B"}, 30, 100, 220 * 0.5f / 0.9f, true, 1000},
        // The hint strip (about 420 × 74), texts never enlarged.
        {{"LOC_HINT_BUY_STICK_AND_WIN", "LOC_HINT_BUY_STICK_MEDAL_GAME", "LOC_HINT_NOT_ENOUGH_COINS_PADS",
             "LOC_HINT_NOT_ENOUGH_COINS_STICK", "LOC_STORE_NOT_AVAILABLE", "LOC_ERROR_LOADING_VIDEO_AD",
             "LOC_RATEME_TEXT", "LOC_AFTERMATCH_TEAM_GOES_BRONZE", "LOC_AFTERMATCH_TEAM_GOES_FINAL",
             "LOC_AFTERMATCH_TEAM_GOES_SEMIFINAL", "LOC_AFTERMATCH_TEAM_LOST", "LOC_AFTERMATCH_TEAM_WINS_BRONZE",
             "LOC_AFTERMATCH_TEAM_WINS_GOLD", "LOC_AFTERMATCH_TEAM_WINS_SILVER"},
            30, 1, 420, true, 74},
    };
    return kPlaces;
}

const char* const kLanguageCodes[] = {"en", "ru", "fi"};
const char* const kTeamKeys[] = {"LOC_CANADA", "LOC_CZECH_REPUBLIC", "LOC_FINLAND", "LOC_GERMANY", "LOC_NORWAY",
    "LOC_RUSSIA", "LOC_SWEDEN", "LOC_UNITED_STATES", "LOC_LATVIA", "LOC_DENMARK", "LOC_SLOVAKIA",
    "LOC_SWITZERLAND", "LOC_BELARUS", "LOC_FRANCE", "LOC_UKRAINE", "LOC_KAZAKHSTAN"};

float widthOf(const std::string& text, float fontSize)
{
    stage::TextStyle style;
    style.fontSize = fontSize;
    return stage::TextRasterizer::measure(text, style).width;
}

// The number an amount line is filled with: the shop's amounts.
int amountOf(const std::string& key)
{
    return key == "LOC_IAP_AMOUNT_VIDEOAD" ? 40
           : key == "LOC_IAP_AMOUNT_STICK" ? 15
           : key == "LOC_IAP_AMOUNT_PADS"  ? 10
                                           : 2000;
}

// The texts a key shows in a language: formats filled as their screens fill them (with every
// team's long name where a team is named).
std::vector<std::string> shownTexts(const stage::ValueMap& strings, const std::string& key)
{
    const std::string text = strings.at(key).asString();
    std::vector<std::string> shown;
    char buffer[512];
    std::vector<std::string> found = placeholders(text);
    if (found == std::vector<std::string>{"%s"}) {
        for (const char* team : kTeamKeys) {
            std::snprintf(buffer, sizeof buffer, text.c_str(), strings.at(team).asString().c_str());
            shown.push_back(buffer);
        }
    } else if (found == std::vector<std::string>{"%d"}) {
        std::snprintf(buffer, sizeof buffer, text.c_str(), amountOf(key));
        shown.push_back(buffer);
    } else if (found == std::vector<std::string>{"%d", "%d"}) {
        std::snprintf(buffer, sizeof buffer, text.c_str(), 3, 13);
        shown.push_back(buffer);
    } else {
        shown.push_back(text);
    }
    return shown;
}

float widestOf(const stage::ValueMap& strings, const std::string& key, float fontSize)
{
    float widest = 0;
    for (const std::string& text : shownTexts(strings, key)) {
        widest = std::max(widest, widthOf(text, fontSize));
    }
    return widest;
}

// The scale a fitted label ends up at.
float fittedScale(const Place& place, float width, float height)
{
    return std::min({place.scale, 0.9f * place.width / width, 0.9f * place.height / height});
}

} // namespace

TEST(TextFit, EveryTextFitsItsPlaceInEveryLanguage)
{
    stage::ValueMap english = stage::PropertyList::readDictionary((assetDir() / "en.plist").string());
    ASSERT_FALSE(english.empty());
    for (const char* language : kLanguageCodes) {
        const std::string file = std::string(language) + ".plist";
        stage::ValueMap strings = stage::PropertyList::readDictionary((assetDir() / file).string());
        ASSERT_FALSE(strings.empty()) << language;
        for (const Place& place : places()) {
            stage::TextStyle style;
            style.fontSize = place.fontSize;
            const float lineHeight = stage::TextRasterizer::measure("Ag", style).height;
            for (const std::string& key : place.keys) {
                ASSERT_TRUE(strings.count(key)) << language << " " << key;
                const float width = widestOf(strings, key, place.fontSize);
                if (!place.fitted) {
                    EXPECT_LE(width * place.scale, place.width)
                        << language << " " << key << ": \"" << strings.at(key).asString() << "\"";
                    continue;
                }
                // Shrunk to fit, a translation stays at least 70 % of the English text's size; one
                // that is still shown at its full size or larger reads well whatever the English.
                const float own = std::min(1.0f, fittedScale(place, width, lineHeight));
                const float reference =
                    std::min(1.0f, fittedScale(place, widestOf(english, key, place.fontSize), lineHeight));
                EXPECT_GE(own, 0.7f * reference)
                    << language << " " << key << ": \"" << strings.at(key).asString() << "\"";
            }
        }
    }
}
