/*
 * Runs the JNI helpers against a Java virtual machine and checks the conversion between standard
 * UTF-8 and the VM's modified form. Most calls go through jni::callStatic, which looks up a class
 * and a method and hands them to a lambda that makes the actual call. echo() sends text to Java
 * and back, so one comparison covers both directions, and sReported carries text from a native
 * callback to the test that waits for it. The conversion tables work on plain strings and mostly
 * need no machine.
 */
#include "stage/jni/JniHelper.h"

#include "tests/support/TestJvm.h"

#include <gtest/gtest.h>

using namespace stage;

namespace {

const char* kEcho = "stage/jni/Echo";
std::string sReported;

// Java calls this as a static native method, hence the jclass parameter. It is reachable only
// after registerNatives() has bound it to the class.
void JNICALL nativeReport(JNIEnv* env, jclass, jstring text)
{
    sReported = jni::toUtf8(env, text);
}

std::string echo(const std::string& text)
{
    std::string result;
    bool called = jni::callStatic("test", kEcho, "echo", "(Ljava/lang/String;)Ljava/lang/String;",
                                  [&](JNIEnv* env, jclass cls, jmethodID method) {
                                      jni::LocalRef argument(env, jni::newString(env, text));
                                      jni::LocalRef answer(env, env->CallStaticObjectMethod(cls, method, argument.get()));
                                      // The text is copied into result while answer still holds
                                      // the Java string, since both references end with the
                                      // lambda.
                                      result = jni::toUtf8(env, static_cast<jstring>(answer.get()));
                                  });
    EXPECT_TRUE(called);
    return result;
}

} // namespace

TEST(JniHelper, CallsAStaticMethodWithTextBothWays)
{
    ASSERT_NE(test::jvmEnv(), nullptr);
    EXPECT_EQ(echo("Hei, kaukalo! Привет"), "Hei, kaukalo! Привет");
    // A character beyond U+FFFF and a NUL survive the VM's modified UTF-8.
    std::string special = std::string("goal \xF0\x9F\x8F\x92 ") + '\0' + " end";
    EXPECT_EQ(echo(special), special);
}

TEST(JniHelper, SkipsQuietlyWhenClassOrMethodIsMissing)
{
    ASSERT_NE(test::jvmEnv(), nullptr);
    bool ran = false;
    auto mark = [&](JNIEnv*, jclass, jmethodID) { ran = true; };
    EXPECT_FALSE(jni::callStatic("test", "com/example/Missing", "echo", "()V", mark));
    EXPECT_FALSE(jni::callStatic("test", kEcho, "noSuchMethod", "()V", mark));
    // echo exists, but not with an int parameter, so the lookup has to match name and signature
    // together.
    EXPECT_FALSE(jni::callStatic("test", kEcho, "echo", "(I)V", mark));
    EXPECT_FALSE(ran);
    // A failed JNI lookup leaves a Java exception pending, and most JNI calls are not allowed
    // until it is cleared.
    EXPECT_FALSE(test::jvmEnv()->ExceptionCheck());
}

TEST(JniHelper, AJavaExceptionIsClearedAndTheNextCallWorks)
{
    JNIEnv* env = test::jvmEnv();
    ASSERT_NE(env, nullptr);
    // The result is true although the Java method throws: it tells that the lambda ran, not that
    // the Java code succeeded.
    EXPECT_TRUE(jni::callStatic("test", kEcho, "fail", "()V",
                                [](JNIEnv* e, jclass cls, jmethodID method) { e->CallStaticVoidMethod(cls, method); }));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(echo("after"), "after");
}

TEST(JniHelper, NullStringsReadAsEmpty)
{
    JNIEnv* env = test::jvmEnv();
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(jni::toUtf8(env, nullptr), "");
    EXPECT_EQ(jni::toUtf8(nullptr, nullptr), "");
    EXPECT_EQ(jni::modifiedUtf8ToUtf8(nullptr), "");
}

