#pragma once

/// The grammatical number a count takes in one of the interface languages. English and Finnish
/// tell one (1) from other (0, 2, 5, 11, 21...); Russian tells one (1, 21, 101...), few (2–4,
/// 22–24...) and many (0, 5–20, 11–14, 25...).
enum class PluralForm {
    kOne,
    kFew,
    kMany,
    kOther,
};

/// The form `count` takes in `language` (the saved "lang" value; every value but Russian's
/// counts as English). A negative count takes the form of its size.
PluralForm pluralForm(int language, long long count);
/// The suffix of a language file's key for the form ("one", "few", "many", "other"): the text
/// of "LOC_POINTS" for one point is "LOC_POINTS.one".
const char* pluralSuffix(PluralForm form);
