/*
 * Covers the text lookup from the saved language down to single words: which file is loaded, what
 * a missing key or broken file shows, and which plural form a count takes. Most tests run on three
 * small language files written to a temporary folder, with gaps left in them on purpose. Others
 * point the resource folder at the shipped files to check their content. Switching the language
 * through useLanguage() comes before a lookup, because texts and plural rule both follow the
 * loaded file.
 */
#include "core/text/Localizer.h"

#include "core/Preferences.h"
#include "core/text/LocalizedNames.h"
#include "core/text/PluralRules.h"
#include "core/text/UiLanguage.h"
#include "stage/io/FileUtils.h"
#include "stage/io/PropertyList.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every key the game looks up; each language file must define them all.
const char* const kKeys[] = {
    "LOC_AFTERMATCH_TEAM_GOES_BRONZE", "LOC_AFTERMATCH_TEAM_GOES_FINAL", "LOC_AFTERMATCH_TEAM_GOES_SEMIFINAL",
    "LOC_AFTERMATCH_TEAM_LOST", "LOC_AFTERMATCH_TEAM_WINS_BRONZE", "LOC_AFTERMATCH_TEAM_WINS_GOLD",
    "LOC_AFTERMATCH_TEAM_WINS_SILVER", "LOC_ATTACK_NOW", "LOC_BELARUS", "LOC_BRONZE", "LOC_BRONZE_SMALL",
    "LOC_CANADA", "LOC_CAN_REPLAY_TEXT", "LOC_CZECH_REPUBLIC", "LOC_DEFEND_NOW", "LOC_DENMARK",
    "LOC_ERROR_LOADING_VIDEO_AD", "LOC_FINAL", "LOC_FINLAND", "LOC_FRANCE", "LOC_GERMANY", "LOC_GOLD",
    "LOC_GOLD_SMALL", "LOC_HINT_BUY_STICK_AND_WIN", "LOC_HINT_BUY_STICK_MEDAL_GAME",
    "LOC_HINT_NOT_ENOUGH_COINS_PADS", "LOC_HINT_NOT_ENOUGH_COINS_STICK", "LOC_HOWTO_TO_1", "LOC_HOWTO_TO_2",
    "LOC_HOWTO_TO_3", "LOC_IAP_AMOUNT_COINS", "LOC_IAP_AMOUNT_PADS", "LOC_IAP_AMOUNT_STICK",
    "LOC_IAP_AMOUNT_VIDEOAD", "LOC_IAP_BUTTON_VIDEOAD", "LOC_IAP_LOADING", "LOC_IAP_TITLE_COINS",
    "LOC_IAP_TITLE_FREE_COINS", "LOC_IAP_TITLE_PADS", "LOC_IAP_TITLE_STICK", "LOC_KAZAKHSTAN", "LOC_LATVIA",
    "LOC_LEADER_DATA", "LOC_LEADER_INFO", "LOC_LEADER_MEDALS", "LOC_LEADER_SCORES", "LOC_LOLGIN_ERROR",
    "LOC_MAIN_MENU_ABOUT", "LOC_MAIN_MENU_CONTINUE", "LOC_MAIN_MENU_HOWTO", "LOC_MAIN_MENU_SETTINGS",
    "LOC_MAIN_MENU_TOURNAMENT", "LOC_MAIN_TEXT_ABOUT", "LOC_MEDAL", "LOC_MEDALS_GAINED_SINCE_1920",
    "LOC_NORWAY", "LOC_ONLY_8_BEST_TEAMS", "LOC_POINTS", "LOC_QUALIFICATION", "LOC_QUALIFICATION_GROUP_A",
    "LOC_QUALIFICATION_GROUP_B", "LOC_QUARTERFINAL", "LOC_RATEME_HEADER", "LOC_RATEME_NEVER",
    "LOC_RATEME_NOTNOW", "LOC_RATEME_OK", "LOC_RATEME_TEXT", "LOC_REPLAY_DIALOG_OK", "LOC_REPLAY_DIALOG_TEXT",
    "LOC_RIDU_RANKING", "LOC_RUSSIA", "LOC_SCOREBOARD_PERIOD_1ST", "LOC_SCOREBOARD_PERIOD_2ND",
    "LOC_SCOREBOARD_PERIOD_3RD", "LOC_SCOREBOARD_PERIOD_4TH", "LOC_SEMIFINAL", "LOC_SETTINGS_ASSIST", "LOC_SETTINGS_CHOOSE_LANG",
    "LOC_SETTINGS_ENG", "LOC_SETTINGS_FIN", "LOC_SETTINGS_PERIOD_0", "LOC_SETTINGS_PERIOD_1",
    "LOC_SETTINGS_PERIOD_2", "LOC_SETTINGS_REDUCED_MOTION", "LOC_SETTINGS_RUS", "LOC_SETTINGS_SOUDNS", "LOC_SETTINGS_VIBRA", "LOC_SILVER",
    "LOC_SILVER_SMALL", "LOC_SLOVAKIA", "LOC_STATISTICS", "LOC_STATS_CONTROLS", "LOC_STATS_GOALS",
    "LOC_STATS_SAVES", "LOC_STATS_SAVES_PERCENTAGE", "LOC_STATS_SHOTS", "LOC_STATS_SHOTS_ON_GOAL",
    "LOC_STATS_SOUNDS", "LOC_STORE_NOT_AVAILABLE", "LOC_SWEDEN", "LOC_SWITZERLAND",
    "LOC_TEAM_CONTINUE_PLAYOFF", "LOC_TEAM_HAS_LOST", "LOC_UKRAINE", "LOC_UNITED_STATES", "LOC_USERNAME_EDIT",
    "LOC_USERNAME_MAX", "LOC_USERNAME_OK", "LOC_USERNAME_SETUP", "LOC_USERNAME_UNDONE", "LOC_TABLE_TOTAL", "LOC_LEADER_EMPTY", "LOC_LEADER_RETRY", "LOC_LEADER_DAYS",
    "LOC_LEADER_HOURS", "LOC_LEADER_MINUTES", "LOC_QUIT_HEADER", "LOC_QUIT_OK", "LOC_QUIT_STAY",
};

