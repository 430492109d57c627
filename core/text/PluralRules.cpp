/*
 * Chooses the plural form of a count from its last digits and names the key suffix for that form.
 */
#include "core/text/PluralRules.h"

#include "core/text/UiLanguage.h"

PluralForm pluralForm(int language, long long count)
{
    const long long n = count < 0 ? -count : count;
    if (language != kUiLanguageRussian) {
        return n == 1 ? PluralForm::kOne : PluralForm::kOther;
    }
    const long long tens = n % 100;
    const long long units = n % 10;
    // 21 and 101 end in 1 and take this form, but 11 does not and falls through to many.
    if (units == 1 && tens != 11) {
        return PluralForm::kOne;
    }
    // 22 gives units 2 and tens 22, so few; 12 to 14 are excluded and become many.
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) {
        return PluralForm::kFew;
    }
    return PluralForm::kMany;
}

const char* pluralSuffix(PluralForm form)
{
    switch (form) {
    case PluralForm::kOne:
        return "one";
    case PluralForm::kFew:
        return "few";
    case PluralForm::kMany:
        return "many";
    case PluralForm::kOther:
        break;
    }
    return "other";
}
