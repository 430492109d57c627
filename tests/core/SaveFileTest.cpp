/*
 * Checks the text form of the game's record: savefile::exportRecord() makes it from prefs(),
 * savefile::check() judges it, and savefile::importRecord() puts it in place of the current
 * record. Most tests export a partly played record, alter the text and reset the record, so that
 * what is found afterwards shows what the import did. replaced() alters the text and leaves the
 * old checksum, while reworked() makes a matching one; this decides whether a refusal is about
 * damage or about content.
 */
#include "core/SaveFile.h"

#include "core/Achievements.h"
#include "core/Preferences.h"
#include "online/Gamecenter.h"
#include "stage/io/UserDefault.h"
#include "tests/support/GameTest.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cinttypes>
#include <cstdio>
#include <functional>
#include <string>

using SaveFileTest = GameTest;

namespace {

/// A record with something in every kind of field.
void playSome(Preferences& p)
{
    // The test of damaged files looks for 2031 in the exported text, so a change here has to be
    // made there too.
    p.coins = 2031;
    p.stick = 4;
    p.gold = 2;
    p.bronze = 1;
    p.champOver = false;
    p.champRound = 3;
    p.team1 = 5;
    p.roundRobinTeam[7] = 11;
    // 612.3 has no exact binary form, so the exact comparison after an import also tests that the
    // file keeps enough digits.
    p.periodTimer = 612.3f;
    p.music = false;
    p.username = "Ледяной \"Волк\"";
    p.userid = "u-51f3";
    p.cachesync = 1'798'000'000;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    // A failed search is reported here, so a case cannot quietly run on an unaltered file. ASSERT
    // would need a function that returns void.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

/// `file` with its record changed by `edit` and the checksum made again as the format defines it
/// (FNV-1a 64 over the record's compact text), as a file of another build would be.
std::string reworked(const std::string& file, const std::function<void(rapidjson::Document&)>& edit)
{
    rapidjson::Document document;
    document.Parse(file.c_str());
    edit(document);
    rapidjson::StringBuffer compact;
    rapidjson::Writer<rapidjson::StringBuffer> compactWriter(compact);
    document["record"].Accept(compactWriter);
    uint64_t hash = 14695981039346656037ull;
    for (const char* c = compact.GetString(); *c; ++c) {
        // The cast matters for the UTF-8 bytes of the user name: where char is signed, a byte
        // above 127 would sign-extend and change the upper bits of the hash. The product wraps
        // modulo 2^64, as FNV expects.
        hash = (hash ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
    }
    char checksum[32];
    // The prefix of 8 characters, 16 hex digits padded with zeros and the terminator need 25 of
    // the 32 bytes.
    std::snprintf(checksum, sizeof checksum, "fnv1a64:%016" PRIx64, hash);
    document["checksum"].SetString(checksum, document.GetAllocator());
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(text);
    document.Accept(writer);
    return text.GetString();
}

} // namespace

TEST_F(SaveFileTest, AFileFromBeforeAValueExistedLeavesItFreshAndOneWithUnknownValuesIsRefused)
{
    playSome(prefs());
    const std::string file = savefile::exportRecord();
    const std::string older = reworked(file, [](rapidjson::Document& d) { d["record"].RemoveMember("stick"); });
    const std::string foreign = reworked(file, [](rapidjson::Document& d) {
        d["record"].AddMember("hats", 3, d.GetAllocator());
    });
    prefs().resetToInitialValues();
    // 9 differs from the exported 4 and from the fresh 0, so the check below tells which of the
    // three the import left.
    prefs().stick = 9;
    Preferences::write();

    std::string why;
    EXPECT_FALSE(savefile::check(foreign, why));
    EXPECT_NE(why.find("does not know"), std::string::npos) << why;
    ASSERT_TRUE(savefile::importRecord(older, why)) << why;
    EXPECT_EQ(prefs().stick, 0) << "a value the file does not hold is a fresh install's";
    EXPECT_EQ(prefs().coins, 2031);
}

TEST_F(SaveFileTest, AFileFromBeforeTheAchievementsWereKeptTakesThemFromItsTotals)
{
    playSome(prefs());
    prefs().userTotalGoals = 130;
    // A file written before the unlocks were kept: no achievement keys.
    const std::string older = reworked(savefile::exportRecord(), [](rapidjson::Document& d) {
        rapidjson::Value& record = d["record"];
        for (auto member = record.MemberBegin(); member != record.MemberEnd();) {
            const bool unlock = std::string(member->name.GetString()).rfind("achievement", 0) == 0;
            // EraseMember returns the member after the erased one, so only a kept member steps on.
            // The loop asks for the end again each time because erasing moves it.
            member = unlock ? record.EraseMember(member) : member + 1;
        }
    });
    ASSERT_EQ(older.find("achievement"), std::string::npos);
    // This machine's player holds another achievement, which the import replaces too.
    prefs().resetToInitialValues();
    prefs().achievementUnlocked[Gamecenter::kAchievementSilver] = true;
    Preferences::write();

    std::string why;
    ASSERT_TRUE(savefile::check(older, why)) << why;
    ASSERT_TRUE(savefile::importRecord(older, why)) << why;
    reopenStore();
    prefs().resetToInitialValues();
    Preferences::read();
    EXPECT_EQ(prefs().coins, 2031);
    std::vector<int> unlocked;
    for (int category = 0; category < Gamecenter::kAchievementCount; ++category) {
        if (isAchievementUnlocked(category)) {
            unlocked.push_back(category);
        }
    }
    // 130 goals reach the step at 100 but not the one at 500, the 2 golds give the world cup and
    // the 1 bronze its own. Silver was held only by the local player, so it must be gone.
    EXPECT_EQ(unlocked, (std::vector<int>{Gamecenter::kAchievementGoals100, Gamecenter::kAchievementWorldCup,
                                          Gamecenter::kAchievementBronze}));
    // A file written now holds them.
    std::string current = savefile::exportRecord();
    EXPECT_NE(current.find("\"achievementBronze\": true"), std::string::npos);
}

TEST_F(SaveFileTest, AnExportedRecordImportsExactly)
{
    playSome(prefs());
    const Preferences played = prefs();
    const std::string file = savefile::exportRecord();
    ASSERT_FALSE(file.empty());

    prefs().resetToInitialValues();
    Preferences::write();
    std::string why;
    ASSERT_TRUE(savefile::importRecord(file, why)) << why;
    reopenStore();
    // The store and the record both start afresh here, so the values can come only from what
    // importRecord() stored.
    prefs().resetToInitialValues();
    Preferences::read();
    Preferences expected = played;
    expected.country = prefs().country;
    EXPECT_TRUE(prefs() == expected);
    EXPECT_EQ(savefile::exportRecord(), file) << "the same record gives the same file";
}

TEST_F(SaveFileTest, ADamagedForeignOrNewerFileChangesNothingAndSaysWhy)
{
    playSome(prefs());
    const std::string file = savefile::exportRecord();
    // exportRecord() writes even an impossible value with a matching checksum, so this file is
    // refused for its range and not as damaged.
    prefs().coins = -5;
    const std::string impossible = savefile::exportRecord();
    prefs().resetToInitialValues();
    prefs().coins = 77;
    Preferences::write();

    struct Case {
        const char* what;
        std::string text;
        const char* why;
    };
    // The checksum covers only the record, so altering the version does not make a file count as
    // damaged. 9031 coins would be a possible count, and only the checksum gives that change away.
    const Case cases[] = {
        {"empty", "", "not a saved record of this game"},
        {"not JSON", "coins = 5\n", "not a saved record of this game"},
        {"another format", replaced(file, "brimfrost-save", "other-save"), "not a saved record of this game"},
        {"newer", replaced(file, "\"version\": 1", "\"version\": 2"), "made by a newer version"},
        {"no version", replaced(file, "\"version\": 1", "\"version\": \"one\""), "version is missing"},
        {"a value changed", replaced(file, "2031", "9031"), "damaged"},
        {"cut short", file.substr(0, file.size() / 2), "not a saved record of this game"},
        {"checksum gone", replaced(file, "\"checksum\"", "\"checksun\""), "damaged"},
        {"a value the game cannot produce", impossible, "\"coins\" is outside what the game can produce"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(savefile::check(c.text, why)) << c.what;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
        EXPECT_FALSE(savefile::importRecord(c.text, why)) << c.what;
        reopenStore();
        EXPECT_EQ(stage::UserDefault::getInstance()->getIntegerForKey("coins"), 77) << c.what << ": the record changed";
    }
}

TEST_F(SaveFileTest, ProgressIsWhatAFreshInstallDoesNotHave)
{
    std::string summary;
    // The 30 coins of a fresh install do not count as progress.
    EXPECT_FALSE(savefile::hasProgress(summary));
    prefs().coins = 85;
    prefs().gold = 1;
    Preferences::write();
    // With the record in memory reset, the 85 coins can be found only in the store.
    prefs().resetToInitialValues();
    EXPECT_TRUE(savefile::hasProgress(summary));
    EXPECT_NE(summary.find("85 coins"), std::string::npos) << summary;
}
