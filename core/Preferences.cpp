/*
 * Maps one in-memory record to a key-value store and back, with a single field list,
 * visitStoredFields, driving every direction. ReadField pulls values in and mends them, WriteField
 * pushes them out, and storedFields() turns the same list into a description of keys, types,
 * bounds and defaults. A second, optional record, sChampionship, holds the championship's match
 * fields while a match apart plays, and read() and write() route those fields through it. Changes
 * to the record reach the store only through write(), while read() first fills in absent
 * achievement keys from the stored totals.
 */
#include "core/Preferences.h"

#include "core/AchievementLadders.h"
#include "core/ChampRound.h"
#include "core/CountLimits.h"
#include "core/MatchClock.h"
#include "core/SceneId.h"
#include "core/Teams.h"
#include "stage/base/Log.h"
#include "stage/io/UserDefault.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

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

/// The values a numeric field can take in a record the game itself wrote: a stored value outside
/// them is damage (or tampering) and is mended to the nearest bound when read.
struct Bounds {
    double lowest;
    double highest;
};
// Wide enough that no int falls outside it. For flags and strings it is a mere placeholder,
// because ReadField mends neither.
constexpr Bounds kAny{-1e300, 1e300};
// A double holds INT_MAX exactly, so a bound cast back to int in mended() stays in range.
constexpr Bounds kCount{0, INT_MAX};
constexpr Bounds kMatchCount{0, kMaxMatchCount};
constexpr Bounds kTeams{0, kTeamCount - 1};
constexpr Bounds kRounds{kChampRoundNone, kChampRoundBronze};
constexpr Bounds kSceneIds{0, kSceneIdAfterPeriod};
constexpr Bounds kPeriodLengths{0, 2};
constexpr Bounds kPeriods{0, 4};
constexpr Bounds kClock{0, kPeriodClock};
constexpr Bounds kLanguages{0, 3};
// The upper bound lies below the largest int64_t, about 9.2e18, so casting it back cannot
// overflow.
constexpr Bounds kTime{0, 1e18};
constexpr Bounds kShotCounts{0, kShotRecordCapacity};
constexpr Bounds kShotCodes{0, kShotCodeLimit};

/// The keys of Preferences::achievementUnlocked, by category.
constexpr const char* kAchievementKeys[] = {
    "achievementGoals100",  "achievementGoals500",   "achievementGoals1000",
    "achievementWorldCup",  "achievementShutouts1",  "achievementShutouts10",
    "achievementShutouts30", "achievementSilver",    "achievementBronze",
};
// This catches a missing or extra key but not a wrong order: a key's position is the category that
// indexes achievementUnlocked and that reachedByStoredTotals switches on.
static_assert(std::size(kAchievementKeys) == Gamecenter::kAchievementCount, "one key per achievement");

