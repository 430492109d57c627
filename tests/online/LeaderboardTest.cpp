// The leaderboard overlay on the headless backend, driven through the host's real call-backs (the
// Java stand-in of the leaderboard service answers when the test says): each way it can open, the
// rows in rank order, the flags, the period text, the tabs and the name rules.

#include "online/screens/Leaderboard.h"

#include "core/text/UiLanguage.h"
#include "online/DataFiles.h"
#include "online/screens/MedalsItem.h"
#include "online/screens/ScoresItem.h"
#include "stage/core/ImeDispatcher.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/Label.h"
#include "stage/scene/LabelBMFont.h"
#include "stage/scene/ScrollView.h"
#include "stage/scene/Sprite.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/ButtonItem.h"
#include "ui/OnOffButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "tests/support/HostCallbacks.h"

using namespace stage;

namespace {

// Frames that cover one poll of the overlay (2 s) with a frame to spare.
constexpr int kPollFrames = 121;

// The rows arrive out of rank order (20, 50, 10, and Bo's silver before Ann's gold), so a list
// that kept the order of arrival would fail. The player's own entry has no name, and no period is
// given.
const char* kAnswer = R"({"scoredaily":[{"score":20,"name":"Bo","userid":"2","country":"se"},
{"score":50,"name":"Ann","userid":"1","country":"fi"},{"score":10,"name":"Cy","userid":"3","country":""}],
"medalsdaily":[{"gold":0,"silver":2,"bronze":0,"name":"Bo","userid":"2","country":"se"},
{"gold":1,"silver":0,"bronze":0,"name":"Ann","userid":"1","country":"fi"}],
"me":{"score":30,"gold":0,"silver":1,"bronze":2,"country":"fi"}})";

// Runs the overlay against the real engine, with the test playing the host: a request is read from
// the journal, and its answer is sent back through the registered native call-backs.
class LeaderboardTest : public uitest::UiTest {
protected:
    // The natives must be registered before the host can call back, and the engine must be the
    // delegate to receive the answers. Taking the journal last drops whatever the set-up itself
    // wrote.
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(stage::test::registerNatives(kNetwork, kNetworkNatives, std::size(kNetworkNatives)));
        Network::setDelegate(&engine());
        useLanguage(1);
        hostjournal::take();
    }

    // The dispatcher is shared by the whole process, so it is reset here to keep a text field of
    // this test from receiving input in the next one.
    void TearDown() override
    {
        ImeDispatcher::getInstance()->reset();
        UiTest::TearDown();
    }

    /// The overlay, built and on screen for a frame.
    Leaderboard* open()
    {
        Leaderboard* board = Leaderboard::create();
        EXPECT_NE(board, nullptr);
        if (board) {
            // The owner is set before the overlay goes on screen, so no press of the close button
            // can go unrecorded in mOwner's log.
            board->setCloseCallback(&mOwner, callfunc_selector(uitest::Owner::pressed));
            scene()->addChild(board);
        }
        frames(1);
        return board;
    }

    /// The host answers: the call-back arrives on the host's thread and acts on the next frame.
    void answerLogin(int errorCode, const char* data)
    {
        hostjournal::call(kNetwork, "reportLogin", "(ILjava/lang/String;)V", {errorCode, data});
        frames(1);
    }
    void answerLeaderboard(int errorCode, const char* data)
    {
        hostjournal::call(kNetwork, "reportLeaderboard", "(ILjava/lang/String;)V", {errorCode, data});
        frames(1);
    }

    /// A player with an identity and a name, and the tables downloaded now.
    void downloadTables(const char* answer = kAnswer)
    {
        // The identity comes first, because the request for the tables is made for that user id.
        // Tests that need another player change the preferences after this call, since it sets
        // them itself.
        prefs().userid = "u7";
        prefs().username = "Puck";
        engine().reloadLeaderboards();
        answerLeaderboard(0, answer);
        // Drops the request made here, so that a test sees only those the overlay causes.
        hostjournal::take();
    }

    /// The text of a status, period or row label ("" for none).
    static std::string textOf(const Label* label) { return label ? label->getString() : ""; }

    /// The rows of a list from the top of the screen down, as "rank name number…" lines.
    static std::string rowsTopDown(const ScrollView* view)
    {
        // The children are copied and sorted by their height on screen, so the result tells where
        // the rows really stand and not in which order they were added.
        std::vector<const Node*> rows(view->getContainer()->getChildren().begin(),
                                      view->getContainer()->getChildren().end());
        std::sort(rows.begin(), rows.end(), [](const Node* a, const Node* b) {
            return a->convertToWorldSpace(Vec2()).y > b->convertToWorldSpace(Vec2()).y;
        });
        std::string lines;
        for (const Node* node : rows) {
            auto* row = dynamic_cast<const LeaderboardRow*>(node);
            // A score row gives "2 Bo 20", a medal row "2 Bo 0 2 0" with gold, silver and bronze
            // in that order.
            lines += row->getRankLabel()->getString() + " " + row->getNameLabel()->getString();
            for (const LabelBMFont* number : row->getNumbers()) {
                lines += " " + number->getString();
            }
            lines += "\n";
        }
        return lines;
    }

    // The overlay is given a pointer to this owner, which logs each press of the close button.
    uitest::Owner mOwner;
};

} // namespace

