#include "core/Preferences.h"

#include "stage/base/Log.h"
#include "stage/io/UserDefault.h"

#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace {

/// How a field is kept in the store, which offers 32-bit integers, booleans, floats and strings.
enum class StoreType {
    kInteger,
    kIntegerFlag, ///< a bool kept as the integer 1 or 0
    kBoolean,
    kFloat,
    kString,
    kTimeText, ///< a 64-bit time kept as its decimal text
};

/// Calls visit(key, storeType, field, initialValue) for every stored field of `record`, in
/// declaration order; `initial` supplies the fresh-install values, which are also the defaults
/// for missing keys. The key is the field's own name, so the two cannot drift apart.
template <class Visit>
void visitStoredFields(Preferences& record, const Preferences& initial, Visit&& visit)
{
#define BRIM_FIELD(type, name) visit(#name, StoreType::type, record.name, initial.name)
    // Numbered key families: `format` holds the %d that becomes first + index.
    auto numbered = [&](const char* format, int first, auto& fields, const auto& initialFields) {
        constexpr int count = std::extent_v<std::remove_reference_t<decltype(fields)>>;
        for (int index = 0; index < count; ++index) {
            char key[40];
            std::snprintf(key, sizeof key, format, first + index);
            visit(key, StoreType::kInteger, fields[index], initialFields[index]);
        }
    };
#define BRIM_NUMBERED(format, first, name) numbered(format, first, record.name, initial.name)

    BRIM_FIELD(kInteger, champRound);
    BRIM_FIELD(kInteger, matchRound);
    BRIM_FIELD(kBoolean, champOver);
    BRIM_FIELD(kInteger, sceneID);
    BRIM_FIELD(kInteger, coins);
    BRIM_FIELD(kInteger, stick);
    BRIM_FIELD(kInteger, pads);
    BRIM_FIELD(kIntegerFlag, vibra);
    BRIM_FIELD(kIntegerFlag, sound);
    BRIM_FIELD(kIntegerFlag, music);
    BRIM_FIELD(kIntegerFlag, ctrls);
    BRIM_FIELD(kInteger, duration);
    BRIM_FIELD(kIntegerFlag, assist);
    BRIM_FIELD(kIntegerFlag, reducedMotion);
    BRIM_FIELD(kInteger, team1);
    BRIM_FIELD(kInteger, team2);
    BRIM_FIELD(kInteger, team1Shots);
    BRIM_FIELD(kInteger, team2Shots);
    BRIM_FIELD(kInteger, team1Goals);
    BRIM_FIELD(kInteger, team2Goals);
    BRIM_FIELD(kInteger, team1Saves);
    BRIM_FIELD(kInteger, team2Saves);
    BRIM_FIELD(kInteger, team1Attempts);
    BRIM_FIELD(kInteger, team2Attempts);
    BRIM_FIELD(kInteger, team1ShotsOnGoal);
    BRIM_FIELD(kInteger, team2ShotsOnGoal);
    BRIM_FIELD(kInteger, periodNum);
    BRIM_NUMBERED("team1Goals%d", 1, team1GoalsInPeriod);
    BRIM_NUMBERED("team2Goals%d", 1, team2GoalsInPeriod);
    BRIM_NUMBERED("roundRobinTeam%d", 0, roundRobinTeam);
    BRIM_NUMBERED("roundRobinTeam%dScore", 0, roundRobinTeamScore);
    BRIM_NUMBERED("quarterTeam%d", 0, quarterTeam);
    BRIM_NUMBERED("quarterTeam%dScore", 0, quarterTeamScore);
    BRIM_NUMBERED("semiTeam%d", 0, semiTeam);
    BRIM_NUMBERED("semiTeam%dScore", 0, semiTeamScore);
    BRIM_NUMBERED("finalTeam%d", 0, finalTeam);
    BRIM_NUMBERED("finalTeam%dScore", 0, finalTeamScore);
    BRIM_NUMBERED("bronzeTeam%d", 0, bronzeTeam);
    BRIM_NUMBERED("bronzeTeam%dScore", 0, bronzeTeamScore);
    BRIM_FIELD(kInteger, userTotalGoals);
    BRIM_FIELD(kInteger, userShutoutGames);
    BRIM_FIELD(kInteger, userTotalScoreBeginner);
    BRIM_FIELD(kInteger, championshipTeam1);
    BRIM_FIELD(kFloat, periodTimer);
    BRIM_FIELD(kInteger, lang);
    BRIM_FIELD(kInteger, mainmenu);
    BRIM_FIELD(kInteger, iaphint);
    BRIM_FIELD(kString, userid);
    BRIM_FIELD(kString, username);
    BRIM_FIELD(kTimeText, cachesync);
    BRIM_FIELD(kInteger, gold);
    BRIM_FIELD(kInteger, silver);
    BRIM_FIELD(kInteger, bronze);
    BRIM_FIELD(kInteger, flagusername);
    BRIM_FIELD(kInteger, flagratemedl);
    BRIM_FIELD(kInteger, gdpr);
    BRIM_FIELD(kInteger, iapcredited);
    BRIM_FIELD(kTimeText, ratemetime);
#undef BRIM_NUMBERED
#undef BRIM_FIELD
}

