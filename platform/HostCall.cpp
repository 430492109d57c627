/*
 * Calls static Java methods through the JNI helper, with texts as the arguments. Both public calls
 * go through callWithTexts, which builds the Java strings once the helper has supplied the class
 * and method, and a small lambda picks the JNI call for the return type.
 */
#include "platform/HostCall.h"

#include "stage/jni/JniHelper.h"

#include <jni.h>

#include <functional>
#include <vector>

namespace {

// Runs `call` with the texts made into Java strings, then deletes them.
bool callWithTexts(const char* tag, const char* className, const char* method, const char* signature,
                   std::initializer_list<const char*> texts,
                   const std::function<void(JNIEnv*, jclass, jmethodID, const jvalue*)>& call)
{
    return stage::jni::callStatic(tag, className, method, signature, [&](JNIEnv* env, jclass cls, jmethodID id) {
        std::vector<jvalue> args;
        for (const char* text : texts) {
            jvalue arg;
            // A null text becomes "", so the Java side gets an empty string for it.
            arg.l = stage::jni::newString(env, text ? text : "");
            args.push_back(arg);
        }
        call(env, cls, id, args.data());
        // The references are freed here because a native thread attached to the VM may not return
        // to Java for a long time, and local references would pile up until then.
        for (const jvalue& arg : args) {
            if (arg.l) {
                env->DeleteLocalRef(arg.l);
            }
        }
    });
}

} // namespace

bool callHostVoid(const char* tag, const char* className, const char* method, const char* signature,
                  std::initializer_list<const char*> texts)
{
    return callWithTexts(tag, className, method, signature, texts,
                         [](JNIEnv* env, jclass cls, jmethodID id, const jvalue* args) {
                             env->CallStaticVoidMethodA(cls, id, args);
                         });
}

bool callHostBool(const char* tag, const char* className, const char* method, const char* signature,
                  std::initializer_list<const char*> texts)
{
    // Stays false when the helper skips the lambda.
    bool answer = false;
    callWithTexts(tag, className, method, signature, texts,
                  [&](JNIEnv* env, jclass cls, jmethodID id, const jvalue* args) {
                      answer = env->CallStaticBooleanMethodA(cls, id, args) == JNI_TRUE;
                  });
    return answer;
}
