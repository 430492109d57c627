/*
 * Maps a language number to a fixed record of its file code, icon and name key; the getters each
 * read one field of the record that languageInfo() picks.
 */
#include "core/text/UiLanguage.h"

namespace {

struct LanguageInfo {
    const char* code;
    const char* icon;
    const char* nameKey;
};

const LanguageInfo kEnglish = {"en", "language_english.png", "LOC_SETTINGS_ENG"};
const LanguageInfo kRussian = {"ru", "language_russian.png", "LOC_SETTINGS_RUS"};
const LanguageInfo kFinnish = {"fi", "language_finnish.png", "LOC_SETTINGS_FIN"};

// Only 2 and 3 name another language: unset, English and anything unknown read as English.
const LanguageInfo& languageInfo(int language)
{
    if (language == kUiLanguageRussian) {
        return kRussian;
    }
    if (language == kUiLanguageFinnish) {
        return kFinnish;
    }
    // The fallback makes the lookup total: 0 or 7 gives the English record, so the getters need no
    // check of their own.
    return kEnglish;
}

} // namespace

const char* getLanguageCode(int language)
{
    return languageInfo(language).code;
}

const char* getLanguageIcon(EUiLanguage language)
{
    return languageInfo(language).icon;
}

const char* getLanguageNameKey(EUiLanguage language)
{
    return languageInfo(language).nameKey;
}
