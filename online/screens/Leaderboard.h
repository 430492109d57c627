#pragma once

#include "online/screens/LeaderboardLayout.h"
#include "online/screens/UsernameDialog.h"
#include "stage/scene/Layer.h"
#include "ui/OwnerCallback.h"

#include <array>

class ButtonItem;
class LeaderboardRow;
class MedalsItem;
class OnOffButton;
class ScoresItem;

namespace stage {
class Label;
class ScrollView;
class Sprite;
}

/// The leaderboard overlay the main menu opens over itself: the daily score and medal tables in
/// two tabs, each a scrolling list with rank 1 at the top, the player's own row on the user bar,
/// and the time left in the daily period. It logs in first when there is no user id, and shows a
/// spinning indicator while the engine fetches; when the data cannot be had a status text stands
/// in for the lists. A player without a chosen name gets a button that opens the name dialog.
/// The engine's answers are seen only through its pending flags, polled every kPollSeconds.
/// Beside the tabs, the day's challenge: its button appears once the day's draw is known and
/// plays that match, apart from the championship.
/// It covers the window from (0, 0); the back key acts as the close button.
class Leaderboard : public stage::Layer, public UsernameDialog::Delegate {
public:
    /// The kinds of status text.
    enum LeaderboardNetworkError {
        kLeaderboardNetworkErrorLogin = 1, ///< the log-in produced no user id
        kLeaderboardNetworkErrorData = 2,  ///< no table rows could be had
        kLeaderboardNoScoresYet = 3,       ///< the service answered: nobody has played today yet
    };
    /// `mTab` values.
    static constexpr int kTabMedals = 1;
    static constexpr int kTabScores = 2;
    static constexpr float kPollSeconds = 2;

    /// Builds the overlay and starts loading; null when its pictures are missing.
    static Leaderboard* create();
    bool init() override;
    /// What the close button (and the back key) calls; the owner removes the overlay there.
    void setCloseCallback(stage::Ref* target, stage::SEL_CallFunc callback);

    /// The polls.
    void checkForLogin(float dt);
    void checkForLeaderboards(float dt);

    /// The two lists, the period text and the player's rows, shown by the tab.
    void createUiElements();
    /// The player's score and medal rows on the user bar (when there is a name), and the name
    /// button while no name was chosen.
    void createUserInfo();
    /// The time left in the daily period, once; nothing when the period is over.
    void createLeadrboardInfo();
    /// "Ends in 1d 1h 1m" for the minutes left, in the units of the loaded language; days and
    /// hours only once they count ("Ends in 16h 17m", "Ends in 5m").
    static std::string remainingTimeText(int64_t minutes);
    /// Stops the indicator and shows the text of `kind` in the middle, replacing an earlier one:
    /// the kind words of an empty day, or an error with a button that tries again.
    void createStatusText(LeaderboardNetworkError kind);
    /// Logs in (without a user id) or asks for the tables, polling until the answer is there.
    void startLoading(bool reload);
    /// The retry button: the status goes and the loading starts again.
    void onRetryPressed();
    void createScoresScrollView();
    void createMedalsScrollView();
    /// The tab selectors and headings for the current tab, then the lists and rows.
    void updateUiElements();
    /// The list and the player's row of the current tab shown, the other tab's hidden.
    void updateLeaderboardUi();
    /// The chosen name on the player's rows; the name button goes.
    void updateUserInfo();
    void startActivityIndicator();
    /// The indicator has grown: it spins from now on.
    void activityIndicatorScaled();

    void onScoresBtnClicked();
    void onMedalsBtnClicked();
    /// Shows the challenge's button once the day's draw is there.
    void checkForChallenge(float dt);
    /// Plays the day's challenge: its match scene replaces the menu.
    void onChallengePressed();
    void onLeaderboardNamePressed();

    void onNameAcceptPressed() override;
    void onNameCancelPressed() override;
    void onNameCloseComplete() override;