TEST_F(LeaderboardTest, WithoutAUserIdItLogsInThenDownloadsAndShowsTheLists)
{
    Leaderboard* board = open();
    EXPECT_EQ(hostjournal::take(), "Network.requestChallenge()\nNetwork.requestLogin()\n");
    EXPECT_EQ(board->getActivityIndicator()->getOpacity(), 255);
    // Two full polls pass with no answer from the host. Waiting alone must not be taken for a
    // failed log-in.
    frames(2 * kPollFrames);
    EXPECT_EQ(board->getStatusText(), nullptr) << "the log-in is still out";

    answerLogin(0, R"({"id":"u7","name":"Puck","country":"fi"})");
    // Within one poll of the log-in's answer the tables are asked for, with the id that the answer
    // brought. The lists themselves stay unbuilt until the tables arrive.
    frames(kPollFrames);
    EXPECT_EQ(hostjournal::take(), "Network.requestLeaderboard(u7)\n");
    EXPECT_EQ(board->getScoresView(), nullptr);

    answerLeaderboard(0, kAnswer);
    frames(kPollFrames);
    ASSERT_NE(board->getScoresView(), nullptr);
    ASSERT_NE(board->getMedalsView(), nullptr);
    EXPECT_EQ(board->getStatusText(), nullptr);
    // The indicator is not just faded out: its actions are stopped too, so nothing keeps turning
    // an invisible sprite.
    EXPECT_EQ(board->getActivityIndicator()->getOpacity(), 0);
    EXPECT_EQ(board->getActivityIndicator()->getNumberOfRunningActions(), 0u);
    ASSERT_NE(board->getUserScoresRow(), nullptr);
    EXPECT_EQ(textOf(board->getUserScoresRow()->getNameLabel()), "Puck");
    // The 30 comes from the answer's own entry for the player, who is in neither table; the rank
    // label is therefore hidden.
    EXPECT_EQ(board->getUserScoresRow()->getNumbers()[0]->getString(), "30");
    EXPECT_FALSE(board->getUserScoresRow()->getRankLabel()->isVisible());
}

TEST_F(LeaderboardTest, ALogInWithoutAnIdShowsTheLogInErrorAlone)
{
    // The log-in can fail in two ways: the host reports an error, or it reports success with an
    // answer that has no id. Both have to end on the same screen.
    for (const char* answer : {"x", R"({"name":"Puck"})"}) {
        SCOPED_TRACE(answer);
        startScreen(720, 480);
        Leaderboard* board = open();
        // The first letter picks the error code: "x" is sent with 7, the JSON text with 0, which
        // means success.
        answerLogin(answer[0] == 'x' ? 7 : 0, answer);
        frames(kPollFrames);
        EXPECT_EQ(textOf(board->getStatusText()), "Could not connect. Check your connection.");
        EXPECT_EQ(board->getActivityIndicator()->getOpacity(), 0);
        EXPECT_EQ(board->getScoresView(), nullptr);
        EXPECT_EQ(board->getUserScoresRow(), nullptr);
        EXPECT_EQ(board->getPeriodText(), nullptr);
        // The day's challenge is asked for once; its answer never came.
        EXPECT_EQ(hostjournal::take(), std::string(answer[0] == 'x' ? "Network.requestChallenge()\n" : "") +
                                           "Network.requestLogin()\n");
    }
}

