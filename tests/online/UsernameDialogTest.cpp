// The user-name dialog on the headless backend: the character count, the length limit while
// typing, the line feed, the keyboard opened by the field, and what the delegate is told.

#include "online/screens/UsernameDialog.h"

#include "stage/core/ImeDispatcher.h"
#include "stage/scene/Sprite.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/ButtonItem.h"

#include <gtest/gtest.h>

#include <string>

using namespace stage;

namespace {

// Writes one word per call with a space after it, so a test can compare both the order and the
// number of calls.
class RecordingNameDelegate : public UsernameDialog::Delegate {
public:
    void onNameAcceptPressed() override { mLog += "accept "; }
    void onNameCancelPressed() override { mLog += "cancel "; }
    void onNameCloseComplete() override { mLog += "closed "; }
    std::string mLog;
};

class UsernameDialogTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Set before the dialog is created, because the dialog shows the current name as its
        // placeholder.
        prefs().username = "Puck";
        mDialog = UsernameDialog::create();
        ASSERT_NE(mDialog, nullptr);
        mDialog->setDelegate(&mDelegate);
        mDialog->setPosition(Vec2(360, 480 - mDialog->getContentSize().height * 0.5f));
        scene()->addChild(mDialog);
        mDialog->animateOpen();
        // Twenty frames let the opening animation finish, so taps meet the dialog at its final
        // size. The sounds made so far are then discarded.
        frames(20);
        sounds();
    }

    void TearDown() override
    {
        // The dispatcher is shared by all tests and may still be attached to this dialog's field,
        // so it is reset before the base class tears the scene down.
        ImeDispatcher::getInstance()->reset();
        UiTest::TearDown();
    }

    static void type(const std::string& text) { ImeDispatcher::getInstance()->dispatchInsertText(text); }
    // Compares with this dialog's own field, so a keyboard attached to something else does not
    // count as open.
    bool keyboardOpen() const { return ImeDispatcher::getInstance()->getAttachedDelegate() == mDialog->getTextField(); }

    UsernameDialog* mDialog = nullptr;
    RecordingNameDelegate mDelegate;
};

} // namespace

TEST(StrGetStringLength, CountsUtf8Characters)
{
    struct Case {
        const char* text;
        int length;
    };
    // The literals are split after the escapes because b and c are hex digits too and would
    // otherwise be read as part of \xA4.
    const Case cases[] = {
        {"abc", 3},
        {"\xC3\xA4" "bc", 3},                  // "äbc": four bytes
        {"", 0},
        {nullptr, 0},
        {"Ледокол", 7},                         // fourteen bytes
        {"\xF0\x9F\x8F\x92 ok", 4},             // a four-byte character, a space and two letters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StrGetStringLength(c.text), c.length) << (c.text ? c.text : "null");
    }
}

TEST_F(UsernameDialogTest, TheFieldTakesThirteenCharactersAtMost)
{
    tap(mDialog->getFieldBackground());
    ASSERT_TRUE(keyboardOpen());
    // Each я takes two bytes, so the full field holds 26 bytes; a limit counted in bytes would
    // stop after six letters.
    for (int i = 0; i < 13; ++i) {
        type("я");
    }
    EXPECT_EQ(StrGetStringLength(mDialog->getString().c_str()), 13);
    type("x");
    EXPECT_EQ(StrGetStringLength(mDialog->getString().c_str()), 13);
    // One delete removes the whole two-byte letter, which leaves twelve and makes room for the x.
    ImeDispatcher::getInstance()->dispatchDeleteBackward();
    type("x");
    EXPECT_EQ(mDialog->getString(), "яяяяяяяяяяяяx");

    // A pasted text that would run past the limit is refused whole; one that fits is taken.
    mDialog->setString("abcdefghij");
    // Ten letters and four more would make 14, so none of the four is inserted. Three more make
    // exactly 13 and fit.
    type("klmn");
    EXPECT_EQ(mDialog->getString(), "abcdefghij");
    type("klm");
    EXPECT_EQ(mDialog->getString(), "abcdefghijklm");
}

TEST_F(UsernameDialogTest, TheLineFeedEndsTheInputEvenWhenTheFieldIsFull)
{
    tap(mDialog->getFieldBackground());
    // This text has exactly 13 characters, so the line feed would be refused if it were counted
    // against the limit like other input.
    mDialog->setString("thirteen char");
    type("\n");
    EXPECT_FALSE(keyboardOpen());
    EXPECT_EQ(mDialog->getString(), "thirteen char");

    tap(mDialog->getFieldBackground());
    mDialog->setString("");
    // The text before the line feed is inserted, the line feed itself is not stored, and the
    // keyboard closes.
    type("Ice\n");
    EXPECT_EQ(mDialog->getString(), "Ice");
    EXPECT_FALSE(keyboardOpen());
    EXPECT_EQ(mDelegate.mLog, "") << "Return only closes the keyboard";
}

