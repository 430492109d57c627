/*
 * Starts one Java VM in the test process on first demand and hands the same environment to later
 * callers. The class and library paths are read only at that start, so useClassPath has no effect
 * after it. registerNatives goes through jvmEnv and so starts the VM itself when needed.
 */
#include "tests/support/TestJvm.h"

#include "stage/jni/JniHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace stage::test {

namespace {
JavaVM* sVm = nullptr;
JNIEnv* sEnv = nullptr;
std::string sClassPath = BRIMFROST_TEST_HOST_CLASSPATH;
std::string sLibraryPath;
} // namespace

JNIEnv* jvmEnv()
{
    if (sVm) {
        // Recorded again on each call, so a bridge that was pointed elsewhere in between comes
        // back to this VM.
        stage::jni::setJavaVM(sVm);
        return sEnv;
    }
    std::string classPath = "-Djava.class.path=" + sClassPath;
    std::string libraryPath = "-Djava.library.path=" + sLibraryPath;
    JavaVMOption options[3];
    options[0].optionString = const_cast<char*>(classPath.c_str());
    // A small VM: the tests only call a handful of static methods.
    options[1].optionString = const_cast<char*>("-Xmx64m");
    options[2].optionString = const_cast<char*>(libraryPath.c_str());
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = 3;
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    // The options point into the two local path strings, which must stay alive until this call
    // returns.
    if (JNI_CreateJavaVM(&sVm, &env, &args) != JNI_OK) {
        ADD_FAILURE() << "the Java VM did not start (class path " << sClassPath << ")";
        // With sVm null again, the next call makes a new attempt.
        sVm = nullptr;
        return nullptr;
    }
    sEnv = static_cast<JNIEnv*>(env);
    stage::jni::setJavaVM(sVm);
    return sEnv;
}

void useClassPath(const char* classPath, const char* libraryPath)
{
    sClassPath = classPath;
    sLibraryPath = libraryPath;
}

bool registerNatives(const char* className, const JNINativeMethod* methods, int count)
{
    JNIEnv* env = jvmEnv();
    if (!env) {
        return false;
    }
    jclass cls = env->FindClass(className);
    if (!cls) {
        // A failed lookup leaves a Java exception pending, which must be cleared before other JNI
        // calls.
        env->ExceptionClear();
        return false;
    }
    bool ok = env->RegisterNatives(cls, methods, count) == JNI_OK;
    if (!ok) {
        env->ExceptionClear();
    }
    env->DeleteLocalRef(cls);
    return ok;
}

} // namespace stage::test
