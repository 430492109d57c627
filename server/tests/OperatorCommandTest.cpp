/*
 * Covers the ban and reset-name commands, first as command-line arguments turned into settings,
 * then as effects on a running service. The fixture hands each command the test's own database,
 * key and clock, while posts and board reads go through the helpers of the base fixture. The
 * target's public id is always taken from a board read by another player, because a caller's own
 * row carries the caller's own id instead.
 */
#include "server/src/OperatorCommand.h"
#include "server/tests/support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using leaderboard::SettingsAction;

TEST(OperatorCommandLine, NamesTheCommandAndThePublicId)
{
    std::string error;
    SettingsAction action = SettingsAction::kServe;
    auto settings = leaderboard::parseSettings({"ban", "0123abcd", "--database-url", "dbname=x"}, nullptr, error, action);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(action, SettingsAction::kBan);
    EXPECT_EQ(settings->operand, "0123abcd");
    EXPECT_EQ(settings->databaseUrl, "dbname=x");
    settings = leaderboard::parseSettings({"reset-name", "ff"}, nullptr, error, action);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(action, SettingsAction::kResetName);
    // Without its operand the command is refused while parsing, before a database is involved.
    EXPECT_FALSE(leaderboard::parseSettings({"ban"}, nullptr, error, action));
}

class OperatorCommandTest : public ServerTest {
protected:
    bool run(SettingsAction action, const std::string& publicId)
    {
        std::string out;
        return leaderboard::runOperatorCommand(action, publicId, *mDatabase, mKey, mNowMs, out);
    }
};

TEST_F(OperatorCommandTest, ABannedPlayerLeavesTheTablesAndCannotPost)
{
    LeadeboardLoginData cheat = registerPlayer();
    LeadeboardLoginData honest = registerPlayer();
    ASSERT_EQ(post(cheat, 1350, 1), 200);
    ASSERT_EQ(post(honest, 20), 200);
    // The game reads the table worst first: the cheat is last.
    std::string cheatPublic = readBoard(honest.id).scores.back().userid;
    // Thirty-two zeros are as long as a public id but belong to no player, so the command must
    // report failure.
    EXPECT_FALSE(run(SettingsAction::kBan, std::string(32, '0')));
    ASSERT_TRUE(run(SettingsAction::kBan, cheatPublic));
    // Boards can be served from memory, so the clock moves on before the read that must show the
    // ban.
    advance(1000);
    ReadBoard board = readBoard(honest.id);
    ASSERT_EQ(board.scores.size(), 1u);
    EXPECT_EQ(board.scores[0].userid, honest.id);
    EXPECT_TRUE(board.medals.empty());
    EXPECT_EQ(post(cheat, 10), 403);
    // Both players had a row; one is left, so the ban removes the stored total and the refused
    // post adds none.
    EXPECT_EQ(queryNumber("SELECT count(*) FROM daily_totals"), 1);
}

TEST_F(OperatorCommandTest, AResetNameStaysThroughLaterPosts)
{
    LeadeboardLoginData rude = registerPlayer();
    rude.name = "Rude name";
    ASSERT_EQ(post(rude, 20), 200);
    LeadeboardLoginData reader = registerPlayer();
    std::string rudePublic = readBoard(reader.id).scores.at(0).userid;
    ASSERT_TRUE(run(SettingsAction::kResetName, rudePublic));
    advance(1000);
    std::string given = readBoard(reader.id).scores.at(0).name;
    EXPECT_EQ(given.substr(0, 6), "Player");
    // The client still sends the rude name: the points are added, 20 + 10 = 30, but the name is
    // not taken.
    ASSERT_EQ(post(rude, 10), 200);
    advance(1000);
    ReadBoard board = readBoard(reader.id);
    EXPECT_EQ(board.scores.at(0).name, given);
    EXPECT_EQ(board.scores.at(0).score, 30);
}

TEST_F(OperatorCommandTest, YesterdaysPublicIdIsFoundAfterMidnight)
{
    LeadeboardLoginData player = registerPlayer();
    LeadeboardLoginData reader = registerPlayer();
    ASSERT_EQ(post(player, 20), 200);
    std::string yesterdays = readBoard(reader.id).scores.at(0).userid;
    // Public ids change with the day, so the id copied from yesterday's board must still lead to
    // the same player.
    advance(kDayMs);
    ASSERT_TRUE(run(SettingsAction::kBan, yesterdays));
    EXPECT_EQ(post(player, 10), 403);
}

} // namespace
