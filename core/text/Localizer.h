#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

/// The texts of the interface: looks up "LOC_..." keys in the language file of the saved
/// interface language ("en.plist", "ru.plist" or "fi.plist" among the resources). A key that is
/// missing, or every key when the file is missing or unreadable, gives the key itself.
/// Main thread only.
class Localizer {
public:
    /// The instance, created (with no language loaded) on the first call.
    static Localizer* instance();
    /// Destroys the instance and its texts.
    static void release();

    /// (Re)loads the language file of the saved "lang" value. The main menu calls this before it
    /// makes any text; texts returned before stay valid only until then.
    void setup();
    /// The text of `key` in the loaded language, or the key itself. The text stays valid until
    /// the next setup() (or release()); use or copy it at once. A null key gives "".
    const char* get(const char* key);
    /// The text of `key` in the grammatical form `count` takes in the loaded language: the key
    /// with the form's suffix ("LOC_POINTS.one", ".few", ".many"; core/text/PluralRules.h), or
    /// the plain key, which holds the form of every count the file gives no form of its own.
    const char* getCounted(const char* key, long long count);
    /// The English text of `key` (or the key itself), whatever the loaded language: the size a
    /// screen draws its English text at is the size every language keeps where it fits, so that
    /// one screen has one type scale. Valid as get()'s texts are.
    const char* getReference(const char* key);
    /// The two-letter code of the saved language: "ru", "fi", else "en".
    static const char* getLanguageSettings();

    virtual ~Localizer();

private:
    Localizer() = default;

    /// The loaded dictionary; null before the first setup() and when the file could not be read.
    std::unique_ptr<std::map<std::string, std::string>> mDictionary;
    /// Texts handed out for keys the dictionary lacks, so that they outlive the caller's key.
    std::set<std::string> mMissingKeys;
    /// The English texts, read on the first getReference().
    std::unique_ptr<std::map<std::string, std::string>> mReference;
    /// The saved "lang" value whose file is loaded: the counts take its grammar.
    int mLanguage = 0;

    static Localizer* mInstance;
};