TEST_F(LeaderboardTest, TablesDownloadedWithinAMinuteShowAtOnceWithoutIndicatorOrRequest)
{
    downloadTables();
    // Exactly 60 seconds still counts as fresh, while the next test finds 61 seconds stale;
    // together they fix the limit.
    advanceTime(60);
    Leaderboard* board = open();
    EXPECT_NE(board->getScoresView(), nullptr);
    EXPECT_EQ(board->getActivityIndicator()->getOpacity(), 0);
    // A whole poll passes before the journal is read, so a request sent late would be caught as
    // well.
    frames(kPollFrames);
    EXPECT_EQ(hostjournal::take(), "Network.requestChallenge()\n");
}

TEST_F(LeaderboardTest, StaleTablesShowTheIndicatorAndAreDownloadedAgain)
{
    downloadTables();
    advanceTime(61);
    Leaderboard* board = open();
    EXPECT_EQ(board->getScoresView(), nullptr);
    EXPECT_EQ(hostjournal::take(), "Network.requestChallenge()\nNetwork.requestLeaderboard(u7)\n");
    // The indicator is at full size and opacity after 20 frames, and its rotation is looked at
    // only 60 frames later, as the turning starts after the growing.
    frames(20);
    EXPECT_FLOAT_EQ(board->getActivityIndicator()->getScale(), 1);
    EXPECT_EQ(board->getActivityIndicator()->getOpacity(), 255);
    frames(60);
    EXPECT_NE(board->getActivityIndicator()->getRotation(), 0) << "it spins once grown";
    answerLeaderboard(0, kAnswer);
    frames(kPollFrames);
    EXPECT_NE(board->getScoresView(), nullptr);
}

TEST_F(LeaderboardTest, AFreshCacheFileIsReadWithoutARequest)
{
    prefs().userid = "u7";
    prefs().username = "Puck";
    // Nothing has been downloaded in this test, so the rows can come only from this file. It is 30
    // seconds old by the saved sync time, within the minute that counts as fresh.
    saveData("leaderboard_cache.txt", kAnswer);
    prefs().cachesync = kStartTime - 30;
    Leaderboard* board = open();
    EXPECT_EQ(hostjournal::take(), "Network.requestChallenge()\n");
    // Unlike tables already in memory, those from the file show up only at the next poll, with the
    // indicator on until then.
    EXPECT_EQ(board->getActivityIndicator()->getOpacity(), 255);
    frames(kPollFrames);
    ASSERT_NE(board->getScoresView(), nullptr);
    EXPECT_EQ(rowsTopDown(board->getScoresView()), "1 Ann 50\n2 Bo 20\n3 Cy 10\n");
}

TEST_F(LeaderboardTest, AnEmptyDayIsToldKindlyAndAFailureOffersARetry)
{
    // The period began an hour ago and lasts 24 hours, which leaves the 23 hours expected below.
    const std::string empty = R"({"scoredaily":[],"medalsdaily":[],"me":{"score":40,"gold":1,"country":"fi"},"started":)" +
                              std::to_string(kStartTime - 3600) + R"(,"durationh":24})";
    struct Case {
        int errorCode;
        const char* status;
        bool retry;
    };
    // The service answering with empty tables is a day nobody has played yet; an error is a failure.
    const Case cases[] = {{0, "No scores yet today: be the first!", false}, {5, "Could not load the leaderboard.", true}};
    // The order of the cases matters: the failure comes second, because the score of 40 and the
    // period it expects were read from the first case's answer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorCode);
        startScreen(720, 480);
        prefs().userid = "u7";
        prefs().username = "Puck";
        Leaderboard* board = open();
        answerLeaderboard(c.errorCode, empty.c_str());
        frames(kPollFrames);
        EXPECT_EQ(textOf(board->getStatusText()), c.status);
        EXPECT_EQ(board->getRetryButton() != nullptr, c.retry);
        EXPECT_EQ(board->getScoresView(), nullptr);
        EXPECT_EQ(board->getActivityIndicator()->getOpacity(), 0);
        ASSERT_NE(board->getUserScoresRow(), nullptr);
        // The player's own rows are shown even with empty tables, and since the scores tab is the
        // first one open, the medals row is there but hidden.
        EXPECT_TRUE(board->getUserScoresRow()->isVisible());
        EXPECT_FALSE(board->getUserMedalsRow()->isVisible());
        // A failed download keeps what the engine held: the answer read the first time round.
        EXPECT_EQ(board->getUserScoresRow()->getNumbers()[0]->getString(), "40");
        EXPECT_EQ(textOf(board->getPeriodText()), "Ends in 23h 0m");
    }
}

