#pragma once

// The native tests' side of the host stand-ins: read back what the stand-ins were asked, and
// call their static helpers (answers to set, call-backs to fire). Header only, so that every test
// folder that talks to the stand-ins uses the same few lines.

#include "stage/jni/JniHelper.h"
#include "tests/support/TestJvm.h"

#include <gtest/gtest.h>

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

} // namespace hostjournal
