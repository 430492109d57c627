#pragma once

/// The interface language, saved in "lang". 0 (a fresh install) and every value other than 2 and
/// 3 behave as English.
enum EUiLanguage : int {
    kUiLanguageUnset = 0,
    kUiLanguageEnglish = 1,
    kUiLanguageRussian = 2,
    kUiLanguageFinnish = 3,
};

/// The two-letter code of the language ("en", "ru", "fi"); its file is the code + ".plist".
const char* getLanguageCode(int language);
/// The flag frame of the language in the "languages.plist" atlas.
const char* getLanguageIcon(EUiLanguage language);
/// The localisation key of the language's name (core/text/LocalizedNames.h gives its text).
const char* getLanguageNameKey(EUiLanguage language);
