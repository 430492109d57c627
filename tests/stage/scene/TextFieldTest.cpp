/*
 * Types into a TextField by way of the Director, as the platform's keyboard would, and checks its
 * text, its attachment to the input method, its keyboard calls and its look. Typed text and
 * deletions reach whichever field is attached; the field asks its delegate first and changes its
 * text if the delegate does not object. RecordingDelegate logs those questions in order and can
 * refuse them. FieldScene places a 200 × 40 field with such a delegate in the middle of the area
 * that the pixel checks scan.
 */
#include "stage/scene/TextField.h"

#include "stage/core/Director.h"
#include "stage/core/ImeDispatcher.h"
#include "tests/stage/scene/WidgetStage.h"

#include <gtest/gtest.h>

using namespace stage;
using stage::test::WidgetStage;

namespace {

// Records every delegate call and refuses what it is told to refuse.
class RecordingDelegate : public TextFieldDelegate {
public:
    bool onTextFieldAttachWithIME(TextField*) override
    {
        log += "attach;";
        // In these callbacks true means refuse. The call is logged before the answer, so a refused
        // attach still appears in the log.
        return refuseAttach;
    }
    bool onTextFieldDetachWithIME(TextField*) override
    {
        log += "detach;";
        return false;
    }
    bool onTextFieldInsertText(TextField* sender, const char* text, std::size_t length) override
    {
        // Built from pointer and length, so nothing here relies on a terminating zero.
        std::string inserted(text, length);
        log += "insert " + (inserted == "\n" ? std::string("LF") : inserted) + ";";
        // As the name dialog does: at most `limit` characters, the line feed always passes.
        return inserted != "\n" && sender->getString().size() >= limit;
    }
    bool onTextFieldDeleteBackward(TextField*, const char* text, std::size_t length) override
    {
        log += "delete " + std::string(text, length) + ";";
        return refuseDelete;
    }

    std::string log;
    bool refuseAttach = false;
    bool refuseDelete = false;
    std::size_t limit = 100;
};

struct FieldScene {
    WidgetStage stage;
    TextField* field = TextField::create("Your name", Size(200, 40), TextHAlignment::kCenter, "Helvetica", 24);
    RecordingDelegate delegate;

    // Held for the scene's life: a test may take the field off the screen and drop its own hold.
    FieldScene()
    {
        field->retain();
        field->setDelegate(&delegate);
        field->setPosition(160, 120);
        stage.scene()->addChild(field);
        stage.frames(1);
    }
    ~FieldScene()
    {
        // The scene may still hold the field after this release, and the delegate is destroyed
        // before the stage. Clearing the pointer first keeps the field from calling a dead
        // delegate.
        field->setDelegate(nullptr);
        field->release();
    }
    void type(const std::string& text) { Director::getInstance()->dispatchTextInput(text); }
};

} // namespace

TEST(TextField, TypesThroughTheInputMethodAndEndsOnLineFeed)
{
    FieldScene scene;
    bool keyboard = false;
    Director::getInstance()->setKeyboardHook([&](bool shown) { keyboard = shown; });
    EXPECT_EQ(scene.field->getString(), "");
    ASSERT_TRUE(scene.field->attachWithIME());
    EXPECT_TRUE(scene.field->isAttachedWithIME());
    EXPECT_TRUE(keyboard);

    scene.type("Aku");
    // One dispatch with a line feed at its end becomes two questions, first the text and then the
    // line feed, which ends the input and detaches the field. The log shows two spaces before
    // "Ankka" because the typed text begins with one.
    scene.type(" Ankka\n");
    EXPECT_EQ(scene.field->getString(), "Aku Ankka");
    EXPECT_FALSE(scene.field->isAttachedWithIME());
    EXPECT_FALSE(keyboard);
    EXPECT_EQ(scene.delegate.log, "attach;insert Aku;insert  Ankka;insert LF;detach;");
    // Detached, typing goes nowhere.
    scene.type("x");
    EXPECT_EQ(scene.field->getString(), "Aku Ankka");
}

TEST(TextField, ADelegateThatRefusesAnInsertionKeepsTheText)
{
    FieldScene scene;
    scene.delegate.limit = 3;
    scene.field->attachWithIME();
    scene.type("abc");
    scene.type("d");
    EXPECT_EQ(scene.field->getString(), "abc");
    // The line feed still ends the input.
    scene.type("\n");
    EXPECT_FALSE(scene.field->isAttachedWithIME());

    // A refusal makes attachWithIME return false and leaves the field detached.
    scene.delegate.refuseAttach = true;
    EXPECT_FALSE(scene.field->attachWithIME());
    EXPECT_FALSE(scene.field->isAttachedWithIME());
}

