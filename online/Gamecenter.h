#pragma once

// The platform's game-services identifiers of this game, as its console issued them.
inline constexpr const char COM_VANTOR_BRIMFROST_BEGINNER[] = "CgkIbRm5s9QVEAIQAA";
inline constexpr const char COM_VANTOR_BRIMFROST_LEGEND[] = "CgkIbRm5s9QVEAIQAB";
inline constexpr const char COM_VANTOR_BRIMFROST_PRO[] = "CgkIbRm5s9QVEAIQAC";
inline constexpr const char COM_VANTOR_BRIMFROST_GOALS_100[] = "CgkIbRm5s9QVEAIQBA";
inline constexpr const char COM_VANTOR_BRIMFROST_GOALS_500[] = "CgkIbRm5s9QVEAIQBB";
inline constexpr const char COM_VANTOR_BRIMFROST_GOALS_1000[] = "CgkIbRm5s9QVEAIQBC";
inline constexpr const char COM_VANTOR_BRIMFROST_WORLD_CUP[] = "CgkIbRm5s9QVEAIQBD";
inline constexpr const char COM_VANTOR_BRIMFROST_SHUTOUTS_1[] = "CgkIbRm5s9QVEAIQBE";
inline constexpr const char COM_VANTOR_BRIMFROST_SHUTOUTS_10[] = "CgkIbRm5s9QVEAIQBF";
inline constexpr const char COM_VANTOR_BRIMFROST_SHUTOUTS_30[] = "CgkIbRm5s9QVEAIQBG";
inline constexpr const char COM_VANTOR_BRIMFROST_SILVER[] = "CgkIbRm5s9QVEAIQBH";
inline constexpr const char COM_VANTOR_BRIMFROST_BRONZE[] = "CgkIbRm5s9QVEAIQBI";

/// The bridge to the platform's game services (Java class "com/vantor/gamecenter/GameCenter"):
/// sign-in, the achievements and leaderboard views, score and achievement reports. The start-up
/// makes one instance (kept while the application lives); every operation is static.
class Gamecenter {
public:
    enum kBrimfrostLeaderboardCategory : int {
        kLeaderboardBeginner = 0,
        kLeaderboardLegend = 1,
        kLeaderboardPro = 2,
    };

    enum kBrimfrostAchievementCategory : int {
        kAchievementGoals100 = 0,
        kAchievementGoals500 = 1,
        kAchievementGoals1000 = 2,
        kAchievementWorldCup = 3,
        kAchievementShutouts1 = 4,
        kAchievementShutouts10 = 5,
        kAchievementShutouts30 = 6,
        kAchievementSilver = 7,
        kAchievementBronze = 8,
    };
    /// How many achievement categories there are (0 … kAchievementCount − 1).
    static constexpr int kAchievementCount = 9;

    Gamecenter() = default;
    virtual ~Gamecenter() = default;

    /// Always true in this build.
    static bool hasGameCenter();
    static void authenticatePlayer();
    static void showGamecenter();
    static void showAchievements();
    static void showLeaderboard(int category);
    /// Reports `score` to the leaderboard of `category`.
    static void reportScore(long long score, int category);
    /// Reports an achievement as reached (the host takes no percentage); an unknown category
    /// reports nothing.
    static void reportAchievement(int category, double percent);
    /// Always false: achievements are reported again by every qualifying match.
    static bool isAchievementComplete(int category);
    /// Whether the host's game services show achievements themselves (a banner when one is
    /// unlocked, their own list): host method "showsOwnAchievements" "()Z". A host without the
    /// method (the desktop's and the browser's) answers no, and the game shows them.
    static bool showsOwnAchievements();

    /// The leaderboard's identifier; "TODO" for an unknown category.
    static const char* getLeaderboardId(int category);
    /// The achievement's identifier, or null for an unknown category.
    static const char* getAchievementByCategory(int category);
};