// Builds a property list of string entries. Keys and texts go in unescaped, so they must not
// contain characters such as & or <.
std::string plist(const std::vector<std::pair<std::string, std::string>>& texts)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, text] : texts) {
        xml += "  <key>" + key + "</key>\n  <string>" + text + "</string>\n";
    }
    return xml + "</dict>\n</plist>\n";
}

class LocalizerTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Has to follow the base set-up, and precede the first lookup, so that the localizer reads
        // the small files below.
        files()->setResourceDirectory(mResources.path());
        write("en.plist", plist({{"LOC_MEDAL", "Medal"}, {"LOC_SETTINGS_ENG", "English"},
                                 {"LOC_SETTINGS_FIN", "Finnish"}, {"LOC_SETTINGS_RUS", "Russian"}}));
        // Lacks the name of Russian, which gives the tests a key that is missing from a file that
        // loads well.
        write("fi.plist", plist({{"LOC_MEDAL", "Mitali"}, {"LOC_SETTINGS_ENG", "Englanti"},
                                 {"LOC_SETTINGS_FIN", "Suomi"}}));
        write("ru.plist", plist({{"LOC_MEDAL", "\xD0\x9C\xD0\xB5\xD0\xB4\xD0\xB0\xD0\xBB\xD1\x8C"}}));
        // Drops what the set-up logged, so a test sees the lines it caused itself.
        mLog.clear();
    }

    static stage::FileUtils* files() { return stage::FileUtils::getInstance(); }
    void write(const char* name, const std::string& text)
    {
        // The name is appended without a slash, so the folder's path has to end in one. A failure
        // here leaves this helper but not the test that called it.
        ASSERT_TRUE(files()->writeStringToFile(text, mResources.path() + name));
    }
    static std::string textIn(int language, const char* key)
    {
        // Switches the language for good, not just for this lookup; some tests call the helper for
        // that effect alone.
        useLanguage(language);
        return Localizer::instance()->get(key);
    }

    stage::test::TempDir mResources;

    stage::test::LogLines mLog;
};

} // namespace

