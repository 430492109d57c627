#pragma once

#include "championship/ChampionshipLayer.h"

#include <array>
#include <vector>

namespace stage {
class FiniteTimeAction;
class Sprite;
}

/// The play-off bracket: the quarter-finals, the semi-finals and the medal game joined by
/// connectors, and the coming match below. Before every play-off match it shows what has been
/// played so far and leads to the before-match screen; right after the final or the bronze game
/// (afterMatch) it shows the medal game's score and, when the user won a medal, the medal on the
/// user's row, and leads to the after-match screen. It shows only what the tournament engine
/// stored; the only thing it writes is its scene id.
class PreMatchGrid : public ChampionshipLayer {
public:
    /// The scene (tag kSceneIdPreMatchGrid) in the given mode; records it in "sceneID".
    static stage::Scene* scene(bool afterMatch);
    static PreMatchGrid* create(bool afterMatch);
    bool init(bool afterMatch);

    /// Tags of the bracket's nodes, children of the layer unless said otherwise.
    enum Tag : int {
        kTagMatchPanel = 1,
        kTagContinue,
        kTagMedalPlate,
        /// The quarter-final plates QF1–QF4: kTagQuarterPlate + 0 … 3.
        kTagQuarterPlate = 10,
        /// The semi-final plates SF1, SF2: kTagSemiPlate + 0, 1.
        kTagSemiPlate = 20,
        /// The column heads (quarter, semi, medal) and their titles: + 0, 1, 2.
        kTagHeader = 30,
        kTagHeaderTitle = 40,
        /// The connectors QF1/QF2 → SF1, QF3/QF4 → SF2, SF1/SF2 → medal game: + 0, 1, 2.
        kTagConnector = 50,
    };
    /// Tags of a plate's children: the first team's row, the second's, the cup and the trophy.
    enum PlateTag : int {
        kTagFirstFlag = 1,
        kTagFirstCode,
        kTagFirstScore,
        kTagSecondFlag,
        kTagSecondCode,
        kTagSecondScore,
        kTagCup,
        kTagTrophy,
    };
    /// The medal of a trophy.
    enum TrophyKind : int {
        kTrophyGold = 0,
        kTrophySilver = 1,
        kTrophyBronze = 2,
    };

    void keyBackClicked() override;

    void createHeaders();
    void createVsTeams();
    void createQuarterfinalGrid();
    void createSemifinalGrid();
    void createMedalGrid();
    void createConnectors();
    /// A bracket joining two plates `span` apart (centre to centre) whose arms reach `arm`
    /// towards either column.
    stage::Node* createConnector(float span, float arm);
    void createTeamPair(int firstTeam, int secondTeam, int firstScore, int secondScore, bool showScores,
                        stage::Sprite* plate);
    /// The medal with its ribbon, at scale 0 until it appears.
    stage::Node* createTrophy(int kind);

    void animateShow();
    void animateShowConnector(int index);
    void animateTrophy();
    void animateHide();
    void animateHideConnectors();
    void animateHideAllTeams();
    void onContinuePressed(stage::Ref* sender);
    void goToNextScene();

    bool isAfterMatch() const { return mAfterMatch; }

protected:
    PreMatchGrid() = default;
    const char* logTag() const override { return "PreMatchGrid"; }

private:
    /// One plate of the bracket: where it waits off screen and where it stands.
    struct Plate {
        stage::Sprite* sprite = nullptr;
        stage::Vec2 hidden;
        stage::Vec2 shown;
        float seconds = 0.25f;
    };
    /// A plate of "grid.png" at its hidden position; null (with a log line) without the picture.
    stage::Sprite* createPlate(const stage::Vec2& anchor, float y, const stage::Node* header, bool fromRight,
                               float seconds, int tag);
    const char* medalTitleKey() const;
    /// The plate slides from its hidden to its shown position (back-out).
    void animateShowPlate(const Plate& plate);
    /// The show sequence's step that brings in `plate`, then waits `pause` seconds.
    void addPlateStep(std::vector<stage::FiniteTimeAction*>& steps, const Plate* plate, float pause);

    bool mAfterMatch = false;
    stage::Sprite* mMedalPlate = nullptr;
    std::array<stage::Sprite*, 2> mSemiPlates = {};
    std::array<stage::Sprite*, 4> mQuarterPlates = {};
    stage::Sprite* mMedalHeader = nullptr;
    stage::Sprite* mSemiHeader = nullptr;
    stage::Sprite* mQuarterHeader = nullptr;
    std::array<stage::Node*, 3> mConnectors = {};
    stage::Node* mTrophy = nullptr;
    /// Every plate in the order the show sequence brings them in: QF1–QF4, SF1, SF2, medal game.
    std::vector<Plate> mPlates;
};