/// Calls visit(key, storeType, field, initialValue, bounds) for every stored field of `record`,
/// in declaration order; `initial` supplies the fresh-install values, which are also the
/// defaults for missing keys. The key is the field's own name, so the two cannot drift apart.
template <class Visit>
void visitStoredFields(Preferences& record, const Preferences& initial, Visit&& visit)
{
// The macro turns the field name into the key, so renaming a field also renames its key: the value
// stored under the old name is no longer found and the default is read instead.
#define BRIM_FIELD(type, name, bounds) visit(#name, StoreType::type, record.name, initial.name, bounds)
    // Numbered key families: `format` holds the %d that becomes first + index.
    auto numbered = [&](const char* format, int first, auto& fields, const auto& initialFields, Bounds bounds) {
        // The reference has to be stripped first, since std::extent_v of a reference type is 0 and
        // the loop would then visit nothing.
        constexpr int count = std::extent_v<std::remove_reference_t<decltype(fields)>>;
        for (int index = 0; index < count; ++index) {
            // The longest key, "roundRobinTeam15Score", needs 22 bytes with its terminator. The
            // buffer lives for one pass only, so a visitor that keeps the key must copy it.
            char key[40];
            std::snprintf(key, sizeof key, format, first + index);
            visit(key, StoreType::kInteger, fields[index], initialFields[index], bounds);
        }
    };
#define BRIM_NUMBERED(format, first, name, bounds) numbered(format, first, record.name, initial.name, bounds)

    BRIM_FIELD(kInteger, champRound, kRounds);
    BRIM_FIELD(kInteger, matchRound, kRounds);
    BRIM_FIELD(kBoolean, champOver, kAny);
    BRIM_FIELD(kInteger, sceneID, kSceneIds);
    BRIM_FIELD(kInteger, coins, kCount);
    BRIM_FIELD(kInteger, stick, kCount);
    BRIM_FIELD(kInteger, pads, kCount);
    BRIM_FIELD(kIntegerFlag, vibra, kAny);
    BRIM_FIELD(kIntegerFlag, sound, kAny);
    BRIM_FIELD(kIntegerFlag, music, kAny);
    BRIM_FIELD(kIntegerFlag, ctrls, kAny);
    BRIM_FIELD(kInteger, duration, kPeriodLengths);
    BRIM_FIELD(kIntegerFlag, assist, kAny);
    BRIM_FIELD(kIntegerFlag, reducedMotion, kAny);
    BRIM_FIELD(kInteger, team1, kTeams);
    BRIM_FIELD(kInteger, team2, kTeams);
    BRIM_FIELD(kInteger, team1Shots, kMatchCount);
    BRIM_FIELD(kInteger, team2Shots, kMatchCount);
    BRIM_FIELD(kInteger, team1Goals, kMatchCount);
    BRIM_FIELD(kInteger, team2Goals, kMatchCount);
    BRIM_FIELD(kInteger, team1Saves, kMatchCount);
    BRIM_FIELD(kInteger, team2Saves, kMatchCount);
    BRIM_FIELD(kInteger, team1Attempts, kMatchCount);
    BRIM_FIELD(kInteger, team2Attempts, kMatchCount);
    BRIM_FIELD(kInteger, team1ShotsOnGoal, kMatchCount);
    BRIM_FIELD(kInteger, team2ShotsOnGoal, kMatchCount);
    BRIM_FIELD(kInteger, periodNum, kPeriods);
    // Numbering starts at 1, so index 0 becomes "team1Goals1" and index 3 "team1Goals4". The
    // unnumbered "team1Goals" above is a key of its own.
    BRIM_NUMBERED("team1Goals%d", 1, team1GoalsInPeriod, kMatchCount);
    BRIM_NUMBERED("team2Goals%d", 1, team2GoalsInPeriod, kMatchCount);
    BRIM_FIELD(kInteger, shotMapCount, kShotCounts);
    BRIM_NUMBERED("shotMap%d", 0, shotMap, kShotCodes);
    BRIM_NUMBERED("roundRobinTeam%d", 0, roundRobinTeam, kTeams);
    BRIM_NUMBERED("roundRobinTeam%dScore", 0, roundRobinTeamScore, kMatchCount);
    BRIM_NUMBERED("quarterTeam%d", 0, quarterTeam, kTeams);
    BRIM_NUMBERED("quarterTeam%dScore", 0, quarterTeamScore, kMatchCount);
    BRIM_NUMBERED("semiTeam%d", 0, semiTeam, kTeams);
    BRIM_NUMBERED("semiTeam%dScore", 0, semiTeamScore, kMatchCount);
    BRIM_NUMBERED("finalTeam%d", 0, finalTeam, kTeams);
    BRIM_NUMBERED("finalTeam%dScore", 0, finalTeamScore, kMatchCount);
    BRIM_NUMBERED("bronzeTeam%d", 0, bronzeTeam, kTeams);
    BRIM_NUMBERED("bronzeTeam%dScore", 0, bronzeTeamScore, kMatchCount);
    BRIM_FIELD(kInteger, userTotalGoals, kCount);
    BRIM_FIELD(kInteger, userShutoutGames, kCount);
    BRIM_FIELD(kInteger, userTotalScoreBeginner, kCount);
    BRIM_FIELD(kInteger, championshipTeam1, kTeams);
    BRIM_FIELD(kFloat, periodTimer, kClock);
    BRIM_FIELD(kInteger, lang, kLanguages);
    BRIM_FIELD(kInteger, mainmenu, kCount);
    BRIM_FIELD(kInteger, iaphint, kCount);
    BRIM_FIELD(kString, userid, kAny);
    BRIM_FIELD(kString, username, kAny);
    BRIM_FIELD(kTimeText, cachesync, kTime);
    BRIM_FIELD(kInteger, gold, kCount);
    BRIM_FIELD(kInteger, silver, kCount);
    BRIM_FIELD(kInteger, bronze, kCount);
    BRIM_FIELD(kInteger, flagusername, kAny);
    BRIM_FIELD(kInteger, flagratemedl, kAny);
    BRIM_FIELD(kInteger, gdpr, kAny);
    BRIM_FIELD(kInteger, iapcredited, kCount);
    BRIM_FIELD(kTimeText, ratemetime, kTime);
    // The achievement keys come from the table because neither a field name nor a number pattern
    // yields them.
    for (int category = 0; category < Gamecenter::kAchievementCount; ++category) {
        visit(kAchievementKeys[category], StoreType::kBoolean, record.achievementUnlocked[category],
              initial.achievementUnlocked[category], kAny);
    }
#undef BRIM_NUMBERED
#undef BRIM_FIELD
}

