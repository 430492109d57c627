#pragma once

#include "online/screens/LeaderboardLayout.h"
#include "stage/scene/Node.h"

#include <string>
#include <vector>

namespace stage {
class Label;
class LabelBMFont;
class Sprite;
}

/// What the two kinds of leaderboard row share: a thin line across the window at the bottom,
/// and above it the rank, the flag of the player's country and the name; the kinds add their
/// numbers in the overlay's columns. A row is as wide as the window; its origin is its
/// bottom-left corner.
class LeaderboardRow : public stage::Node {
public:
    /// The frame of the two-letter code from "flags.plist" (upper-cased: "se" shows SE.png);
    /// "lb-flag-default.png" for any other code or a country the atlas lacks.
    static stage::Sprite* createFlag(const std::string& country);
    /// Fills `container` with one row per entry of `table` (ascending, as the engine keeps it):
    /// `make(entry, rank)` builds each, the first entry ranked last, and the rows are stacked
    /// bottom-up, so the best stands at the top with rank 1. Each row is tagged with its rank.
    template <class Table, class Make>
    static void stackRows(stage::Node* container, const Table& table, Make make)
    {
        std::vector<LeaderboardRow*> rows;
        const int count = static_cast<int>(table.size());
        for (int i = 0; i < count; ++i) {
            if (LeaderboardRow* row = make(table[i], count - i)) {
                // The rank is the row's tag, so the player's row can be found again.
                row->setTag(count - i);
                rows.push_back(row);
            }
        }
        placeRows(container, rows);
    }
    /// The rank stackRows gives the entry of `userid` in `table`; 0 when it has none.
    template <class Table>
    static int rankOf(const Table& table, const std::string& userid)
    {
        const int count = static_cast<int>(table.size());
        for (int i = 0; i < count; ++i) {
            if (!userid.empty() && table[i].userid == userid) {
                return count - i;
            }
        }
        return 0;
    }
    /// Stacks rows bottom-up in `container`, 2 × fy apart, and makes the container their height.
    static void placeRows(stage::Node* container, const std::vector<LeaderboardRow*>& rows);

    void setRankVisible(bool visible);
    /// Shows another name, fitted as the first.
    void updateUsername(std::string name);
    /// The name is shrunk so that it also ends before `right` (row space); kNoNameLimit lifts it.
    void setNameLimit(float right);
    static constexpr float kNoNameLimit = 1e9f;

    stage::Label* getNameLabel() const { return mNameLabel; }
    stage::LabelBMFont* getRankLabel() const { return mRankLabel; }
    stage::Sprite* getFlag() const { return mFlag; }
    /// The row's numbers left to right (the score, or gold, silver and bronze).
    const std::vector<stage::LabelBMFont*>& getNumbers() const { return mNumbers; }

protected:
    LeaderboardRow() = default;

    /// Builds the line, rank, flag and name; the rank's left edge stands at `rankLeft` × fx and the
    /// name ends before the row's first number column (a column of the layout).
    bool initRow(const std::string& name, const std::string& country, int rank, float rankLeft,
                 float LeaderboardLayout::*firstColumn);
    /// A number on the text line at `x`: left-aligned there, or centred with `centred`.
    void addNumber(int value, float x, bool centred);

    LeaderboardLayout mLayout;

private:
    stage::LabelBMFont* createNumber(int value, float anchorX);
    void fitName();

    stage::Label* mNameLabel = nullptr;
    stage::LabelBMFont* mRankLabel = nullptr;
    stage::Sprite* mFlag = nullptr;
    std::vector<stage::LabelBMFont*> mNumbers;
    float mTextY = 0;
    /// Where the name must end: before the first number column, and before an extra limit.
    float mColumnLimit = 0;
    float mNameLimit = kNoNameLimit;
};