TEST_F(LeaderboardTest, TheRetryButtonAsksAgainAndShowsTheListsOnceTheyCome)
{
    prefs().userid = "u7";
    prefs().username = "Puck";
    Leaderboard* board = open();
    hostjournal::take();
    answerLeaderboard(5, "");
    frames(kPollFrames);
    ASSERT_NE(board->getRetryButton(), nullptr);
    // The journal is read straight after the tap, without waiting out a poll: the button sends the
    // request itself. The old status and the button go away at the same time.
    tap(board->getRetryButton());
    EXPECT_EQ(hostjournal::take(), "Network.requestLeaderboard(u7)\n");
    EXPECT_EQ(board->getStatusText(), nullptr);
    EXPECT_EQ(board->getRetryButton(), nullptr);
    frames(20);
    EXPECT_EQ(board->getActivityIndicator()->getOpacity(), 255);
    answerLeaderboard(0, kAnswer);
    frames(kPollFrames);
    ASSERT_NE(board->getScoresView(), nullptr);
    EXPECT_EQ(rowsTopDown(board->getScoresView()), "1 Ann 50\n2 Bo 20\n3 Cy 10\n");

    // Without a connection at the log-in, the retry logs in again.
    startScreen(720, 480);
    // With no user id the overlay has to log in before it can ask for tables, so here it is the
    // log-in that fails.
    prefs().userid = "";
    board = open();
    answerLogin(7, "x");
    frames(kPollFrames);
    EXPECT_EQ(textOf(board->getStatusText()), "Could not connect. Check your connection.");
    ASSERT_NE(board->getRetryButton(), nullptr);
    // Drops the first log-in from the journal, so that the one read after the tap can only be the
    // retry's.
    hostjournal::take();
    tap(board->getRetryButton());
    EXPECT_EQ(hostjournal::take(), "Network.requestLogin()\n");
}

TEST_F(LeaderboardTest, AListLongerThanTheWindowShowsOnlyWholeRows)
{
    std::string answer = R"({"scoredaily":[)";
    // Thirty players with scores from 0 to 290, again with the best one last in the answer.
    for (int i = 0; i < 30; ++i) {
        answer += (i ? "," : "") + std::string(R"({"score":)") + std::to_string(10 * i) + R"(,"name":"P)" +
                  std::to_string(i) + R"(","userid":"x)" + std::to_string(i) + R"(","country":"fi"})";
    }
    answer += R"(],"medalsdaily":[{"gold":1,"silver":0,"bronze":0,"name":"P1","userid":"x1","country":"fi"}],"me":{"score":0}})";
    for (const auto& size : {std::pair{1200, 800}, std::pair{1280, 720}, std::pair{1024, 768}}) {
        SCOPED_TRACE(size.first);
        startScreen(size.first, size.second);
        downloadTables(answer.c_str());
        Leaderboard* board = open();
        const ScrollView* view = board->getScoresView();
        ASSERT_NE(view, nullptr);
        const Node* container = view->getContainer();
        // The content holds 30 rows of equal height, so a thirtieth of it is one row. The view's
        // height divided by that must be a whole number, or the row at the edge would be cut.
        const float pitch = container->getContentSize().height / 30;
        const float rows = view->getViewSize().height / pitch;
        EXPECT_NEAR(rows, std::round(rows), 0.01f);
        EXPECT_GT(rows, 3);
        // Its top stays under the header, where rank 1 stands.
        const float top = view->getPositionY() + view->getViewSize().height;
        // Trimming the view to whole rows must not lower its top: in a window 800 high it has to
        // stay above 560.
        EXPECT_GT(top, Director::getInstance()->getWinSize().height * 0.7f);
    }
}