TEST_F(LocalizerTest, TextsOfTheSavedLanguage)
{
    struct Case {
        int language;
        const char* code;
        const char* medal;
    };
    const Case cases[] = {
        {0, "en", "Medal"}, {1, "en", "Medal"}, {2, "ru", "\xD0\x9C\xD0\xB5\xD0\xB4\xD0\xB0\xD0\xBB\xD1\x8C"},
        {3, "fi", "Mitali"}, {7, "en", "Medal"}, {-2, "en", "Medal"},
    };
    // 1, 2 and 3 choose English, Russian and Finnish. 0 is unset, and 7 and -2 are out of range;
    // these three fall back to English in both the text and the code.
    for (const Case& c : cases) {
        EXPECT_EQ(textIn(c.language, "LOC_MEDAL"), c.medal) << "lang " << c.language;
        EXPECT_STREQ(Localizer::getLanguageSettings(), c.code) << "lang " << c.language;
    }
}

TEST_F(LocalizerTest, MissingTextsShowTheirKey)
{
    // Before the first setup nothing is loaded.
    EXPECT_STREQ(Localizer::instance()->get("LOC_MEDAL"), "LOC_MEDAL");
    // The Finnish file is loaded but has no such entry, and the lookup does not turn to the
    // English file for it.
    EXPECT_EQ(textIn(3, "LOC_SETTINGS_RUS"), "LOC_SETTINGS_RUS");
    // An empty and a null key both give an empty text, never a null pointer.
    EXPECT_STREQ(Localizer::instance()->get(""), "");
    EXPECT_STREQ(Localizer::instance()->get(nullptr), "");

    // The text of a missing key outlives the caller's own copy of the key.
    std::string key = "LOC_NOT_THERE";
    const char* text = Localizer::instance()->get(key.c_str());
    // The new text has 11 characters and the old one 13, so it fits the same buffer: a result
    // pointing into the caller's string would now read differently.
    key.assign("overwritten");
    EXPECT_STREQ(text, "LOC_NOT_THERE");
    // Missing keys are not logged, in contrast to a file without texts.
    EXPECT_EQ(mLog.text(), "");
}

TEST_F(LocalizerTest, UnreadableFilesShowEveryKey)
{
    // Breaks off before the closing tags. The key is already there, so the next check shows that
    // nothing is taken from a half-read file.
    write("fi.plist", "<plist><dict><key>LOC_MEDAL</key>");
    EXPECT_EQ(textIn(3, "LOC_MEDAL"), "LOC_MEDAL");
    // The second way to have no texts: the file is gone altogether.
    files()->removeFile(mResources.path() + "ru.plist");
    EXPECT_EQ(textIn(2, "LOC_MEDAL"), "LOC_MEDAL");
    // Searched for within the log, since the broken Finnish file and the file reader may have
    // logged lines of their own.
    EXPECT_NE(mLog.text().find("Localizer: no texts in ru.plist"), std::string::npos) << mLog.text();
    // The next good file is read again.
    EXPECT_EQ(textIn(1, "LOC_MEDAL"), "Medal");
}