TEST(TextField, DeletingRemovesOneWholeCharacter)
{
    FieldScene scene;
    scene.field->attachWithIME();
    scene.type("Дед");
    // Three Cyrillic letters of two UTF-8 bytes each. Deleting has to remove both bytes of a
    // letter, or half a character would be left in the string.
    ASSERT_EQ(scene.field->getString().size(), 6u);
    Director::getInstance()->dispatchDeleteBackward();
    EXPECT_EQ(scene.field->getString(), "Де");
    scene.type("ä");
    Director::getInstance()->dispatchDeleteBackward();
    EXPECT_EQ(scene.field->getString(), "Де");
    EXPECT_NE(scene.delegate.log.find("delete д;"), std::string::npos);

    scene.delegate.refuseDelete = true;
    Director::getInstance()->dispatchDeleteBackward();
    EXPECT_EQ(scene.field->getString(), "Де");
    scene.delegate.refuseDelete = false;
    // Two letters are left, so the third deletion finds an empty text and must not reach the
    // delegate; an empty "delete ;" in the log would show that it did.
    Director::getInstance()->dispatchDeleteBackward();
    Director::getInstance()->dispatchDeleteBackward();
    Director::getInstance()->dispatchDeleteBackward(); // nothing left: nothing asked
    EXPECT_EQ(scene.field->getString(), "");
    EXPECT_EQ(scene.delegate.log.find("delete ;"), std::string::npos);
}

TEST(TextField, ShowsThePlaceholderDimmedWhileEmpty)
{
    FieldScene scene;
    scene.field->setColor(Color3B{255, 255, 255});
    scene.stage.frames(1);
    // Scans the field's own area, 200 × 40 around (160, 120), for the highest green value. The
    // edges of the letters blend into the background, so the maximum is what shows the text's full
    // colour.
    auto brightest = [&] {
        int best = 0;
        for (int y = 100; y < 140; ++y) {
            for (int x = 60; x < 260; ++x) {
                best = std::max(best, int(scene.stage.pixel(x, y).g));
            }
        }
        return best;
    };
    // The placeholder shows in its dimmer colour, the typed text in the field's own colour.
    EXPECT_NEAR(brightest(), TextField::kDefaultPlaceholderColor.g, 2);
    EXPECT_EQ(scene.field->getString(), "");
    scene.field->setString("Hi");
    scene.stage.frames(1);
    EXPECT_GE(brightest(), 253);
    scene.field->setString("");
    scene.field->setColorSpaceHolder(Color3B{0, 60, 0});
    scene.stage.frames(1);
    EXPECT_NEAR(brightest(), 60, 2);
    // The size stays as given to create, whatever text is shown.
    EXPECT_EQ(scene.field->getContentSize(), Size(200, 40));
}

TEST(TextField, TheCaretBlinksWhileAttached)
{
    FieldScene scene;
    EXPECT_FALSE(scene.field->isCaretShown());
    scene.field->attachWithIME();
    std::string blinks;
    for (int i = 0; i < 4; ++i) {
        // Read before the frames run, so the first entry is the state right after attaching; 30
        // frames then turn it over.
        blinks += scene.field->isCaretShown() ? "on " : "off ";
        scene.stage.frames(30);
    }
    EXPECT_EQ(blinks, "on off on off ");
    scene.field->detachWithIME();
    // After the fourth round of 30 frames the caret would be due to show again, so it is the
    // detaching that hides it.
    EXPECT_FALSE(scene.field->isCaretShown());
}

TEST(TextField, ADestroyedFieldLetsGoOfTheInputMethod)
{
    WidgetStage stage;
    TextField* field = TextField::create("name", "Helvetica", 20);
    field->retain();
    ASSERT_TRUE(field->attachWithIME());
    field->release();
    // The release gives up the test's own hold, and the frame lets go of the one left from create,
    // which destroys the field. The dispatcher must forget it by then, or the text sent below
    // would go to a dead object.
    stage.frames(1);
    EXPECT_EQ(ImeDispatcher::getInstance()->getAttachedDelegate(), nullptr);
    Director::getInstance()->dispatchTextInput("still fine");
}

TEST(TextField, AFieldTakenOffTheScreenHidesTheKeyboard)
{
    FieldScene scene;
    std::string keyboard;
    ImeDispatcher::getInstance()->setKeyboardHook([&](bool shown) { keyboard += shown ? "shown;" : "hidden;"; });
    // Keeps the field alive after it leaves the scene, so that the hidden keyboard comes from the
    // removal and not from the field's destruction. The release below balances it.
    scene.field->retain();
    ASSERT_TRUE(scene.field->attachWithIME());
    scene.field->removeFromParent();
    EXPECT_EQ(keyboard, "shown;hidden;");
    EXPECT_EQ(ImeDispatcher::getInstance()->getAttachedDelegate(), nullptr);
    EXPECT_FALSE(scene.field->isCaretShown());
    scene.field->release();
    // The hook refers to the local `keyboard`, and the dispatcher outlives this test, so the hook
    // has to go before the function returns.
    ImeDispatcher::getInstance()->setKeyboardHook(nullptr);
}