/// Whether the totals `store` holds (goals, shutouts, medals) show `category` reached.
bool reachedByStoredTotals(const stage::UserDefault& store, int category)
{
    // The totals come from the store, not from the record, because read() gets here before it has
    // filled the record.
    const int goals = store.getIntegerForKey("userTotalGoals");
    const int shutouts = store.getIntegerForKey("userShutoutGames");
    switch (category) {
    case Gamecenter::kAchievementGoals100:
        return goals >= kGoalsLadder[0];
    case Gamecenter::kAchievementGoals500:
        return goals >= kGoalsLadder[1];
    case Gamecenter::kAchievementGoals1000:
        return goals >= kGoalsLadder[2];
    case Gamecenter::kAchievementShutouts1:
        return shutouts >= kShutoutsLadder[0];
    case Gamecenter::kAchievementShutouts10:
        return shutouts >= kShutoutsLadder[1];
    case Gamecenter::kAchievementShutouts30:
        return shutouts >= kShutoutsLadder[2];
    case Gamecenter::kAchievementWorldCup:
        // A single medal is enough, so these three cases need no ladder.
        return store.getIntegerForKey("gold") > 0;
    case Gamecenter::kAchievementSilver:
        return store.getIntegerForKey("silver") > 0;
    case Gamecenter::kAchievementBronze:
        return store.getIntegerForKey("bronze") > 0;
    default:
        return false;
    }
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

/// `value` moved into `bounds`, NaN to `initial`.
template <class T>
T mended(T value, const T& initial, Bounds bounds)
{
    // NaN compares false with both bounds and would slip through the tests below, so it is caught
    // first. Integer types have no NaN and skip this at compile time.
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) {
            return initial;
        }
    }
    // The comparison is made in double so that one Bounds type serves int, float and int64_t. With
    // kPeriods, a stored 7 becomes 4, -3 becomes 0, and 2 is returned unchanged.
    if (double(value) < bounds.lowest) {
        return static_cast<T>(bounds.lowest);
    }
    if (double(value) > bounds.highest) {
        return static_cast<T>(bounds.highest);
    }
    return value;
}

// Visitor that fills each field from the store, with the initial value standing in for a missing
// key. The field's C++ type picks the branch at compile time; the StoreType matters only for bool,
// which has two stored forms.
struct ReadField {
    const stage::UserDefault& store;
    /// Each value mended on the way in, as "key: stored -> mended".
    std::vector<std::string>& mendings;

    template <class T>
    void operator()(const char* key, StoreType type, T& field, const T& initial, Bounds bounds) const
    {
        if constexpr (std::is_same_v<T, int>) {
            field = store.getIntegerForKey(key, initial);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (type == StoreType::kBoolean) {
                field = store.getBoolForKey(key, initial);
            } else {
                // Any non-zero integer counts as true, and the next write() stores it as 1.
                field = store.getIntegerForKey(key, initial ? 1 : 0) != 0;
            }
        } else if constexpr (std::is_same_v<T, float>) {
            field = store.getFloatForKey(key, initial);
        } else if constexpr (std::is_same_v<T, std::string>) {
            field = store.getStringForKey(key, initial);
        } else {
            static_assert(std::is_same_v<T, int64_t>, "add a store type for this field");
            // The default travels as text as well, so a missing key passes through the same
            // parser: an initial 0 becomes "0" and parses back to 0.
            field = parseTimeText(store.getStringForKey(key, std::to_string(initial)));
        }
        // bool is arithmetic in C++ and has to be excluded by name; strings drop out because they
        // are not arithmetic.
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            const T sound = mended(field, initial, bounds);
            // NaN is never equal to itself, so it is mended too.
            if (!(sound == field)) {
                // The entry is built before the field is overwritten, so it shows both values, for
                // example "periodNum: 7 -> 4".
                mendings.push_back(std::string(key) + ": " + std::to_string(field) + " -> " + std::to_string(sound));
                field = sound;
            }
        }
    }
};