TEST_F(LeaderboardTest, ARenameShowsOnThePlayersRowsInTheListsToo)
{
    // The player is Bo, second in both tables.
    downloadTables();
    // Set after the download, which makes the player "u7". The id "2" is Bo's in both tables, and
    // it is by this id that the overlay can tell which rows are the player's.
    prefs().userid = "2";
    prefs().username = "Bo";
    // With this flag at 0 the overlay offers the name button that the test taps.
    prefs().flagusername = 0;
    Leaderboard* board = open();
    ASSERT_NE(board->getEditNameButton(), nullptr);
    tap(board->getEditNameButton());
    frames(15);
    board->getNameDialog()->setString("Bobby");
    tap(board->getNameDialog()->getOkButton());
    frames(15);
    EXPECT_EQ(rowsTopDown(board->getScoresView()), "1 Ann 50\n2 Bobby 20\n3 Cy 10\n");
    EXPECT_EQ(rowsTopDown(board->getMedalsView()), "1 Ann 1 0 0\n2 Bobby 0 2 0\n");
    EXPECT_EQ(textOf(board->getUserScoresRow()->getNameLabel()), "Bobby");
    // Opened again before the next download, the overlay shows the new name as well.
    board->removeFromParent();
    // There has been no download since the rename, so the new name has to be in the tables the
    // engine holds and not just in the labels of the first overlay.
    board = open();
    ASSERT_NE(board->getScoresView(), nullptr);
    EXPECT_EQ(rowsTopDown(board->getScoresView()), "1 Ann 50\n2 Bobby 20\n3 Cy 10\n");
}

TEST_F(LeaderboardTest, RowsStandInRankOrderWithTheBestAtTheTopOfTheView)
{
    downloadTables();
    Leaderboard* board = open();
    ASSERT_NE(board->getScoresView(), nullptr);
    EXPECT_EQ(rowsTopDown(board->getScoresView()), "1 Ann 50\n2 Bo 20\n3 Cy 10\n");
    EXPECT_EQ(rowsTopDown(board->getMedalsView()), "1 Ann 1 0 0\n2 Bo 0 2 0\n");

    // The first row's top is the view's top edge.
    const ScrollView* view = board->getScoresView();
    const Node* container = view->getContainer();
    // Y grows upwards, so the top edge of each node is at its own height. The two tops meeting
    // means that the list opens scrolled to rank 1 and not to its end.
    const float viewTop = view->convertToWorldSpace(Vec2(0, view->getViewSize().height)).y;
    const float contentTop = container->convertToWorldSpace(Vec2(0, container->getContentSize().height)).y;
    EXPECT_NEAR(contentTop, viewTop, 0.01f);
}

TEST_F(LeaderboardTest, FlagsFollowTheTwoLetterCountryCode)
{
    // The flag frames have to be in the shared cache before a row is created, and the comparison
    // below looks them up there too.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("flags.plist");
    struct Case {
        const char* country;
        const char* frame; // null: the default flag
    };
    // Upper and lower case lead to the same frame. An empty code, one of three letters and one
    // without a frame all fall back to the default flag.
    const Case cases[] = {{"de", "DE.png"}, {"SE", "SE.png"}, {"", nullptr}, {"swe", nullptr}, {"zz", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        ScoresItem* row = ScoresItem::create("Ann", c.country, 10, 1);
        ASSERT_NE(row, nullptr);
        if (c.frame) {
            EXPECT_TRUE(row->getFlag()->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName(c.frame)));
        } else {
            // The default flag is its own picture file, so it is recognised by the file name. If
            // the path has no slash, npos + 1 wraps to 0 and the whole path is compared.
            const std::string path = row->getFlag()->getTexture()->getPath();
            EXPECT_EQ(path.substr(path.rfind('/') + 1), "lb-flag-default.png");
        }
    }
}

