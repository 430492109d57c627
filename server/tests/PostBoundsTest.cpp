// The bounds a post must keep beyond one match's own limits, and the idempotency key that makes
// a retried post count once: each refusal answers 4xx and stores nothing.

#include "online/NetworkData.h"
#include "server/tests/support/TestHttpClient.h"
#include "server/tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

// The test clock counts in milliseconds, so advance() takes multiples of this.
constexpr int64_t kSecond = 1000;

class PostBoundsTest : public ServerTest {
protected:
    // The game's own bounds, and limits loose enough not to interfere.
    leaderboard::Settings boundedSettings() const
    {
        leaderboard::Settings settings = looseSettings();
        settings.postBounds = leaderboard::PostBounds{};
        return settings;
    }

    // Moves the clock on by a second before reading, since a board may come from memory. A test
    // that goes on to measure the pace must count that second.
    int64_t totalScore(const LeadeboardLoginData& player)
    {
        advance(1000);
        return readBoard(player.id).me.score;
    }
};

TEST_F(PostBoundsTest, PointsFollowThePlaySinceTheLastAcceptedPost)
{
    startService(boundedSettings());
    LeadeboardLoginData player = registerPlayer();
    // 5 points a second of play since registration: 295 after 59 s.
    advance(59 * kSecond);
    EXPECT_EQ(post(player, 300), 429);
    // The refusal moved nothing: one second later the same post is measured from registration.
    advance(kSecond);
    EXPECT_EQ(post(player, 300), 200);
    // No time has passed since the accepted post, so even 10 points have to wait their 2 s.
    EXPECT_EQ(post(player, 10), 429);
    advance(2 * kSecond);
    EXPECT_EQ(post(player, 10), 200);
    // A longest match's 1350 points need 270 s.
    advance(269 * kSecond);
    EXPECT_EQ(post(player, 1350), 429);
    advance(kSecond);
    EXPECT_EQ(post(player, 1350), 200);
    // Only the accepted posts count: 300 + 10 + 1350.
    EXPECT_EQ(totalScore(player), 1660);
}

TEST_F(PostBoundsTest, OneMedalPerShortestChampionship)
{
    startService(boundedSettings());
    LeadeboardLoginData player = registerPlayer();
    // Four matches of three 30-second periods: 360 s from registration to the first medal.
    advance(359 * kSecond);
    // The 20 points are far below what 359 s allow, so it is the medal that is refused.
    EXPECT_EQ(post(player, 20, 1), 429);
    advance(kSecond);
    EXPECT_EQ(post(player, 20, 1), 200);
    advance(359 * kSecond);
    // Gold and silver share one wait: this silver is measured from the gold one, 359 s ago.
    EXPECT_EQ(post(player, 0, 0, 1), 429);
    // A match without a medal in between is let through and does not restart the medal's wait.
    EXPECT_EQ(post(player, 30), 200);
    advance(kSecond);
    EXPECT_EQ(post(player, 0, 0, 1), 200);
    advance(1000);
    ReadBoard board = readBoard(player.id);
    EXPECT_EQ(board.me.gold, 1);
    EXPECT_EQ(board.me.silver, 1);
    // 20 points came with the gold medal and 30 with the match between; the silver post had none.
    EXPECT_EQ(board.me.score, 50);
}

TEST_F(PostBoundsTest, TheDayHasCapsOfPointsAndMedals)
{
    leaderboard::Settings settings = looseSettings();
    settings.postBounds.dailyPoints = 100;
    settings.postBounds.dailyMedals = 1;
    startService(settings);
    LeadeboardLoginData player = registerPlayer();
    EXPECT_EQ(post(player, 60, 1), 200);
    // 60 + 50 would pass the cap of 100. The post is refused whole, not cut down to the 40 points
    // that are left.
    EXPECT_EQ(post(player, 50), 429);
    // The day's single medal was the gold one, so a silver is over the cap too.
    EXPECT_EQ(post(player, 0, 0, 1), 429);
    // Reaching the cap exactly is allowed; the next 10 points are not.
    EXPECT_EQ(post(player, 40), 200);
    EXPECT_EQ(post(player, 10), 429);
    advance(1000);
    ReadBoard today = readBoard(player.id);
    EXPECT_EQ(today.me.score, 100);
    EXPECT_EQ(today.me.gold, 1);
    EXPECT_EQ(today.me.silver, 0);
    // The next day starts afresh.
    advance(kDayMs);
    EXPECT_EQ(post(player, 60, 0, 1), 200);
    EXPECT_EQ(totalScore(player), 60);
}