TEST(JniHelper, NativeCallBacksReceiveStandardUtf8)
{
    ASSERT_NE(test::jvmEnv(), nullptr);
    JNINativeMethod methods[] = {
        {const_cast<char*>("nativeReport"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&nativeReport)},
    };
    // The binding has to come before callBack, because Java throws when an unbound native method
    // is called.
    ASSERT_TRUE(test::registerNatives(kEcho, methods, 1));
    EXPECT_TRUE(jni::callStatic("test", kEcho, "callBack", "()V",
                                [](JNIEnv* e, jclass cls, jmethodID method) { e->CallStaticVoidMethod(cls, method); }));
    EXPECT_EQ(sReported, "puck \xF0\x9F\x8F\x92 шайба");
}

TEST(JniHelper, WithoutAVirtualMachineNothingIsCalled)
{
    // The machine is kept and put back at the end, as later tests in the same process need it.
    JavaVM* vm = jni::getJavaVM();
    jni::setJavaVM(nullptr);
    EXPECT_EQ(jni::getEnv(), nullptr);
    EXPECT_FALSE(jni::callStatic("test", kEcho, "echo", "()V", [](JNIEnv*, jclass, jmethodID) { FAIL(); }));
    jni::setJavaVM(vm);
}

TEST(ModifiedUtf8, ConvertsBothWays)
{
    // Modified UTF-8 writes NUL as C0 80, so the text can still end at a zero byte, and a
    // character beyond U+FFFF as two surrogates of three bytes each. U+1F3D2 minus 0x10000 is
    // 0xF3D2, which splits into D83C and DFD2, or ED A0 BC and ED BF 92. The literal is broken
    // before "b" because b is a hex digit and would join the escape.
    struct Case {
        std::string standard;
        std::string modified;
    } cases[] = {
        {"plain", "plain"},
        {"ä ö å ж", "ä ö å ж"},
        {std::string("a\0b", 3), "a\xC0\x80" "b"},
        {"\xF0\x9F\x8F\x92", "\xED\xA0\xBC\xED\xBF\x92"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jni::utf8ToModifiedUtf8(c.standard), c.modified);
        EXPECT_EQ(jni::modifiedUtf8ToUtf8(c.modified.c_str()), c.standard);
    }
}

TEST(ModifiedUtf8, MalformedTextBecomesReplacementCharacters)
{
    // These bytes are U+FFFD. Each byte that cannot be used gives one of them, so the three bytes
    // of a cut-off character give three.
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string broken;
        std::string sent;
    } cases[] = {
        {"a\xF0" "b", "a" + replacement + "b"},          // a four-byte lead with nothing after it
        {"\xF0\x9F\x8F", replacement + replacement + replacement}, // cut off
        {"\xFFname", replacement + "name"},              // a byte that never starts a character
        {"\x80", replacement},                           // a stray continuation byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jni::utf8ToModifiedUtf8(c.broken), c.sent) << c.broken;
    }
    // Such text reaches Java as well-formed text.
    ASSERT_NE(test::jvmEnv(), nullptr);
    // Reading resumes right after the bad lead byte, so the two bytes of the following ö are kept.
    EXPECT_EQ(echo("Pök\xF0ö"), "Pök" + replacement + "ö");
}

TEST(ModifiedUtf8, AnUnpairedSurrogateReadsAsOneReplacementCharacter)
{
    const std::string replacement = "\xEF\xBF\xBD";
    // In this direction the three bytes of a lone surrogate give one replacement, not three. Two
    // high surrogates in a row do not pair and give two.
    struct Case {
        std::string modified;
        std::string standard;
    } cases[] = {
        {"a\xED\xA0\xBD" "b", "a" + replacement + "b"},   // a high surrogate without its low half
        {"\xED\xB2\xA9", replacement},                    // a low surrogate alone
        {"\xED\xA0\xBD\xED\xA0\xBD", replacement + replacement},
        {"\xED\xA0\xBC\xED\xBF\x92\xED\xA0\xBD", "\xF0\x9F\x8F\x92" + replacement},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jni::modifiedUtf8ToUtf8(c.modified.c_str()), c.standard) << c.modified;
    }
    // A Java string cut in the middle of a pair, as the host's text can be.
    JNIEnv* env = test::jvmEnv();
    ASSERT_NE(env, nullptr);
    // 0xD83D is a high surrogate and k cannot complete it. NewString() takes the units as they
    // are.
    const jchar units[] = {'P', 0xD83D, 'k'};
    jni::LocalRef text(env, env->NewString(units, 3));
    EXPECT_EQ(jni::toUtf8(env, static_cast<jstring>(text.get())), "P" + replacement + "k");
}
