#pragma once

// The native tests' side of the host stand-ins: read back what the stand-ins were asked, and
// call their static helpers (answers to set, call-backs to fire). Header only, so that every test
// folder that talks to the stand-ins uses the same few lines.

#include "stage/jni/JniHelper.h"
#include "tests/support/TestJvm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace hostjournal {

/// Every call the stand-ins recorded since the last take, one line each ("Iap.makePurchase(x)\n").
inline std::string take()
{
    std::string lines;
    bool called = stage::jni::callStatic("test", "com/vantor/testing/Journal", "take", "()Ljava/lang/String;",
                                         [&](JNIEnv* env, jclass cls, jmethodID method) {
                                             stage::jni::LocalRef text(env, env->CallStaticObjectMethod(cls, method));
                                             lines = stage::jni::toUtf8(env, static_cast<jstring>(text.get()));
                                         });
    EXPECT_TRUE(called) << "the Java journal of the host stand-ins is missing";
    return lines;
}

/// One argument of a helper call; texts are made into Java strings (nullptr gives a null string).
struct Arg {
    Arg(const char* text) : isText(true), text(text) {}
    Arg(jint number) : isText(false) { value.i = number; }
    Arg(bool flag) : isText(false) { value.z = flag ? JNI_TRUE : JNI_FALSE; }

    bool isText;
    const char* text = nullptr;
    jvalue value{};
};

/// Calls a void static helper of a stand-in; fails the test when it is missing.
inline void call(const char* className, const char* method, const char* signature, std::initializer_list<Arg> args = {})
{
    bool called = stage::jni::callStatic("test", className, method, signature,
                                         [&](JNIEnv* env, jclass cls, jmethodID id) {
                                             std::vector<jvalue> values;
                                             std::vector<jobject> made;
                                             for (const Arg& arg : args) {
                                                 jvalue value = arg.value;
                                                 if (arg.isText) {
                                                     value.l = arg.text ? stage::jni::newString(env, arg.text) : nullptr;
                                                     made.push_back(value.l);
                                                 }
                                                 values.push_back(value);
                                             }
                                             env->CallStaticVoidMethodA(cls, id, values.data());
                                             for (jobject object : made) {
                                                 if (object) {
                                                     env->DeleteLocalRef(object);
                                                 }
                                             }
                                         });
    EXPECT_TRUE(called) << className << "." << method << signature << " is missing from the stand-ins";
}

/// For a death test's child process only (style "threadsafe", so the child is a fresh process):
/// starts the VM with an empty class path, so that every host class is missing, and records it
/// for the bridges. False when the VM cannot start.
inline bool startVmWithoutHostClasses()
{
    char folder[] = "/tmp/brimfrost-nohost-XXXXXX";
    if (!mkdtemp(folder)) {
        return false;
    }
    std::string classPath = std::string("-Djava.class.path=") + folder;
    JavaVMOption options[1];
    options[0].optionString = classPath.data();
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = 1;
    args.options = options;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &args) != JNI_OK) {
        return false;
    }
    stage::jni::setJavaVM(vm);
    return true;
}

/// Runs `calls` in a child process whose VM lacks every host class; the test fails unless the
/// child returns true without crashing and leaves no Java exception pending.
template <typename Calls>
void expectSkippedWithoutHost(Calls calls)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (!startVmWithoutHostClasses()) {
                std::_Exit(2);
            }
            bool ok = calls();
            ok = ok && !stage::jni::getEnv()->ExceptionCheck();
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace hostjournal