// Counterpart of ReadField: each branch must use the same stored form as the one there, or a saved
// value would not be read back. Values go out as they are, without a bounds check.
struct WriteField {
    stage::UserDefault& store;

    template <class T>
    void operator()(const char* key, StoreType type, T& field, const T&, Bounds) const
    {
        if constexpr (std::is_same_v<T, int>) {
            store.setIntegerForKey(key, field);
        } else if constexpr (std::is_same_v<T, bool>) {
            // The two stored forms of bool must stay apart here, because ReadField asks for each
            // with a different getter.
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

/// The championship's match fields while a match apart plays; empty otherwise.
std::optional<Preferences> sChampionship;

/// Copies the fields a match apart plays on (see setMatchApart) from `from` into `to`.
void copyMatchFields(const Preferences& from, Preferences& to)
{
    // This list defines what belongs to a match apart. A new field that such a match changes needs
    // a line here, or its value would stay in the record afterwards and be saved as the
    // championship's. Coins, settings, groups and the bracket are absent, so both kinds of match
    // share them.
    to.champRound = from.champRound;
    to.matchRound = from.matchRound;
    to.champOver = from.champOver;
    to.sceneID = from.sceneID;
    to.duration = from.duration;
    to.team1 = from.team1;
    to.team2 = from.team2;
    to.team1Shots = from.team1Shots;
    to.team2Shots = from.team2Shots;
    to.team1Goals = from.team1Goals;
    to.team2Goals = from.team2Goals;
    to.team1Saves = from.team1Saves;
    to.team2Saves = from.team2Saves;
    to.team1Attempts = from.team1Attempts;
    to.team2Attempts = from.team2Attempts;
    to.team1ShotsOnGoal = from.team1ShotsOnGoal;
    to.team2ShotsOnGoal = from.team2ShotsOnGoal;
    to.periodNum = from.periodNum;
    std::copy(std::begin(from.team1GoalsInPeriod), std::end(from.team1GoalsInPeriod), to.team1GoalsInPeriod);
    std::copy(std::begin(from.team2GoalsInPeriod), std::end(from.team2GoalsInPeriod), to.team2GoalsInPeriod);
    to.shotMapCount = from.shotMapCount;
    std::copy(std::begin(from.shotMap), std::end(from.shotMap), to.shotMap);
    to.userTotalGoals = from.userTotalGoals;
    to.userShutoutGames = from.userShutoutGames;
    to.userTotalScoreBeginner = from.userTotalScoreBeginner;
    to.championshipTeam1 = from.championshipTeam1;
    to.periodTimer = from.periodTimer;
    to.iaphint = from.iaphint;
    to.gold = from.gold;
    to.silver = from.silver;
    to.bronze = from.bronze;
}

} // namespace

// Built with the header's initial values, so until the first read() the record looks like a fresh
// install.
Preferences Preferences::sInstance;

Preferences* Preferences::sharedPreferences()
{
    return &sInstance;
}

void Preferences::read()
{
    // Returning before anything is assigned leaves the record in memory as it was.
    stage::UserDefault* store = availableStore();
    if (!store) {
        return;
    }
    // Built anew on each call, so while the "reducedMotion" key is missing, its default follows
    // what the system reports at that moment.
    const Preferences initial;
    // A match apart keeps playing on what it has; what the store holds is the championship's.
    std::optional<Preferences> playing;
    // The visit below overwrites all stored fields of sInstance, including those the match apart
    // is using, so they are saved first.
    if (sChampionship) {
        playing.emplace(sInstance);
    }
    std::vector<std::string> mendings;
    std::vector<std::string> missing;
    // Only absent keys are collected; an achievement stored as false stays false even if the
    // totals have since reached it.
    for (const char* key : kAchievementKeys) {
        if (!store->hasKey(key)) {
            missing.push_back(key);
        }
    }
    // This has to precede the visit. A store with gold 2 and no "achievementWorldCup" key gets
    // that key set to true here, and the visit then reads true instead of the default false.
    takeFromTheRest(*store, missing);
    visitStoredFields(sInstance, initial, ReadField{*store, mendings});
    if (playing) {
        // At this point sInstance holds the championship's stored values. They must move to
        // sChampionship before the playing ones return, or the second copy would overwrite them.
        copyMatchFields(sInstance, *sChampionship);
        copyMatchFields(*playing, sInstance);
    }
    if (!mendings.empty()) {
        // What the player had stays beside the store; the mended record is written at the next save.
        store->keepCopyAside("repaired");
        for (const std::string& mending : mendings) {
            stage::logInfo("Preferences", "a stored value is outside what the game can reach; mended %s", mending.c_str());
        }
    }
}

void Preferences::write()
{
    stage::UserDefault* store = availableStore();
    if (!store) {
        return;
    }
    const Preferences initial;
    // Working on a copy lets the championship's fields go to the store while sInstance keeps the
    // match being played.
    Preferences stored = sInstance;
    if (sChampionship) {
        copyMatchFields(*sChampionship, stored);
    }
    visitStoredFields(stored, initial, WriteField{*store});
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
    // Only this field enters the record; whatever else the reload brought in waits in the store
    // for the next read().
    sInstance.gdpr = store->getIntegerForKey("gdpr", 0);
}

void Preferences::setMatchApart(bool apart)
{
    // Repeated calls change nothing. A second setMatchApart(true) must not take a new copy, since
    // sInstance by then holds the match apart and the championship's fields would be lost.
    if (apart && !sChampionship) {
        sChampionship.emplace(sInstance);
    } else if (!apart && sChampionship) {
        // Although the whole record was set aside, only the match fields return, so coins earned
        // or settings changed in the meantime survive.
        copyMatchFields(*sChampionship, sInstance);
        sChampionship.reset();
    }
}

bool Preferences::isMatchApart()
{
    return sChampionship.has_value();
}

const std::vector<Preferences::StoredField>& Preferences::storedFields()
{
    // Built on the first call and kept for the life of the process, so the listed default of
    // reducedMotion is the one the system gave then.
    static const std::vector<StoredField> fields = [] {
        std::vector<StoredField> list;
        Preferences record;
        const Preferences initial;
        visitStoredFields(record, initial, [&list](const char* key, StoreType type, auto&, const auto& start, Bounds bounds) {
            // The starting value also covers kIntegerFlag: such a flag is listed as an integer,
            // with 1 or 0 as its initial number.
            StoredType stored = StoredType::kInteger;
            if (type == StoreType::kBoolean) {
                stored = StoredType::kBoolean;
            } else if (type == StoreType::kFloat) {
                stored = StoredType::kFloat;
            } else if (type == StoreType::kString || type == StoreType::kTimeText) {
                stored = StoredType::kText;
            }
            double number = 0;
            std::string text;
            // Each field fills either the text or the number, and the other keeps its empty value:
            // coins gives the number 30, cachesync the text "0".
            if constexpr (std::is_same_v<std::decay_t<decltype(start)>, std::string>) {
                text = start;
            } else if constexpr (std::is_same_v<std::decay_t<decltype(start)>, int64_t>) {
                text = std::to_string(start);
            } else {
                number = double(start);
            }
            // Storing the key as a std::string copies it, which the numbered families need because
            // their buffer is reused.
            list.push_back({key, stored, bounds.lowest, bounds.highest, number, std::move(text)});
        });
        return list;
    }();
    return fields;
}

void Preferences::takeFromTheRest(stage::UserDefault& store, const std::vector<std::string>& keys)
{
    // The loop runs over the known categories rather than over `keys`, so a key that is no
    // achievement is ignored. The order doesn't matter, because the totals consulted are never
    // among the keys written.
    for (int category = 0; category < Gamecenter::kAchievementCount; ++category) {
        if (std::find(keys.begin(), keys.end(), kAchievementKeys[category]) != keys.end()) {
            store.setBoolForKey(kAchievementKeys[category], reachedByStoredTotals(store, category));
        }
    }
}

// Affects this record alone: the store keeps its old values until the next write(), and fields set
// aside in sChampionship stay as they are.
void Preferences::resetToInitialValues()
{
    *this = Preferences();
}
