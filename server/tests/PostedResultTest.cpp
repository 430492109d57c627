/*
 * Unit checks for what a post is parsed into, the country codes it may carry, and the hashing, ids
 * and key file behind the service's secrets. The functions are called directly, without a service
 * or database; only the key file case touches the disk.
 */
#include "server/src/Country.h"
#include "server/src/PostedResult.h"
#include "server/src/Secrets.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

using namespace leaderboard;

TEST(PostedResult, ReadsTheGamesBodyAndTheBoundOfOneMatch)
{
    std::string error;
    auto body = [](int score) {
        return "{\"id\":\"u\",\"name\":\"Puck\",\"country\":\"fi\",\"score\":" + std::to_string(score) +
               ",\"gold\":0,\"silver\":1,\"bronze\":0}";
    };
    std::optional<PostedResult> result = parsePostedResult(body(kMaxMatchScore), error);
    ASSERT_TRUE(result) << error;
    EXPECT_EQ(result->country, "FI");
    EXPECT_EQ(result->score, kMaxMatchScore);
    EXPECT_EQ(result->silver, 1);
    // The largest match score is itself accepted, and ten points more are refused.
    EXPECT_FALSE(parsePostedResult(body(kMaxMatchScore + 10), error));
    EXPECT_TRUE(parsePostedResult(body(0), error));
}

TEST(Country, OnlyAssignedCodesInEitherCase)
{
    EXPECT_EQ(countryCode("FI"), "FI");
    EXPECT_EQ(countryCode("se"), "SE");
    EXPECT_EQ(countryCode("Zw"), "ZW");
    EXPECT_EQ(countryCode("AD"), "AD");
    EXPECT_EQ(countryCode("XX"), "");
    // Familiar but not assigned: the ISO code of the United Kingdom is GB.
    EXPECT_EQ(countryCode("UK"), "");
    EXPECT_EQ(countryCode("FIN"), "");
    EXPECT_EQ(countryCode("F"), "");
    EXPECT_EQ(countryCode("1A"), "");
}

TEST(Secrets, HashesAndKeyedIds)
{
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The id is the first 32 of the 64 hex digits of an HMAC-SHA256.
    EXPECT_EQ(hmacId(std::string(20, '\x0b'), "Hi There"), "b0344c61d8db38535ca8afceaf0bf12b");
    std::string a = newSecretId();
    EXPECT_TRUE(isSecretIdShape(a));
    EXPECT_NE(a, newSecretId());
    // The length is right, but the shape allows lowercase hex only.
    EXPECT_FALSE(isSecretIdShape("ABCDEF0123456789abcdef0123456789"));
}

TEST(Secrets, TheKeyFileIsMadeOnceAndKept)
{
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char folder[] = "/tmp/brimfrost-key.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string path = std::string(folder) + "/hmac.key";
    std::string first;
    std::string second;
    std::string error;
    ASSERT_TRUE(loadOrCreateKey(path, first, error)) << error;
    ASSERT_TRUE(loadOrCreateKey(path, second, error)) << error;
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first, second);
    // The temporary stream is closed at the end of the statement, so the five bytes are on disk
    // before the next load, which must refuse them as a key.
    std::ofstream(path, std::ios::trunc) << "short";
    EXPECT_FALSE(loadOrCreateKey(path, first, error));
    // rmdir removes only an empty folder, so the file goes first.
    std::remove(path.c_str());
    rmdir(folder);
}