TEST_F(PostBoundsTest, ARetriedPostWithItsKeyIsStoredOnce)
{
    startService(boundedSettings());
    LeadeboardLoginData player = registerPlayer();
    // Ten minutes of play allow 3000 points and a medal, so pace does not disturb the first post.
    advance(600 * kSecond);
    EXPECT_EQ(postWithKey(player, "result-1", 40, 1), 200);
    // The retry comes at once, faster than the pace would let a new result through.
    EXPECT_EQ(postWithKey(player, "result-1", 40, 1), 200);
    // A key belongs to the result it was first sent with; other contents under it are an error,
    // not a retry.
    EXPECT_EQ(postWithKey(player, "result-1", 50), 422);
    // A malformed key, with a space or 65 characters long, is refused before its result can count.
    EXPECT_EQ(postWithKey(player, "has space", 40), 400);
    EXPECT_EQ(postWithKey(player, std::string(65, 'k'), 40), 400);
    advance(1000);
    ReadBoard board = readBoard(player.id);
    EXPECT_EQ(board.me.score, 40);
    EXPECT_EQ(board.me.gold, 1);
    EXPECT_EQ(queryNumber("SELECT count(*) FROM post_keys"), 1);
    // A refused post keeps no key: the same key is taken once the post passes.
    EXPECT_EQ(postWithKey(player, "result-2", 1000), 429);
    // 1000 points need 200 s of play, and only the one second above had passed since the first
    // post.
    advance(200 * kSecond);
    EXPECT_EQ(postWithKey(player, "result-2", 1000), 200);
    EXPECT_EQ(totalScore(player), 1040);
}

