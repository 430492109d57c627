#pragma once

#include "app/desktop/rigs/MatchOptions.h"
#include "app/desktop/rigs/autoplay/MatchAutoplayer.h"
#include "stage/base/Ref.h"
#include "stage/scene/Scene.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stage {
class Application;
class InputReceiver;
}

namespace desktop {

/// The runner's --match: matches played from the match scene alone. Each starts on a fresh match
/// record; after each period the next period's scene follows, as the after-period screen will
/// start it, until the match is decided. Each result is printed on one line with both sides'
/// statistics, which are checked (goals ≤ shots on goal ≤ shots; a coin per goal of the user);
/// with the autoplayer each skill plays its turns first without the assist and then with it, and
/// the scoring and save rates of each skill, without and with the assist, follow at the end.
class MatchSession {
public:
    explicit MatchSession(const MatchOptions& options);
    ~MatchSession();

    /// The application that starts the first match.
    std::unique_ptr<stage::Application> createApplication();
    /// The fresh record of the next match.
    void beginMatch();
    /// The autoplayer's input of this frame, if it plays.
    void beforeFrame(stage::InputReceiver& input);
    /// Starts the next period or match where one is over; false once every match is played.
    bool afterFrame();
    /// The rates per skill; false when a match broke its rules or did not end.
    bool finish();

private:
    struct Rates {
        float level = 0;
        bool assisted = false;
        int attempts = 0;
        int goals = 0;
        int shotsAgainst = 0;
        int saves = 0;
    };
    void endMatch();
    /// In a challenge, prints the puck's movement whenever it changes.
    void tracePuck();
    float currentSkill() const;
    /// The tally the current match counts into: its skill, with or without the assist.
    Rates& currentRates();

    MatchOptions mOptions;
    std::optional<autoplay::MatchAutoplayer> mAutoplayer;
    std::vector<Rates> mRates;
    int mMatch = 0;
    int mFramesInMatch = 0;
    /// The puck's last movement (state) in a challenge, to print each change once.
    int mPuckState = -1;
    int mCoinsAtStart = 0;
    bool mFailed = false;
    /// The scene whose period was over when its successor was asked for, held so that a later
    /// scene cannot be taken for it by reusing its memory.
    stage::RefPtr<stage::Scene> mReplacedScene;
};

} // namespace desktop