TEST_F(LocalizerTest, LanguageIconsAndNames)
{
    struct Case {
        EUiLanguage language;
        const char* icon;
        const char* englishName;
        const char* finnishName;
    };
    // The Finnish column holds a bare key for Russian because the test's Finnish file has no name
    // for it. Unset and 7 share the English row's values.
    const Case cases[] = {
        {kUiLanguageUnset, "language_english.png", "English", "Englanti"},
        {kUiLanguageEnglish, "language_english.png", "English", "Englanti"},
        {kUiLanguageRussian, "language_russian.png", "Russian", "LOC_SETTINGS_RUS"},
        {kUiLanguageFinnish, "language_finnish.png", "Finnish", "Suomi"},
        {static_cast<EUiLanguage>(7), "language_english.png", "English", "Englanti"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(getLanguageIcon(c.language), c.icon);
        // Called for the language switch; the returned text is not used.
        textIn(kUiLanguageEnglish, "");
        EXPECT_STREQ(getLanguageText(c.language), c.englishName);
        textIn(kUiLanguageFinnish, "");
        EXPECT_STREQ(getLanguageText(c.language), c.finnishName);
    }
}

TEST_F(LocalizerTest, EveryLanguageFileHoldsEveryKey)
{
    for (const char* code : {"en", "ru", "fi"}) {
        const std::string path = std::string(BRIMFROST_SOURCE_DIR) + "/assets/lang/" + code + ".plist";
        // Reads the file directly, since the localizer would hide a gap by returning the key as
        // the text.
        const stage::ValueMap texts = stage::PropertyList::readDictionary(path);
        for (const char* key : kKeys) {
            auto found = texts.find(key);
            // Ends the test at the first missing key, because the next line reads through the
            // iterator. An empty text is merely reported and the loop goes on.
            ASSERT_NE(found, texts.end()) << key << " is missing from " << code << ".plist";
            EXPECT_FALSE(found->second.asString().empty()) << key << " is empty in " << code << ".plist";
        }
    }
}

TEST_F(LocalizerTest, CountsTakeTheFormOfTheirLanguage)
{
    // Picked to tell the rules apart: 1, 21 and 11 end in the same digit, yet Russian takes one
    // for the first two and many for 11. 2 and 22 take few, 0, 5 and 25 many. English and Finnish
    // treat just 1 as one.
    const long long counts[] = {0, 1, 2, 5, 11, 21, 22, 25};
    struct Case {
        int language;
        const char* forms[8];
    };
    const Case cases[] = {
        {kUiLanguageEnglish, {"other", "one", "other", "other", "other", "other", "other", "other"}},
        {kUiLanguageFinnish, {"other", "one", "other", "other", "other", "other", "other", "other"}},
        {kUiLanguageRussian, {"many", "one", "few", "many", "many", "one", "few", "many"}},
        {kUiLanguageUnset, {"other", "one", "other", "other", "other", "other", "other", "other"}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 8; ++i) {
            // Column i of a row belongs to counts[i], so the two arrays have to keep the same
            // length and order.
            EXPECT_STREQ(pluralSuffix(pluralForm(c.language, counts[i])), c.forms[i])
                << "lang " << c.language << ", count " << counts[i];
            // The sign must not matter: -21 in Russian is one, just as 21 is.
            EXPECT_STREQ(pluralSuffix(pluralForm(c.language, -counts[i])), c.forms[i])
                << "lang " << c.language << ", count " << -counts[i];
        }
    }
    // The teens of every hundred are many in Russian, whatever their last digit.
    for (long long n : {111, 112, 114, 1011, 1012}) {
        // The last two digits decide before the last one does: 111 and 1011 end in 11 and 112 and
        // 1012 in 12, so they are many, although 1 and 2 alone would give one and few.
        EXPECT_EQ(pluralForm(kUiLanguageRussian, n), PluralForm::kMany) << n;
    }
    // Outside the teens the last digit counts again: 101 ends in 01 and is one, 1003 ends in 03
    // and is few.
    EXPECT_EQ(pluralForm(kUiLanguageRussian, 101), PluralForm::kOne);
    EXPECT_EQ(pluralForm(kUiLanguageRussian, 1003), PluralForm::kFew);
}

TEST_F(LocalizerTest, CountedTextsOfTheShippedFiles)
{
    // The words the game puts beside a count, in each language, for the counts of the rule.
    files()->setResourceDirectory(std::string(BRIMFROST_SOURCE_DIR) + "/assets/lang/");
    // The same counts as in the test of the rule, so a failure here alone points to the texts in
    // the files. The columns of the table follow this order.
    const int counts[] = {0, 1, 2, 5, 11, 21, 22, 25};
    struct Case {
        int language;
        const char* key;
        const char* texts[8];
    };
    // Texts with %d are compared with the mark still in them: getCounted() picks the form but does
    // not put the number in.
    const Case cases[] = {
        {kUiLanguageEnglish, "LOC_POINTS", {"points", "point", "points", "points", "points", "points", "points", "points"}},
        {kUiLanguageFinnish, "LOC_POINTS",
         {"pistettä", "piste", "pistettä", "pistettä", "pistettä", "pistettä", "pistettä", "pistettä"}},
        {kUiLanguageRussian, "LOC_POINTS", {"очков", "очко", "очка", "очков", "очков", "очко", "очка", "очков"}},
        {kUiLanguageEnglish, "LOC_IAP_AMOUNT_COINS",
         {"%d coins", "%d coin", "%d coins", "%d coins", "%d coins", "%d coins", "%d coins", "%d coins"}},
        {kUiLanguageFinnish, "LOC_IAP_AMOUNT_COINS",
         {"%d kolikkoa", "%d kolikko", "%d kolikkoa", "%d kolikkoa", "%d kolikkoa", "%d kolikkoa", "%d kolikkoa",
          "%d kolikkoa"}},
        {kUiLanguageRussian, "LOC_IAP_AMOUNT_COINS",
         {"%d монет", "%d монета", "%d монеты", "%d монет", "%d монет", "%d монета", "%d монеты", "%d монет"}},
        {kUiLanguageRussian, "LOC_IAP_AMOUNT_STICK",
         {"%d бросков профи-клюшкой", "%d бросок профи-клюшкой", "%d броска профи-клюшкой", "%d бросков профи-клюшкой",
          "%d бросков профи-клюшкой", "%d бросок профи-клюшкой", "%d броска профи-клюшкой",
          "%d бросков профи-клюшкой"}},
    };
    for (const Case& c : cases) {
        // Loads the file of the row and, with it, the plural rule that getCounted() applies.
        useLanguage(c.language);
        for (int i = 0; i < 8; ++i) {
            EXPECT_STREQ(Localizer::instance()->getCounted(c.key, counts[i]), c.texts[i])
                << c.key << " in lang " << c.language << ", count " << counts[i];
        }
    }
}

TEST_F(LocalizerTest, ACountWithoutItsFormTakesThePlainText)
{
    // Holds a plain text and the form for one, but neither few nor many. The plain text says
    // "many" so that the checks can tell which entry was used.
    write("ru.plist", plist({{"LOC_POINTS", "many"}, {"LOC_POINTS.one", "one"}}));
    useLanguage(kUiLanguageRussian);
    // 21 is one in Russian, so the lookup finds the entry with the .one suffix.
    EXPECT_STREQ(Localizer::instance()->getCounted("LOC_POINTS", 21), "one");
    // 22 is few, for which the file has no entry, so the plain text steps in.
    EXPECT_STREQ(Localizer::instance()->getCounted("LOC_POINTS", 22), "many");
    // With neither a form nor a plain text the bare key comes back, without a suffix; a null key
    // gives an empty text, as in get().
    EXPECT_STREQ(Localizer::instance()->getCounted("LOC_GONE", 1), "LOC_GONE");
    EXPECT_STREQ(Localizer::instance()->getCounted(nullptr, 1), "");
    // The forms follow the language whose file is loaded, not a choice not yet applied.
    prefs().lang = kUiLanguageEnglish;
    // By the English rule 21 would not be one and the plain "many" would come back. Getting "one"
    // shows that the saved choice has no effect on plurals until the texts are loaded again.
    EXPECT_STREQ(Localizer::instance()->getCounted("LOC_POINTS", 21), "one");
}