/// The store, or null when no database could be opened.
stage::UserDefault* availableStore()
{
    stage::UserDefault* store = stage::UserDefault::getInstance();
    if (!store || !store->isAvailable()) {
        stage::logInfo("Preferences", "the settings store is unavailable; the saved state is untouched");
        return nullptr;
    }
    return store;
}

/// Reads a stored time stamp the way strtol reads base-10 text: leading blanks and a sign are
/// taken, the number ends at the first non-digit, and no digits give 0.
int64_t parseTimeText(const std::string& text)
{
    return static_cast<int64_t>(std::strtoll(text.c_str(), nullptr, 10));
}

struct ReadField {
    const stage::UserDefault& store;

    template <class T>
    void operator()(const char* key, StoreType type, T& field, const T& initial) const
    {
        if constexpr (std::is_same_v<T, int>) {
            field = store.getIntegerForKey(key, initial);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (type == StoreType::kBoolean) {
                field = store.getBoolForKey(key, initial);
            } else {
                field = store.getIntegerForKey(key, initial ? 1 : 0) != 0;
            }
        } else if constexpr (std::is_same_v<T, float>) {
            field = store.getFloatForKey(key, initial);
        } else if constexpr (std::is_same_v<T, std::string>) {
            field = store.getStringForKey(key, initial);
        } else {
            static_assert(std::is_same_v<T, int64_t>, "add a store type for this field");
            field = parseTimeText(store.getStringForKey(key, std::to_string(initial)));
        }
    }
};

struct WriteField {
    stage::UserDefault& store;

    template <class T>
    void operator()(const char* key, StoreType type, T& field, const T&) const
    {
        if constexpr (std::is_same_v<T, int>) {
            store.setIntegerForKey(key, field);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (type == StoreType::kBoolean) {
                store.setBoolForKey(key, field);
            } else {
                store.setIntegerForKey(key, field ? 1 : 0);
            }
        } else if constexpr (std::is_same_v<T, float>) {
            store.setFloatForKey(key, field);
        } else if constexpr (std::is_same_v<T, std::string>) {
            store.setStringForKey(key, field);
        } else {
            static_assert(std::is_same_v<T, int64_t>, "add a store type for this field");
            store.setStringForKey(key, std::to_string(field));
        }
    }
};

} // namespace

Preferences Preferences::sInstance;

Preferences* Preferences::sharedPreferences()
{
    return &sInstance;
}

void Preferences::read()
{
    stage::UserDefault* store = availableStore();
    if (!store) {
        return;
    }
    const Preferences initial;
    visitStoredFields(sInstance, initial, ReadField{*store});
}

void Preferences::write()
{
    stage::UserDefault* store = availableStore();
    if (!store) {
        return;
    }
    const Preferences initial;
    visitStoredFields(sInstance, initial, WriteField{*store});
    if (!store->flush()) {
        stage::logInfo("Preferences", "the saved state could not be written; it stays in memory");
    }
}

void Preferences::refresh()
{
    stage::UserDefault* store = availableStore();
    if (!store) {
        return;
    }
    // The host's consent dialog writes the store behind our back.
    store->reload();
    sInstance.gdpr = store->getIntegerForKey("gdpr", 0);
}

void Preferences::resetToInitialValues()
{
    *this = Preferences();
}