TEST_F(LeaderboardTest, ThePeriodTextTellsTheDaysHoursAndMinutesLeft)
{
    struct Case {
        int64_t secondsLeft;
        const char* text; // "" for no text
    };
    // Left-over seconds are dropped: 90061 seconds give 1d 1h 1m, and 59 give 0m. Leading units
    // that are zero are left out, but a zero between others stays, as in 1d 0h 2m. At zero or
    // below there is no text.
    const Case cases[] = {
        {86400 + 3600 + 60 + 1, "Ends in 1d 1h 1m"}, {86400 + 120, "Ends in 1d 0h 2m"},
        {16 * 3600 + 17 * 60, "Ends in 16h 17m"},     {59, "Ends in 0m"},
        {0, ""},                                    {-100, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        startScreen(720, 480);
        // Cuts off the closing brace to add the period's fields. The start lies 48 hours before
        // the wanted end: for 59 seconds left it is 172741 seconds ago, and 172800 - 172741 = 59.
        const std::string answer = std::string(kAnswer).substr(0, std::string(kAnswer).size() - 1) + R"(,"started":)" +
                                   std::to_string(kStartTime + c.secondsLeft - 48 * 3600) + R"(,"durationh":48})";
        downloadTables(answer.c_str());
        Leaderboard* board = open();
        EXPECT_EQ(textOf(board->getPeriodText()), c.text);
    }
}

TEST_F(LeaderboardTest, ThePeriodTextTakesTheUnitsOfItsLanguage)
{
    // 2880 + 180 + 4 = 3064 minutes, so that days, hours and minutes all appear.
    const int64_t minutes = 2 * 1440 + 3 * 60 + 4;
    useLanguage(kUiLanguageRussian);
    const std::string russian = Leaderboard::remainingTimeText(minutes);
    // Only the part with the numbers and units is searched for, so the words around it may change
    // without breaking the test.
    EXPECT_NE(russian.find("2 \xD0\xB4 3 \xD1\x87 4 \xD0\xBC\xD0\xB8\xD0\xBD"), std::string::npos) << russian;
    useLanguage(kUiLanguageFinnish);
    const std::string finnish = Leaderboard::remainingTimeText(minutes);
    EXPECT_NE(finnish.find("2 pv 3 t 4 min"), std::string::npos) << finnish;
    // Still in Finnish: 17 minutes are less than a day, so the day's unit must not appear.
    EXPECT_EQ(Leaderboard::remainingTimeText(17).find(" pv"), std::string::npos);
}

TEST_F(LeaderboardTest, TheTabsSwitchTheListsTheHeadingsAndThePlayersRows)
{
    downloadTables();
    Leaderboard* board = open();
    // Checks both sides of every pair, so a switch that shows the new tab without hiding the old
    // one fails.
    auto shows = [&](int tab) {
        const bool medals = tab == Leaderboard::kTabMedals;
        EXPECT_EQ(board->getTab(), tab);
        EXPECT_EQ(board->getMedalsCheckbox()->getState(), medals);
        EXPECT_EQ(board->getScoresCheckbox()->getState(), !medals);
        EXPECT_EQ(board->getGoldCup()->isVisible(), medals);
        EXPECT_EQ(board->getScoreBars()->isVisible(), !medals);
        EXPECT_EQ(board->getMedalsView()->isVisible(), medals);
        EXPECT_EQ(board->getScoresView()->isVisible(), !medals);
        EXPECT_EQ(board->getUserMedalsRow()->isVisible(), medals);
        EXPECT_EQ(board->getUserScoresRow()->isVisible(), !medals);
    };
    shows(Leaderboard::kTabScores);
    // A tap on the tab already selected must leave it selected. The two checkboxes act as a pair
    // of which exactly one is on, not as independent switches.
    tap(board->getScoresCheckbox());
    shows(Leaderboard::kTabScores);
    tap(board->getMedalsCheckbox());
    shows(Leaderboard::kTabMedals);
    tap(board->getMedalsCheckbox());
    shows(Leaderboard::kTabMedals);
    tap(board->getScoresCheckbox());
    shows(Leaderboard::kTabScores);
}

TEST_F(LeaderboardTest, ANameOfThreeToThirteenCharactersOtherThanTheCurrentOneIsKept)
{
    struct Case {
        const char* name;
        bool kept;
    };
    // Both limits are tried from either side: 2 and 3 characters, 13 and 14. The Cyrillic name
    // shows that letters are counted and not bytes.
    const Case cases[] = {
        {"Bo", false},
        {"Ann", true},
        {"Fourteen chars", false},
        {"Thirteen char", true},
        {"Ледоколледоко", true}, // thirteen letters, 26 bytes
        {"", false},
        {"Puck", false},         // the current name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startScreen(720, 480);
        // A name that was kept sets this flag to 1 and removes the name button, so without the
        // reset the next case could not open the dialog. The download sets the name back to
        // "Puck".
        prefs().flagusername = 0;
        downloadTables();
        Leaderboard* board = open();
        ASSERT_NE(board->getEditNameButton(), nullptr);
        tap(board->getEditNameButton());
        ASSERT_NE(board->getNameDialog(), nullptr);
        frames(15);
        board->getNameDialog()->setString(c.name);
        tap(board->getNameDialog()->getOkButton());
        frames(15);
        EXPECT_EQ(board->getNameDialog(), nullptr) << "the dialog closes either way";
        EXPECT_EQ(prefs().username, c.kept ? c.name : "Puck");
        EXPECT_EQ(prefs().flagusername, c.kept ? 1 : 0);
        EXPECT_EQ(board->getEditNameButton() == nullptr, c.kept);
        // The medals row is hidden on this tab, but it must carry the current name all the same,
        // ready for when the tab is switched.
        EXPECT_EQ(textOf(board->getUserMedalsRow()->getNameLabel()), prefs().username);
        // Opening the store again and reading the preferences from it shows that the name was
        // written out and was not just held in memory.
        reopenStore();
        Preferences::read();
        EXPECT_EQ(prefs().username, c.kept ? c.name : "Puck") << "saved at once";
    }
}

TEST_F(LeaderboardTest, WhileTheNameDialogIsOpenTheOverlayTakesNoTaps)
{
    prefs().flagusername = 0;
    downloadTables();
    Leaderboard* board = open();
    tap(board->getEditNameButton());
    frames(15);
    // Both taps are aimed at controls of the overlay behind the dialog. Neither may get through:
    // the tab stays the same and the owner hears nothing.
    tap(board->getMedalsCheckbox());
    tap(board->getCloseButton());
    EXPECT_EQ(board->getTab(), Leaderboard::kTabScores);
    EXPECT_EQ(mOwner.mLog, "");
    // The list takes its touches on its own, apart from the buttons, so it has to be switched off
    // separately and back on once the dialog is closed.
    EXPECT_FALSE(board->getScoresView()->isTouchEnabled());

    tap(board->getNameDialog()->getCloseButton());
    frames(15);
    EXPECT_EQ(board->getNameDialog(), nullptr);
    EXPECT_TRUE(board->getScoresView()->isTouchEnabled());
    tap(board->getCloseButton());
    EXPECT_NE(mOwner.mLog, "");
}

TEST_F(LeaderboardTest, TheCloseButtonAndTheBackKeyCallTheOwner)
{
    downloadTables();
    Leaderboard* board = open();
    tap(board->getCloseButton());
    // The overlay only tells its owner and does not remove itself, so it is still there to get the
    // back key after the tap.
    EXPECT_TRUE(Director::getInstance()->getKeypadDispatcher()->dispatchBackKey());
    const std::string log = mOwner.mLog;
    // The log has one '@' for each call to the owner, so two means that the button and the key
    // each called it once.
    EXPECT_EQ(std::count(log.begin(), log.end(), '@'), 2) << log;
}

TEST_F(LeaderboardTest, APlayerTheServiceGaveNoNameCanStillChooseOne)
{
    downloadTables();
    // Blanked after the download, which would otherwise fill in "Puck".
    prefs().username = "";
    Leaderboard* board = open();
    // Without a name there is no row for the player, but the name button is still offered.
    EXPECT_EQ(board->getUserScoresRow(), nullptr);
    ASSERT_NE(board->getEditNameButton(), nullptr);
    tap(board->getEditNameButton());
    frames(15);
    board->getNameDialog()->setString("Nova");
    tap(board->getNameDialog()->getOkButton());
    // No further frames are run after the tap, so the name, the button and the rows have to be up
    // to date at once.
    EXPECT_EQ(prefs().username, "Nova");
    EXPECT_EQ(board->getEditNameButton(), nullptr);
    ASSERT_NE(board->getUserScoresRow(), nullptr);
    EXPECT_EQ(textOf(board->getUserScoresRow()->getNameLabel()), "Nova");
    EXPECT_TRUE(board->getUserScoresRow()->isVisible());
    // The rows built after the naming follow the current tab, just as those built on opening do:
    // scores shown, medals hidden.
    EXPECT_FALSE(board->getUserMedalsRow()->isVisible());
}