TEST_F(UsernameDialogTest, ATapOnTheFieldOpensTheKeyboardWithAClickAndATapElsewhereClosesIt)
{
    tap(mDialog->getFieldBackground());
    EXPECT_TRUE(keyboardOpen());
    EXPECT_EQ(sounds(), "playEffect tp.mp3\n");
    // The point is given in the bubble's own space and converted, since the bubble is scaled and
    // placed inside the dialog.
    const Vec2 belowField = mDialog->getBubble()->convertToWorldSpace(Vec2(200, 40));
    tapAt(belowField);
    EXPECT_FALSE(keyboardOpen());
    // Closing the keyboard makes no sound; the click belongs to opening it.
    EXPECT_EQ(sounds(), "");
}

TEST_F(UsernameDialogTest, ConfirmingWithoutTypingGivesAnEmptyText)
{
    EXPECT_EQ(mDialog->getTextField()->getPlaceholder(), "Puck");
    tap(mDialog->getOkButton());
    EXPECT_EQ(mDelegate.mLog, "accept ");
    // The placeholder is never returned as input, so whoever handles the accept call has to expect
    // an empty string when the player typed nothing.
    EXPECT_EQ(mDialog->getString(), "");
}

TEST_F(UsernameDialogTest, TheButtonsAndTheBackKeyOnlyTellTheDelegate)
{
    tap(mDialog->getCloseButton());
    Director::getInstance()->getKeypadDispatcher()->dispatchBackKey();
    EXPECT_EQ(mDelegate.mLog, "cancel cancel ");
    // The bubble still has its open scale of 0.8: the dialog does not close itself, and its owner
    // has to call animateClose().
    EXPECT_FLOAT_EQ(mDialog->getBubble()->getScale(), 0.8f);
}

TEST_F(UsernameDialogTest, ItPopsOpenAndClosedAndThenReportsTheEnd)
{
    EXPECT_FLOAT_EQ(mDialog->getBubble()->getScale(), 0.8f);
    tap(mDialog->getFieldBackground());
    mDialog->animateClose();
    // The keyboard goes away as soon as closing starts, before any frame has run.
    EXPECT_FALSE(keyboardOpen());
    // After 11 frames the animation is still running and nothing is reported; by the 13th the
    // bubble is at scale 0 and the delegate has been told once.
    frames(11);
    EXPECT_EQ(mDelegate.mLog, "");
    frames(2);
    EXPECT_EQ(mDelegate.mLog, "closed ");
    EXPECT_FLOAT_EQ(mDialog->getBubble()->getScale(), 0);
}

TEST_F(UsernameDialogTest, NothingUnderTheDialogTakesATap)
{
    uitest::Owner owner;
    ButtonItem* under = ButtonItem::create("lb-editname.png", nullptr);
    ASSERT_NE(under, nullptr);
    under->setPosition(Vec2(60, 40));
    under->setCallback(&owner, callfunc_selector(uitest::Owner::pressed));
    // Placed at z-order -1, below the dialog, with a working callback, so an empty log means that
    // the dialog kept the tap from it.
    scene()->addChild(under, -1);
    frames(1);
    tap(under);
    EXPECT_EQ(owner.mLog, "");
}

TEST_F(UsernameDialogTest, AWideNameIsShrunkIntoTheFieldOnOneLine)
{
    tap(mDialog->getFieldBackground());
    // Measured before typing, as the height of a single line; a name that wrapped would make the
    // field taller.
    const float lineHeight = mDialog->getTextField()->getContentSize().height;
    type("WWWWWWWWWWWWW");
    frames(1);
    const TextField* field = mDialog->getTextField();
    // The drawn width is the content width times the x scale, and it may fill 90% of the
    // background. With a background of 300, a text 450 wide would need a scale of 0.6 or less to
    // stay within 270. The 0.01 allows for float rounding.
    EXPECT_LE(field->getContentSize().width * field->getScaleX(), mDialog->getFieldBackground()->getContentSize().width * 0.9f + 0.01f);
    EXPECT_FLOAT_EQ(field->getContentSize().height, lineHeight);
    ImeDispatcher::getInstance()->dispatchDeleteBackward();
    mDialog->setString("Bo");
    frames(1);
    // A short name has to get its full scale back, so the shrinking cannot simply build on the
    // previous scale.
    EXPECT_FLOAT_EQ(field->getScaleX(), 1);
}
