#pragma once

#include <jni.h>

#include <functional>
#include <string>

namespace stage::jni {

/// The Java VM recorded when the library was loaded (JNI_OnLoad); null until then.
void setJavaVM(JavaVM* vm);
JavaVM* getJavaVM();

/// The calling thread's environment for JNI 1.4, or null when there is no VM or the thread is
/// not attached. Nothing is attached here: the host calls from threads it attached itself.
JNIEnv* getEnv();

/// Deletes one local reference when it goes out of scope.
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject object) : mEnv(env), mObject(object) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef()
    {
        if (mEnv && mObject) {
            mEnv->DeleteLocalRef(mObject);
        }
    }
    jobject get() const { return mObject; }
    explicit operator bool() const { return mObject != nullptr; }

private:
    JNIEnv* mEnv;
    jobject mObject;
};

/// The one way into Java: takes the recorded VM, the thread's environment, finds `className`
/// and its static method `name` with signature `signature`, runs `call` with them, clears a
/// pending Java exception (logged with `tag`) and deletes the class reference. Returns false,
/// quietly, when a step fails, in which case `call` does not run.
bool callStatic(const char* tag, const char* className, const char* name, const char* signature,
                const std::function<void(JNIEnv* env, jclass cls, jmethodID method)>& call);

/// Text of a Java string as standard UTF-8 (converted from the VM's modified UTF-8); a null
/// string gives "".
std::string toUtf8(JNIEnv* env, jstring text);
/// A new local Java string from standard UTF-8 (the caller deletes it, e.g. with LocalRef).
jstring newString(JNIEnv* env, const std::string& utf8);

/// Modified UTF-8 (NUL as C0 80, characters beyond U+FFFF as two 3-byte surrogates) to standard
/// UTF-8 and back.
std::string modifiedUtf8ToUtf8(const char* text);
std::string utf8ToModifiedUtf8(const std::string& text);

} // namespace stage::jni
