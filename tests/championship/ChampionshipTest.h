#pragma once

// The fixture of the championship screens' tests: the game's fixture in English, with a
// championship played by the game's own rules up to the moment a test needs, and ways to read
// the screen and to see where it went.

#include "core/ChampRound.h"
#include "core/GameEngine.h"
#include "core/PlayOffGrid.h"
#include "core/Preferences.h"
#include "core/Statistics.h"
#include "core/text/Localizer.h"
#include "core/text/UiLanguage.h"
#include "stage/core/Director.h"
#include "stage/scene/Label.h"
#include "stage/scene/Scene.h"
#include "tests/support/GameTest.h"

#include <string>

class ChampionshipTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        useLanguage(kUiLanguageEnglish);
    }

    static std::string text(const char* key) { return Localizer::instance()->get(key); }

    /// Runs the frames of `seconds` of game time.
    void runSeconds(float seconds) { runFrames(int(seconds * 60 + 0.5f)); }

    /// The text of the label at `tagPath`, or "" (with a failure) when there is none.
    static std::string labelAt(const std::string& tagPath)
    {
        auto* label = dynamic_cast<stage::Label*>(nodeAt(tagPath));
        if (!label) {
            ADD_FAILURE() << "no label at " << tagPath;
            return "";
        }
        return label->getString();
    }
    static bool hasNode(const std::string& tagPath)
    {
        stage::Node* node = stage::Director::getInstance()->getRunningScene();
        std::size_t from = 0;
        while (node && from <= tagPath.size()) {
            std::size_t to = tagPath.find('/', from);
            node = node->getChildByTag(std::stoi(tagPath.substr(from, to - from)));
            if (to == std::string::npos) {
                break;
            }
            from = to + 1;
        }
        return node != nullptr;
    }

    static int runningTag() { return stage::Director::getInstance()->getRunningScene()->getTag(); }

    /// The screen went on to the scene `sceneId`.
    static void expectWentTo(int sceneId)
    {
        EXPECT_EQ(runningTag(), sceneId);
    }

    // A championship of `team` as the screens and the engine play it.

    /// Play pressed in the championship menu with `team`, and the groups and the opponent drawn.
    static void drawGroups(int team)
    {
        prefs().team1 = team;
        engine().onChampStart();
        PlayOffGrid::createRoundRobinGrid();
        PlayOffGrid::findOpponentInPlayOffGrid();
    }
    /// The current match begins and ends `us`–`them` after three periods, not yet processed
    /// (as when the game is closed at its end).
    static void endMatch(int us, int them)
    {
        engine().onMatchStarted();
        Statistics::sharedStatistics()->initGameStatistics();
        prefs().team1Goals = us;
        prefs().team2Goals = them;
        prefs().periodNum = 3;
        prefs().periodTimer = 0;
    }
    /// The same, and the match is processed.
    static void playMatch(int us, int them)
    {
        endMatch(us, them);
        engine().onPeriodFinished();
    }
    /// On into the next round, as the qualification dialog's or the after-match screen's
    /// continue goes.
    static void nextRound()
    {
        if (prefs().champRound == kChampRoundQualification) {
            PlayOffGrid::createPlayOffGrid();
        }
        engine().updateChampRound();
        PlayOffGrid::findOpponentInPlayOffGrid();
    }
    /// The groups won 3–1 and each play-off round given as (us, them) played and stepped on
    /// from: {{4, 2}} leaves the user before the semi-final.
    static void playTo(int team, std::initializer_list<std::pair<int, int>> playoff)
    {
        drawGroups(team);
        playMatch(3, 1);
        nextRound();
        for (const auto& [us, them] : playoff) {
            playMatch(us, them);
            nextRound();
        }
    }
};