    void keyBackClicked() override;
    /// The up and down keys (a controller's d-pad) scroll the tab's list by a tenth of its
    /// height; left and right move the key focus between the tabs and the buttons.
    bool takesKey(stage::KeyCode key) const override;
    void keyPressed(stage::KeyCode key) override;
    /// The list of the tab shown (null before the lists are made).
    stage::ScrollView* shownList() const;

    int getTab() const { return mTab; }
    ButtonItem* getCloseButton() const { return mCloseButton; }
    ButtonItem* getEditNameButton() const { return mEditNameButton; }
    OnOffButton* getScoresCheckbox() const { return mScoresCheckbox; }
    OnOffButton* getMedalsCheckbox() const { return mMedalsCheckbox; }
    stage::Label* getStatusText() const { return mStatusText; }
    ButtonItem* getRetryButton() const { return mRetryButton; }
    ButtonItem* getChallengeButton() const { return mChallengeButton; }
    stage::Label* getPeriodText() const { return mPeriodText; }
    stage::Sprite* getActivityIndicator() const { return mActivityIndicator; }
    stage::Sprite* getGoldCup() const { return mGoldCup; }
    stage::Sprite* getScoreBars() const { return mScoreBars; }
    stage::ScrollView* getScoresView() const { return mScoresView; }
    stage::ScrollView* getMedalsView() const { return mMedalsView; }
    ScoresItem* getUserScoresRow() const { return mUserScoresRow; }
    MedalsItem* getUserMedalsRow() const { return mUserMedalsRow; }
    UsernameDialog* getNameDialog() const { return mNameDialog; }

protected:
    Leaderboard() = default;

private:
    void buildHeaders();
    void buildTabSelectors();
    /// The challenge's button after the tabs, hidden until the day's draw is known; `x` is
    /// where the tabs end.
    void buildChallengeButton(float x);
    void stopActivityIndicator();
    void onClosePressed();
    /// A white (or tinted) strip of "2x2-white.png" of this displayed size.
    stage::Sprite* addStrip(float width, float height, const stage::Color3B& color);
    stage::Sprite* addCup(float x, const stage::Color3B& tint);
    stage::Label* addLabel(const char* text, float maxWidth, const stage::Color3B& color);
    stage::ScrollView* createScrollView(stage::Node* container);
    void setListsTouchEnabled(bool enabled);
    /// The player's score and medal rows (either may be null).
    std::array<LeaderboardRow*, 2> userRows() const;
    /// The player's rows in the two lists and the engine's tables take the chosen name.
    void renameInTables();

    LeaderboardLayout mLayout;
    stage::Size mWindow;
    float mTopCentreY = 0;
    float mBottomCentreY = 0;
    float mUserBarCentreY = 0;

    int mTab = kTabScores;
    OwnerCallback mCloseCallback;
    ButtonItem* mCloseButton = nullptr;
    ButtonItem* mEditNameButton = nullptr;
    OnOffButton* mMedalsCheckbox = nullptr;
    OnOffButton* mScoresCheckbox = nullptr;
    stage::Label* mScoresLabel = nullptr;
    stage::Label* mMedalsLabel = nullptr;
    stage::Label* mStatusText = nullptr;
    ButtonItem* mRetryButton = nullptr;
    ButtonItem* mChallengeButton = nullptr;
    stage::Label* mPeriodText = nullptr;
    stage::Sprite* mGoldCup = nullptr;
    stage::Sprite* mSilverCup = nullptr;
    stage::Sprite* mBronzeCup = nullptr;
    stage::Sprite* mScoreBars = nullptr;
    stage::Sprite* mTopHeader = nullptr;
    stage::Sprite* mBottomHeader = nullptr;
    stage::Sprite* mUserBar = nullptr;
    stage::Sprite* mActivityIndicator = nullptr;
    ScoresItem* mUserScoresRow = nullptr;
    MedalsItem* mUserMedalsRow = nullptr;
    UsernameDialog* mNameDialog = nullptr;
    stage::ScrollView* mScoresView = nullptr;
    stage::ScrollView* mMedalsView = nullptr;
};
