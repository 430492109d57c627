#pragma once

#include "stage/scene/Node.h"

namespace stage {
class Label;
class Sprite;
}

/// The strip at the top of the match: the user's team (small flag and code) and goals, the
/// opponent's team and goals, the period and the clock. The score comes from the saved match
/// ("team1Goals", "team2Goals"), the period and the clock from the match scene. The six boxes
/// sit side by side from x = 0 to the content width (their widths together), centred on the
/// node's x axis: they reach half the content height (the team box's) above and below it.
class ScoreBoard : public stage::Node {
public:
    /// Null when a box picture is missing.
    static ScoreBoard* create();
    /// Builds the boxes and shows the saved score, period 1 and 00:00.
    bool init() override;

    /// A team box: side 0 the user's team ("team1"), 1 the opponent ("team2").
    stage::Sprite* createTeamText(int side);
    /// The small flag of a team 0–15, else null.
    stage::Sprite* createTeamFlag(int team);

    /// Shows the saved goals (the arguments are not used); a changed score pops in.
    void setTeamScores(int team1Goals, int team2Goals);
    void update() { setTeamScores(0, 0); }
    /// "1st", "2nd", "3rd", and the overtime text for any other value.
    void setMatchPeriod(int period);
    /// Two digits each, with a leading zero.
    void setMatchTime(int minutes, int seconds);
    void pause() {}
    void resume() {}

    stage::Label* getScoreLabel(int side) const { return side == 0 ? mScore1 : mScore2; }
    stage::Label* getPeriodLabel() const { return mPeriod; }
    stage::Label* getMinutesLabel() const { return mMinutes; }
    stage::Label* getSecondsLabel() const { return mSeconds; }

protected:
    ScoreBoard() = default;

private:
    /// Adds a box of `picture` right of the boxes so far; null when the picture is missing.
    stage::Sprite* addBox(const char* picture);
    /// Shows `text` on a score label, popping it in when it changed.
    static void showScore(stage::Label* label, int goals);

    float mRightEdge = 0;
    stage::Label* mScore1 = nullptr;
    stage::Label* mScore2 = nullptr;
    stage::Label* mPeriod = nullptr;
    stage::Label* mMinutes = nullptr;
    stage::Label* mSeconds = nullptr;
};
