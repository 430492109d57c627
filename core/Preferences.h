#pragma once

#include "core/ShotRecord.h"
#include "online/Gamecenter.h"
#include "stage/base/SystemPreferences.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stage {
class UserDefault;
}

/// The one in-memory record of everything that outlives a scene: settings, coins and equipment,
/// the running championship (round, groups, bracket, current match and its statistics), medal
/// and score totals, the leaderboard identity and a few one-shot flags.
///
/// Every part of the game reads and changes the fields directly. Each field is named after its
/// key in the engine's user-default store; a family of numbered keys is an array whose index is
/// the number ("roundRobinTeam3" is roundRobinTeam[3], "roundRobinTeam3Score" is
/// roundRobinTeamScore[3]); the per-period goals "team1Goals1" … "team1Goals4" are
/// team1GoalsInPeriod[0] … [3]. The record is copied from the store by read() and to it by
/// write() only at the moments the game chooses (launch, background, foreground, and right after
/// economy changes and leaderboard results). Main thread only.
class Preferences {
public:
    /// The one record, created with the process.
    static Preferences* sharedPreferences();

    /// Replaces every persisted field by the stored value, or by its default when the key is
    /// missing. A value outside what the game can produce is mended to the nearest one it can
    /// (the file as it was is kept aside). Does nothing when the store is unavailable.
    static void read();
    /// Copies every persisted field into the store and flushes it in one transaction, so the
    /// file holds either the whole earlier or the whole new state. Does nothing when the store
    /// is unavailable.
    static void write();
    /// Re-reads only "gdpr" (the host changes it through its consent dialog).
    static void refresh();

    /// A match apart from the championship (the day's challenge) plays on the record's match
    /// fields, so the championship's own are set aside first: its round, scene and continue
    /// state, the teams, the statistics and the clock, the period length and the totals a
    /// processed match adds to. While it lasts, write() stores the set-aside fields in place of
    /// the playing ones and read() refreshes the set-aside ones, leaving the match as it is:
    /// no write, read or kill can carry the match apart into the championship. Ending it puts
    /// the championship's fields back; the rest of the record (coins, settings, the
    /// leaderboard identity) is never set aside and goes on changing as always.
    static void setMatchApart(bool apart);
    static bool isMatchApart();

    /// How a stored field is kept in the store, and the values the game can give it.
    enum class StoredType { kInteger, kBoolean, kFloat, kText };
    struct StoredField {
        std::string key;
        StoredType type;
        double lowest;
        double highest;
        /// A fresh install's value: a number (booleans 0 or 1), or the text of a text field.
        double initialNumber;
        std::string initialText;
    };
    /// Every field the store keeps, in the record's order (the key families one key per member).
    static const std::vector<StoredField>& storedFields();

    /// A record stored by an earlier version of the game may lack the unlocked achievements, kept
    /// only since later: read() and the saved file's import give them the value the rest of the
    /// record implies. Sets each of `keys` that is such a key in `store` (written with its next
    /// flush): an achievement is unlocked when the stored totals have reached it, as it was
    /// reported back then.
    static void takeFromTheRest(stage::UserDefault& store, const std::vector<std::string>& keys);

    /// Puts every field, `country` too, back to the values of a fresh install.
    void resetToInitialValues();

    /// Field-by-field equality, for comparing whole records.
    bool operator==(const Preferences& other) const = default;

    int champRound = 0;
    int matchRound = 0;
    bool champOver = true;
    int sceneID = 0;
    int coins = 30;
    int stick = 0;
    int pads = 0;
    bool vibra = true;
    bool sound = true;
    bool music = true;
    /// true: on-screen left/right buttons; false: tilting the device.
    bool ctrls = true;
    /// Period length setting 0, 1 or 2.
    int duration = 0;
    /// The assist: slower passes and shots, a ring that shows when to shoot and a marker of the
    /// coming shot's side; assisted results are not posted to the daily leaderboard.
    bool assist = false;
    /// No flashes, no shaking, gentler fireworks; on from the start where the system asks for it.
    bool reducedMotion = stage::systemPrefersReducedMotion();
    int team1 = 0;
    int team2 = 0;
    int team1Shots = 0;
    int team2Shots = 0;
    int team1Goals = 0;
    int team2Goals = 0;
    int team1Saves = 0;
    int team2Saves = 0;
    int team1Attempts = 0;
    int team2Attempts = 0;
    int team1ShotsOnGoal = 0;
    int team2ShotsOnGoal = 0;
    /// 1–3, 4 in overtime.
    int periodNum = 0;
    /// "team1Goals1" … "team1Goals4": the user's goals in periods 1–3 and overtime.
    int team1GoalsInPeriod[4] = {};
    /// "team2Goals1" … "team2Goals4".
    int team2GoalsInPeriod[4] = {};
    /// How many of "shotMap0" … are the current match's shots.
    int shotMapCount = 0;
    /// The current match's shots in the order they were judged, each kept as encodeShot makes it.
    int shotMap[kShotRecordCapacity] = {};
    /// Group slots: 0–7 group A, 8–15 group B, in table order once simulated.
    int roundRobinTeam[16] = {};
    int roundRobinTeamScore[16] = {};
    /// Quarter-final pairs (0,1), (2,3), (4,5), (6,7).
    int quarterTeam[8] = {};
    int quarterTeamScore[8] = {};
    /// Semi-final pairs (0,1), (2,3).
    int semiTeam[4] = {};
    int semiTeamScore[4] = {};
    int finalTeam[2] = {};
    int finalTeamScore[2] = {};
    int bronzeTeam[2] = {};
    int bronzeTeamScore[2] = {};
    int userTotalGoals = 0;
    int userShutoutGames = 0;
    int userTotalScoreBeginner = 0;
    int championshipTeam1 = 0;
    /// Remaining clock of the period in clock seconds: 1200 for a regular period, 600 in overtime.
    float periodTimer = 0;
    /// Interface language (EUiLanguage); 0 = none chosen.
    int lang = 0;
    int mainmenu = 0;
    int iaphint = 0;
    std::string userid;
    std::string username;
    /// The user's country as the leaderboard service reports it; in memory only, never stored.
    std::string country;
    /// Time of the last cached leaderboard download (seconds since the epoch).
    int64_t cachesync = 0;
    int gold = 0;
    int silver = 0;
    int bronze = 0;
    int flagusername = 0;
    int flagratemedl = 0;
    int gdpr = 0;
    /// Coin packs credited so far, written with the coins of each: the store's host reads it
    /// to know which of its paid purchases the game has credited.
    int iapcredited = 0;
    /// Time the rate dialog was last shown.
    int64_t ratemetime = 0;
    /// "achievementGoals100", "achievementGoals500", "achievementGoals1000",
    /// "achievementWorldCup", "achievementShutouts1", "achievementShutouts10",
    /// "achievementShutouts30", "achievementSilver", "achievementBronze": the achievements
    /// unlocked so far, by their category (Gamecenter::kBrimfrostAchievementCategory), so that
    /// the window announces each only the first time. A record stored before these keys existed
    /// takes them from its totals when read.
    bool achievementUnlocked[Gamecenter::kAchievementCount] = {};

private:
    Preferences() = default;
    static Preferences sInstance;
};
