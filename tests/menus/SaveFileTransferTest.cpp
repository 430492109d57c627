/*
 * Checks handing the record out as text and taking one in, with a host made of four callbacks that
 * note what they are given in the fixture's fields. The options screen offers its two buttons only
 * while such a host is set. An incoming text goes through receiveSaveFile(), and the tests follow
 * its result into the preferences, the running scene and the store.
 */
#include "menus/SaveFileTransfer.h"

#include "core/Preferences.h"
#include "core/SaveFile.h"
#include "menus/MenuOptions.h"
#include "tests/menus/MenuScreenTest.h"
#include "ui/ButtonItem.h"

#include <string>
#include <vector>

using menutest::MenuScreenTest;

namespace {

/// A host that keeps what the game hands it and answers the question as told.
class SaveFileTransferTest : public MenuScreenTest {
protected:
    void SetUp() override
    {
        MenuScreenTest::SetUp();
        // In order: take the exported text, let the player choose a file, ask a question and
        // return its answer, show a message.
        setSaveFileHost({[this](const std::string& text) { offered.push_back(text); }, [this] { ++choices; },
                         [this](const std::string& question) {
                             questions.push_back(question);
                             return answer;
                         },
                         [this](const std::string& message) { told.push_back(message); }});
    }
    void TearDown() override
    {
        // The callbacks hold this fixture's address, so the host has to be removed before the
        // fixture is destroyed.
        setSaveFileHost({});
        MenuScreenTest::TearDown();
    }

    /// Another machine's record as its file: 777 coins and a gold medal.
    std::string otherMachinesFile()
    {
        const Preferences mine = prefs();
        prefs().coins = 777;
        prefs().gold = 1;
        const std::string file = savefile::exportRecord();
        // Puts the player's own record back, then writes it so that memory and store agree again.
        prefs() = mine;
        Preferences::write();
        return file;
    }

    std::vector<std::string> offered;
    int choices = 0;
    std::vector<std::string> questions;
    std::vector<std::string> told;
    bool answer = true;
};

} // namespace

TEST_F(SaveFileTransferTest, TheOptionsOfferTheRecordAndAskForAFile)
{
    prefs().coins = 321;
    show(MenuOptions::scene(), framesFor(0.35f) + 2);
    auto* options = runningScreen<MenuOptions>();
    ASSERT_NE(options, nullptr);
    tapOn(options->getSaveDownloadButton());
    ASSERT_EQ(offered.size(), 1u);
    std::string why;
    EXPECT_TRUE(savefile::check(offered[0], why)) << why;
    EXPECT_NE(offered[0].find("321"), std::string::npos);
    tapOn(options->getSaveUploadButton());
    EXPECT_EQ(choices, 1);

    // Whether there are buttons is decided while the screen is built, so it is shown anew after
    // the host is gone.
    setSaveFileHost({});
    show(MenuOptions::scene(), 2);
    EXPECT_EQ(runningScreen<MenuOptions>()->getSaveDownloadButton(), nullptr) << "no host, no buttons";
}

// What a chosen file does: refused with its reason, kept out by a "no", or in after a "yes"
// (asked only where there was progress to lose), the main menu then showing it.
TEST_F(SaveFileTransferTest, AChosenFileReplacesTheRecordOnlyWhenSoundAndAgreed)
{
    const std::string file = otherMachinesFile();
    struct Case {
        const char* what;
        std::string text;
        int coinsBefore;
        bool answer;
        bool replaced;
        std::size_t questions;
        std::size_t told;
    };
    // Works on a copy, leaving the good file for the later cases. Length and form stay the same
    // and one digit differs.
    const std::string damaged = std::string(file).replace(file.find("777"), 3, "778");
    const std::vector<Case> cases = {
        {"damaged", damaged, 50, true, false, 0, 1},
        {"not a save", "{\"hello\": 1}", 50, true, false, 0, 1},
        {"progress kept by a no", file, 50, false, false, 1, 0},
        {"progress replaced after a yes", file, 50, true, true, 1, 0},
        {"a fresh record replaced unasked", file, -1, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs().resetToInitialValues();
        // A negative count leaves the record as reset, with no progress to ask about.
        if (c.coinsBefore >= 0) {
            prefs().coins = c.coinsBefore;
            prefs().silver = 2;
        }
        Preferences::write();
        const int coins = prefs().coins;
        show(MenuOptions::scene(), 2);
        questions.clear();
        told.clear();
        answer = c.answer;

        EXPECT_EQ(receiveSaveFile(c.text), c.replaced);
        runFrames(2);
        EXPECT_EQ(questions.size(), c.questions);
        EXPECT_EQ(told.size(), c.told);
        EXPECT_EQ(prefs().coins, c.replaced ? 777 : coins);
        EXPECT_EQ(runningSceneTag(), c.replaced ? kSceneIdMainMenu : kSceneIdOptions);
        // Reads the record back from the store: a replacement has to be saved too, and a refusal
        // has to leave the 50 coins written before it.
        reopenStore();
        Preferences::read();
        EXPECT_EQ(prefs().coins, c.replaced ? 777 : coins) << "as stored";
    }
}
