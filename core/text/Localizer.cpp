#include "core/text/Localizer.h"

#include "core/Preferences.h"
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

void Localizer::setup()
{
    mDictionary.reset();
    mMissingKeys.clear();
    const std::string file = std::string(getLanguageSettings()) + ".plist";
    stage::ValueMap texts = stage::PropertyList::readDictionary(file);
    if (texts.empty()) {
        stage::logInfo("Localizer", "no texts in %s; every text shows its key", file.c_str());
        return;
    }
    mDictionary = std::make_unique<std::map<std::string, std::string>>();
    for (const auto& [key, text] : texts) {
        mDictionary->emplace(key, text.asString());
    }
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
    return mMissingKeys.insert(key).first->c_str();
}

const char* Localizer::getLanguageSettings()
{
    return getLanguageCode(Preferences::sharedPreferences()->lang);
}
