/*
 * Looks up interface texts in a dictionary that setup() loads for the saved language. A lookup
 * that finds nothing hands back the key, stored in a set so that the returned pointer does not
 * depend on the caller's string. Counted texts try a key with a plural suffix before the plain
 * one, and reference texts come from a separate English dictionary that setup() leaves loaded.
 */
#include "core/text/Localizer.h"

#include "core/Preferences.h"
#include "core/text/PluralRules.h"
#include "core/text/UiLanguage.h"
#include "stage/base/Log.h"
#include "stage/io/PropertyList.h"

Localizer* Localizer::mInstance = nullptr;

Localizer* Localizer::instance()
{
    if (!mInstance) {
        mInstance = new Localizer();
    }
    return mInstance;
}

void Localizer::release()
{
    delete mInstance;
    mInstance = nullptr;
}

Localizer::~Localizer() = default;

namespace {

// The texts of one language file, or null when it has none.
std::unique_ptr<std::map<std::string, std::string>> readTexts(const std::string& file)
{
    stage::ValueMap texts = stage::PropertyList::readDictionary(file);
    if (texts.empty()) {
        stage::logInfo("Localizer", "no texts in %s; every text shows its key", file.c_str());
        return nullptr;
    }
    auto dictionary = std::make_unique<std::map<std::string, std::string>>();
    for (const auto& [key, text] : texts) {
        dictionary->emplace(key, text.asString());
    }
    return dictionary;
}

} // namespace

void Localizer::setup()
{
    // From here on, pointers given out by get() from the old dictionary or the set of missing keys
    // are dangling.
    mDictionary.reset();
    mMissingKeys.clear();
    // Kept beside the dictionary so that getCounted() uses the grammar of the loaded file even if
    // the saved preference changes before the next setup().
    mLanguage = Preferences::sharedPreferences()->lang;
    const std::string file = std::string(getLanguageSettings()) + ".plist";
    mDictionary = readTexts(file);
}

const char* Localizer::get(const char* key)
{
    if (!key) {
        return "";
    }
    if (mDictionary) {
        auto found = mDictionary->find(key);
        if (found != mDictionary->end()) {
            return found->second.c_str();
        }
    }
    // A set never moves its elements and a repeated key finds the one already there, so earlier
    // pointers stay good as more keys are added.
    return mMissingKeys.insert(key).first->c_str();
}

const char* Localizer::getCounted(const char* key, long long count)
{
    if (!key) {
        return "";
    }
    if (mDictionary) {
        const PluralForm form = pluralForm(mLanguage, count);
        // For "LOC_POINTS" and a count of 3, Russian looks up "LOC_POINTS.few" and English
        // "LOC_POINTS.other".
        auto found = mDictionary->find(std::string(key) + "." + pluralSuffix(form));
        if (found != mDictionary->end()) {
            return found->second.c_str();
        }
    }
    return get(key);
}

const char* Localizer::getReference(const char* key)
{
    if (!key) {
        return "";
    }
    if (!mReference) {
        mReference = readTexts(std::string(getLanguageCode(kUiLanguageEnglish)) + ".plist");
        if (!mReference) {
            // Read once: without the file every reference is its key.
            mReference = std::make_unique<std::map<std::string, std::string>>();
        }
    }
    auto found = mReference->find(key);
    return found != mReference->end() ? found->second.c_str() : mMissingKeys.insert(key).first->c_str();
}

const char* Localizer::getLanguageSettings()
{
    return getLanguageCode(Preferences::sharedPreferences()->lang);
}