TEST_F(PostBoundsTest, RetriesAtTheSameMomentAreStoredOnce)
{
    LeadeboardLoginData player = registerPlayer();
    std::vector<std::thread> threads;
    // Every thread must get 200, also those that lose the race: a client cannot tell that its twin
    // was stored first. The counter is atomic because the threads share it.
    std::atomic<int> answered{0};
    for (int t = 0; t < 16; ++t) {
        threads.emplace_back([&] {
            if (postWithKey(player, "same-result", 30) == 200) {
                ++answered;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(answered, 16);
    EXPECT_EQ(totalScore(player), 30);
}

TEST_F(PostBoundsTest, KeysAreForgottenAfterTheirLifetime)
{
    LeadeboardLoginData player = registerPlayer();
    EXPECT_EQ(postWithKey(player, "old", 10), 200);
    // Two minutes short of 24 hours the key still marks a retry, so no second row appears.
    advance(24 * 3600 * kSecond - 120 * kSecond);
    EXPECT_EQ(postWithKey(player, "old", 10), 200);
    EXPECT_EQ(queryNumber("SELECT count(*) FROM post_keys"), 1);
    // Now one minute past 24 hours since the first post. The retry in between did not prolong the
    // key's life, or its row would still be there.
    advance(180 * kSecond);
    // This post brings no key of its own, so an empty table afterwards means that the old one was
    // removed.
    EXPECT_EQ(post(player, 10), 200);
    EXPECT_EQ(queryNumber("SELECT count(*) FROM post_keys"), 0);
}

TEST_F(PostBoundsTest, RegistrationsAreCountedPerIpv4Slash24AndIpv6Slash64)
{
    leaderboard::Settings settings = looseSettings();
    // A burst of two, then one a minute; the clock stands still in this test, so each network gets
    // exactly two.
    settings.registerLimit = {2, 60000};
    startService(settings);
    // Calls the service directly, because requests over the loopback socket could not come from
    // different addresses. The answer arrives through a callback, and waiting on the future keeps
    // the request and the promise alive until then.
    auto registerFrom = [&](const char* address) {
        leaderboard::HttpRequest request;
        request.method = "POST";
        request.path = "/v1/register";
        request.clientAddress = address;
        request.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::promise<int> status;
        mService->handle(request, [&](leaderboard::HttpResponse response) { status.set_value(response.status); });
        return status.get_future().get();
    };
    EXPECT_EQ(registerFrom("203.0.113.7"), 200);
    EXPECT_EQ(registerFrom("203.0.113.200"), 200);
    EXPECT_EQ(registerFrom("203.0.113.9"), 429);
    // An IPv4 address mapped into IPv6 falls under its IPv4 /24, so it does not open a fresh
    // allowance.
    EXPECT_EQ(registerFrom("::ffff:203.0.113.10"), 429);
    EXPECT_EQ(registerFrom("203.0.114.9"), 200);
    // The next three addresses share their first 64 bits, 2001:db8:1:2, and so one allowance;
    // 2001:db8:1:3 has another.
    EXPECT_EQ(registerFrom("2001:db8:1:2::1"), 200);
    EXPECT_EQ(registerFrom("2001:db8:1:2:ffff:ffff:ffff:fffe"), 200);
    EXPECT_EQ(registerFrom("2001:db8:1:2:1234::5"), 429);
    EXPECT_EQ(registerFrom("2001:db8:1:3::1"), 200);
    // One row for each of the six answers of 200; the refused registrations store nothing.
    EXPECT_EQ(queryNumber("SELECT count(*) FROM players"), 6);
}

TEST_F(PostBoundsTest, IdsThatNeverPostedExpire)
{
    LeadeboardLoginData poster = registerPlayer();
    LeadeboardLoginData idle = registerPlayer();
    ASSERT_EQ(post(poster, 10), 200);
    advance(30 * kDayMs - 120 * kSecond);
    // Two minutes before the 30 days are over the idle id is still stored; the reader registered
    // here is the third row.
    EXPECT_EQ(readBoard(registerPlayer().id).status, 200);
    EXPECT_EQ(queryNumber("SELECT count(*) FROM players"), 3);
    // One minute past 30 days: the id without a post is unknown, while the one that posted remains
    // valid.
    advance(180 * kSecond);
    EXPECT_EQ(post(idle, 10), 401);
    EXPECT_EQ(readBoard(idle.id).status, 401);
    EXPECT_EQ(readBoard(poster.id).status, 200);
    EXPECT_EQ(post(poster, 10), 200);
    // The poster and the reader registered three minutes ago are left.
    EXPECT_EQ(queryNumber("SELECT count(*) FROM players"), 2);
}

TEST_F(PostBoundsTest, PublicIdsChangeFromDayToDayAndOwnRowsKeepTheCallersId)
{
    LeadeboardLoginData player = registerPlayer();
    LeadeboardLoginData reader = registerPlayer();
    ASSERT_EQ(post(player, 10), 200);
    std::string today = readBoard(reader.id).scores.at(0).userid;
    EXPECT_EQ(readBoard(player.id).scores.at(0).userid, player.id);
    advance(kDayMs);
    // The tables are per day, so the player has to post again to appear in the new one.
    ASSERT_EQ(post(player, 10), 200);
    ReadBoard tomorrow = readBoard(reader.id);
    ASSERT_EQ(tomorrow.scores.size(), 1u);
    EXPECT_NE(tomorrow.scores[0].userid, today);
    EXPECT_EQ(tomorrow.scores[0].userid.size(), 32u);
    EXPECT_EQ(readBoard(player.id).scores.at(0).userid, player.id);
}

TEST_F(PostBoundsTest, NamesAreStoredComposedAndInvisibleOnesRefused)
{
    LeadeboardLoginData player = registerPlayer();
    player.name = "Pe\xcc\x81pe";
    ASSERT_EQ(post(player, 10), 200);
    // Zero-width spaces, a right-to-left override before letters, and plain spaces: all long
    // enough, so length is not why they are refused.
    for (const char* name : {"\xe2\x80\x8b\xe2\x80\x8b\xe2\x80\x8b", "\xe2\x80\xae" "kcuP", "   "}) {
        player.name = name;
        EXPECT_EQ(post(player, 10), 400) << name;
    }
    advance(1000);
    ReadBoard board = readBoard(player.id);
    ASSERT_EQ(board.scores.size(), 1u);
    EXPECT_EQ(board.scores[0].name, "P\xc3\xa9pe");
    // The refused posts added nothing and left the stored name alone.
    EXPECT_EQ(board.me.score, 10);
}

} // namespace
