#pragma once

#include "core/ShotRecord.h"
#include "stage/base/Color.h"
#include "stage/scene/Sprite.h"

#include <vector>

/// The shot map of a match, on the statistics card: the goal from the front with a mark for
/// every recorded shot where it reached the goal's plane, the user's in the user's colour and
/// the opponent's in the opponent's, a disc for a goal, a square for a save, a triangle for a
/// post or the crossbar and a cross for a shot wide; beside it each side's scoring and save
/// percentages, and under it the key to the shapes.
class ShotMap : public stage::Sprite {
public:
    /// Tags of the card's parts; the marks are kTagMarks + the shot's place in the record.
    enum Tag : int {
        kTagTitle = 1,
        kTagGoal,
        kTagUserCode,
        kTagUserScoring,
        kTagUserSaves,
        kTagOpponentCode,
        kTagOpponentScoring,
        kTagOpponentSaves,
        kTagKeyMarks = 20,
        kTagKeyNames = 30,
        kTagMarks = 100,
    };

    static constexpr stage::Color3B kUserColour{182, 67, 45};
    static constexpr stage::Color3B kOpponentColour{34, 71, 103};

    /// The card of `shots`, naming the teams by `userCode` and `opponentCode`; null when its
    /// pictures cannot be read.
    static ShotMap* create(const std::vector<ShotRecord>& shots, const char* userCode, const char* opponentCode);
    bool init(const std::vector<ShotRecord>& shots, const char* userCode, const char* opponentCode);

    /// The picture of each judgement's mark.
    static const char* markPicture(ShotResult result);
    /// How far beside a post a wide shot is drawn at most, in goal widths: farther ones sit at
    /// the edge, still on the side they went.
    static constexpr float kWideReach = 0.3f;

protected:
    ShotMap() = default;

private:
    void addGoal(float left, float right, float bottom, float top);
    /// A side's code in its colour over its scoring and save percentages, in the column at `x`.
    void addSide(const char* code, const stage::Color3B& colour, int scoring, int saves, float x, float top,
                 int firstTag);
    /// The key to the marks' shapes, a row centred on `centreX`.
    void addKey(float centreX, float y, float width);

    std::vector<ShotRecord> mShots;
};
