#include "core/text/LocalizedNames.h"

#include "core/Teams.h"
#include "core/text/Localizer.h"

const char* getTeamNameLong(int team)
{
    const char* key = getTeamNameKey(team);
    return key ? Localizer::instance()->get(key) : "XYZ";
}

const char* getLanguageText(EUiLanguage language)
{
    return Localizer::instance()->get(getLanguageNameKey(language));
}
