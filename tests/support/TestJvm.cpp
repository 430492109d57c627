#include "tests/support/TestJvm.h"

#include "stage/jni/JniHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace stage::test {

namespace {
JavaVM* sVm = nullptr;
JNIEnv* sEnv = nullptr;
} // namespace

JNIEnv* jvmEnv()
{
    if (sVm) {
        stage::jni::setJavaVM(sVm);
        return sEnv;
    }
    std::string classPath = std::string("-Djava.class.path=") + BRIMFROST_TEST_HOST_CLASSPATH;
    JavaVMOption options[2];
    options[0].optionString = const_cast<char*>(classPath.c_str());
    // A small VM: the tests only call a handful of static methods.
    options[1].optionString = const_cast<char*>("-Xmx64m");
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = 2;
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&sVm, &env, &args) != JNI_OK) {
        ADD_FAILURE() << "the Java VM did not start (class path " << BRIMFROST_TEST_HOST_CLASSPATH << ")";
        sVm = nullptr;
        return nullptr;
    }
    sEnv = static_cast<JNIEnv*>(env);
    stage::jni::setJavaVM(sVm);
    return sEnv;
}

bool registerNatives(const char* className, const JNINativeMethod* methods, int count)
{
    JNIEnv* env = jvmEnv();
    if (!env) {
        return false;
    }
    jclass cls = env->FindClass(className);
    if (!cls) {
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
