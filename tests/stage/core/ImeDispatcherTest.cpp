/*
 * Checks that typed text and backspace reach only the one attached field and that the keyboard
 * hook follows the attachment. Field and the hook write to the same string, so a single comparison
 * settles the order of both.
 */
#include "stage/core/ImeDispatcher.h"
#include "tests/stage/core/EngineTestFixture.h"

#include <memory>

namespace stage {
namespace {

class Field : public ImeDelegate {
public:
    Field(std::string name, std::string* log) : mName(std::move(name)), mLog(log) {}
    bool canAttachWithIME() override { return mCanAttach; }
    bool canDetachWithIME() override { return mCanDetach; }
    void didAttachWithIME() override { *mLog += mName + ".attach "; }
    void didDetachWithIME() override { *mLog += mName + ".detach "; }
    void insertText(const std::string& text) override { *mLog += mName + ".insert(" + text + ") "; }
    void deleteBackward() override { *mLog += mName + ".delete "; }
    std::string mName;
    std::string* mLog;
    bool mCanAttach = true;
    bool mCanDetach = true;
};

using ImeDispatcherTest = test::EngineTest;

TEST_F(ImeDispatcherTest, OneFieldAtATimeGetsTextAndTheKeyboardFollows)
{
    Director* director = Director::getInstance();
    director->setKeyboardHook([this](bool shown) { mLog += shown ? "keyboard.on " : "keyboard.off "; });
    ImeDispatcher* ime = director->getImeDispatcher();
    Field name("name", &mLog);
    Field other("other", &mLog);

    // Nothing is attached yet, so this text must leave no trace in the log.
    director->dispatchTextInput("lost");
    EXPECT_TRUE(ime->attachDelegateWithIME(&name));
    director->dispatchTextInput("Väinö");
    director->dispatchDeleteBackward();
    name.mCanDetach = false;
    // The attached field refuses to let go, so the newcomer is turned away and neither of them
    // logs anything.
    EXPECT_FALSE(ime->attachDelegateWithIME(&other));
    name.mCanDetach = true;
    EXPECT_TRUE(ime->attachDelegateWithIME(&other));
    // This field lost its place to the other one, so detaching it fails and leaves the keyboard
    // on.
    EXPECT_FALSE(ime->detachDelegateWithIME(&name));
    EXPECT_TRUE(ime->detachDelegateWithIME(&other));
    EXPECT_EQ(mLog, "name.attach keyboard.on name.insert(Väinö) name.delete "
                    "name.detach other.attach keyboard.on other.detach keyboard.off ");
}

TEST_F(ImeDispatcherTest, ADestroyedFieldDetachesItself)
{
    Director* director = Director::getInstance();
    director->setKeyboardHook([this](bool shown) { mLog += shown ? "on " : "off "; });
    {
        // Destroyed while attached. The log gets "off " but no "f.detach ", since the Field part
        // is already gone when its base class is destroyed and the override can no longer run.
        auto field = std::make_unique<Field>("f", &mLog);
        director->getImeDispatcher()->attachDelegateWithIME(field.get());
    }
    EXPECT_EQ(director->getImeDispatcher()->getAttachedDelegate(), nullptr);
    director->dispatchTextInput("x");
    EXPECT_EQ(mLog, "f.attach on off ");
}

} // namespace
} // namespace stage
