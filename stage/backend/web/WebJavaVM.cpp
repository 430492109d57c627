/*
 * Implements a small JNI environment for the browser by forwarding class lookups, method calls,
 * strings and arrays to JavaScript in the page. Objects are handles into the host's table carried
 * in JNI pointer types; the C++ side stores only method names and signatures, the records behind
 * method ids. A caller finds a class, gets a method id and comes in through a V or an A entry. The
 * V entries first unpack the variadic arguments by the signature; both kinds then end in invoke(),
 * whose double result the entry converts to its own return type.
 */
#include "stage/backend/web/WebJavaVM.h"

#include <emscripten.h>

#include <cstdarg>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

// The host's side of every call lives in web/host/jni.js; these are its doors.
EM_JS(int, webJniFindClass, (const char* name), { return Module.webHost.jni.findClass(UTF8ToString(name)); });
// The signature is not part of this check: the host is asked by target, name and static or
// instance alone.
EM_JS(int, webJniHasMethod, (int target, const char* name, int isStatic),
      { return Module.webHost.jni.hasMethod(target, UTF8ToString(name), isStatic) ? 1 : 0; });
// `args` crosses as an address in the module's memory, holding 8-byte jvalues in signature order.
// One double serves all result types here: it holds every 32-bit integer exactly, so ints,
// booleans and handles come back unchanged.
EM_JS(double, webJniInvoke, (int target, const char* name, const char* signature, const void* args),
      { return Module.webHost.jni.invoke(target, UTF8ToString(name), UTF8ToString(signature), args); });
EM_JS(int, webJniClassOf, (int object), { return Module.webHost.jni.classOf(object); });
EM_JS(int, webJniNewString, (const char* utf8), { return Module.webHost.jni.newHandle(UTF8ToString(utf8)); });
// The host has to allocate the returned characters with the module's malloc, as
// releaseStringUTFChars passes them to std::free.
EM_JS(char*, webJniStringChars, (int handle), { return Module.webHost.jni.stringChars(handle); });
EM_JS(int, webJniNewArray, (int length, int initial), { return Module.webHost.jni.newArray(length, initial); });
EM_JS(void, webJniSetElement, (int array, int index, int value), { Module.webHost.jni.setElement(array, index, value); });
EM_JS(void, webJniRelease, (int handle), { Module.webHost.jni.release(handle); });
EM_JS(int, webJniExceptionPending, (), { return Module.webHost.jni.pending ? 1 : 0; });
EM_JS(void, webJniExceptionClear, (), { Module.webHost.jni.pending = null; });
// Only prints; the exception stays pending until webJniExceptionClear.
EM_JS(void, webJniExceptionDescribe, (), {
    if (Module.webHost.jni.pending) {
        console.warn("host exception:", Module.webHost.jni.pending);
    }
});
EM_JS(void, webJniSetEnv, (JNIEnv* env), { Module.webHost.jni.env = env; });

namespace stage::web {

namespace {

// Handles are the host table's indices; 0 is null.
int handleOf(const void* object)
{
    // The pointer is never dereferenced, it only carries the number: handle 7 is the pointer with
    // value 7. The step through intptr_t keeps the cast valid where int and pointers differ in
    // width.
    return static_cast<int>(reinterpret_cast<std::intptr_t>(object));
}

template <typename T>
T objectOf(int handle)
{
    return reinterpret_cast<T>(static_cast<std::intptr_t>(handle));
}

// What a jmethodID points to. It holds no class, so one record serves every class with a method of
// this name and signature; the target given at the call selects the class.
struct Method {
    std::string name;
    std::string signature;
};

// Method ids stay valid for the life of the VM, as in Java.
std::deque<Method>& methods()
{
    // A deque, because push_back leaves references to its elements valid. A vector would move its
    // records as it grows and break the ids already handed out.
    static std::deque<Method> sMethods;
    return sMethods;
}

// Gives the id for a name and signature, adding a record at the first request. A null argument, or
// a method the host does not have, gives a null id and adds nothing.
jmethodID findMethod(jobject target, const char* name, const char* signature, bool isStatic)
{
    if (!target || !name || !signature || !webJniHasMethod(handleOf(target), name, isStatic ? 1 : 0)) {
        return nullptr;
    }
    // Reusing an equal record keeps the list from growing when the same method is looked up before
    // each call. Static and instance lookups share records, as the flag matters only for the
    // host's check above.
    for (Method& method : methods()) {
        if (method.name == name && method.signature == signature) {
            return reinterpret_cast<jmethodID>(&method);
        }
    }
    methods().push_back(Method{name, signature});
    return reinterpret_cast<jmethodID>(&methods().back());
}

/// The parameter types of a signature, one letter each ('L' for any object or array).
std::string parameterTypes(const std::string& signature)
{
    std::string types;
    for (std::size_t i = 1; i < signature.size() && signature[i] != ')'; ++i) {
        char c = signature[i];
        while (c == '[') {
            c = signature[++i];
            if (c != 'L') {
                c = 'L';
                break;
            }
            c = 'L';
        }
        if (signature[i] == 'L') {
            i = signature.find(';', i);
            // A class name without its semicolon ends the parse, and that parameter is not added.
            if (i == std::string::npos) {
                break;
            }
        }
        types.push_back(c);
    }
    return types;
}

// A va_list carries no types, so the signature decides how each argument is read; a mismatch would
// misread that argument and those after it. `id` is read as a Method, so it has to be one that
// findMethod returned.
std::vector<jvalue> argumentsOf(jmethodID id, va_list list)
{
    std::vector<jvalue> args;
    for (char type : parameterTypes(reinterpret_cast<Method*>(id)->signature)) {
        jvalue value{};
        switch (type) {
        // Types narrower than int arrive as int under the default argument promotions and are cut
        // back here.
        case 'Z': value.z = static_cast<jboolean>(va_arg(list, int)); break;
        case 'B': value.b = static_cast<jbyte>(va_arg(list, int)); break;
        case 'C': value.c = static_cast<jchar>(va_arg(list, int)); break;
        case 'S': value.s = static_cast<jshort>(va_arg(list, int)); break;
        case 'I': value.i = va_arg(list, jint); break;
        case 'J': value.j = va_arg(list, jlong); break;
        // A float is promoted to double in a variadic call, so it has to be read as one.
        case 'F': value.f = static_cast<jfloat>(va_arg(list, double)); break;
        case 'D': value.d = va_arg(list, double); break;
        default: value.l = va_arg(list, jobject); break;
        }
        args.push_back(value);
    }
    return args;
}

// A null target or id gives 0 without reaching the host; the entries turn that into null, false or
// 0.
double invoke(jobject target, jmethodID id, const jvalue* args)
{
    const Method* method = reinterpret_cast<const Method*>(id);
    if (!target || !method) {
        return 0;
    }
    return webJniInvoke(handleOf(target), method->name.c_str(), method->signature.c_str(), args);
}

jclass JNICALL findClass(JNIEnv*, const char* name)
{
    return objectOf<jclass>(name ? webJniFindClass(name) : 0);
}

jmethodID JNICALL getStaticMethodID(JNIEnv*, jclass cls, const char* name, const char* signature)
{
    return findMethod(cls, name, signature, true);
}

jmethodID JNICALL getMethodID(JNIEnv*, jclass cls, const char* name, const char* signature)
{
    return findMethod(cls, name, signature, false);
}

jclass JNICALL getObjectClass(JNIEnv*, jobject object)
{
    return objectOf<jclass>(object ? webJniClassOf(handleOf(object)) : 0);
}

void JNICALL callStaticVoidMethodA(JNIEnv*, jclass cls, jmethodID id, const jvalue* args)
{
    invoke(cls, id, args);
}

void JNICALL callStaticVoidMethodV(JNIEnv*, jclass cls, jmethodID id, va_list list)
{
    // The vector owns the arguments until the host returns. For a method without parameters it is
    // empty and data() may be null.
    std::vector<jvalue> args = argumentsOf(id, list);
    invoke(cls, id, args.data());
}

jboolean JNICALL callStaticBooleanMethodA(JNIEnv*, jclass cls, jmethodID id, const jvalue* args)
{
    // Compared rather than cast, because an 8-bit jboolean could not hold a nonzero result such as
    // 256.
    return invoke(cls, id, args) != 0 ? JNI_TRUE : JNI_FALSE;
}

jboolean JNICALL callStaticBooleanMethodV(JNIEnv*, jclass cls, jmethodID id, va_list list)
{
    std::vector<jvalue> args = argumentsOf(id, list);
    return invoke(cls, id, args.data()) != 0 ? JNI_TRUE : JNI_FALSE;
}

jobject JNICALL callStaticObjectMethodA(JNIEnv*, jclass cls, jmethodID id, const jvalue* args)
{
    // The result is a handle. It becomes an int first, as a double cannot be cast to a pointer; 0
    // ends up as null.
    return objectOf<jobject>(static_cast<int>(invoke(cls, id, args)));
}

jobject JNICALL callStaticObjectMethodV(JNIEnv*, jclass cls, jmethodID id, va_list list)
{
    std::vector<jvalue> args = argumentsOf(id, list);
    return objectOf<jobject>(static_cast<int>(invoke(cls, id, args.data())));
}

jobject JNICALL callObjectMethodV(JNIEnv*, jobject object, jmethodID id, va_list list)
{
    std::vector<jvalue> args = argumentsOf(id, list);
    return objectOf<jobject>(static_cast<int>(invoke(object, id, args.data())));
}

jobject JNICALL callObjectMethodA(JNIEnv*, jobject object, jmethodID id, const jvalue* args)
{
    return objectOf<jobject>(static_cast<int>(invoke(object, id, args)));
}

jint JNICALL callIntMethodV(JNIEnv*, jobject object, jmethodID id, va_list list)
{
    std::vector<jvalue> args = argumentsOf(id, list);
    return static_cast<jint>(invoke(object, id, args.data()));
}

jint JNICALL callIntMethodA(JNIEnv*, jobject object, jmethodID id, const jvalue* args)
{
    return static_cast<jint>(invoke(object, id, args));
}

jstring JNICALL newStringUTF(JNIEnv*, const char* utf8)
{
    return objectOf<jstring>(utf8 ? webJniNewString(utf8) : 0);
}

const char* JNICALL getStringUTFChars(JNIEnv*, jstring text, jboolean* isCopy)
{
    // The characters are a copy in the module's memory, so changing them does not change the
    // string, and the caller has to return them through releaseStringUTFChars.
    if (isCopy) {
        *isCopy = JNI_TRUE;
    }
    return text ? webJniStringChars(handleOf(text)) : nullptr;
}

void JNICALL releaseStringUTFChars(JNIEnv*, jstring, const char* chars)
{
    // Freeing null does nothing, so the null that getStringUTFChars gives for a null string may be
    // passed back here.
    std::free(const_cast<char*>(chars));
}

jobjectArray JNICALL newObjectArray(JNIEnv*, jsize length, jclass, jobject initial)
{
    // The element class is not passed on to the host. A null `initial` goes over as handle 0, and
    // a length of 0 is allowed.
    return length < 0 ? nullptr : objectOf<jobjectArray>(webJniNewArray(length, handleOf(initial)));
}

void JNICALL setObjectArrayElement(JNIEnv*, jobjectArray array, jsize index, jobject value)
{
    if (array) {
        webJniSetElement(handleOf(array), index, handleOf(value));
    }
}

void JNICALL deleteLocalRef(JNIEnv*, jobject object)
{
    if (object) {
        webJniRelease(handleOf(object));
    }
}

jboolean JNICALL exceptionCheck(JNIEnv*)
{
    return webJniExceptionPending() ? JNI_TRUE : JNI_FALSE;
}

void JNICALL exceptionClear(JNIEnv*)
{
    webJniExceptionClear();
}

void JNICALL exceptionDescribe(JNIEnv*)
{
    webJniExceptionDescribe();
}

JNINativeInterface_ makeFunctions()
{
    // Entries not set below stay null, so a bridge that uses a further JNI function needs it added
    // here first. The variadic C++ wrappers in jni.h, such as CallIntMethod, go through the V
    // entries and need no entry of their own.
    JNINativeInterface_ table{};
    table.FindClass = findClass;
    table.GetStaticMethodID = getStaticMethodID;
    table.GetMethodID = getMethodID;
    table.GetObjectClass = getObjectClass;
    table.CallStaticVoidMethodA = callStaticVoidMethodA;
    table.CallStaticVoidMethodV = callStaticVoidMethodV;
    table.CallStaticBooleanMethodA = callStaticBooleanMethodA;
    table.CallStaticBooleanMethodV = callStaticBooleanMethodV;
    table.CallStaticObjectMethodA = callStaticObjectMethodA;
    table.CallStaticObjectMethodV = callStaticObjectMethodV;
    table.CallObjectMethodA = callObjectMethodA;
    table.CallObjectMethodV = callObjectMethodV;
    table.CallIntMethodA = callIntMethodA;
    table.CallIntMethodV = callIntMethodV;
    table.NewStringUTF = newStringUTF;
    table.GetStringUTFChars = getStringUTFChars;
    table.ReleaseStringUTFChars = releaseStringUTFChars;
    table.NewObjectArray = newObjectArray;
    table.SetObjectArrayElement = setObjectArrayElement;
    table.DeleteLocalRef = deleteLocalRef;
    table.ExceptionCheck = exceptionCheck;
    table.ExceptionClear = exceptionClear;
    table.ExceptionDescribe = exceptionDescribe;
    return table;
}

const JNINativeInterface_ sFunctions = makeFunctions();
JNIEnv sEnv{&sFunctions};

jint JNICALL getEnv(JavaVM*, void** env, jint version)
{
    // A request for 1.8 is refused and leaves `env` unwritten; 1.6 and lower all get the same
    // environment.
    if (version > JNI_VERSION_1_6) {
        return JNI_EVERSION;
    }
    *env = &sEnv;
    return JNI_OK;
}

const JNIInvokeInterface_ sInvoke = [] {
    // GetEnv is the only entry set; the others, AttachCurrentThread among them, stay null.
    JNIInvokeInterface_ table{};
    table.GetEnv = getEnv;
    return table;
}();
JavaVM sVm{&sInvoke};

} // namespace

JavaVM* javaVM()
{
    // The host needs this pointer to call the exported Java functions, so javaVM() has to run
    // before the host's first call back. Later calls store the same pointer again.
    webJniSetEnv(&sEnv);
    return &sVm;
}

JNIEnv* env()
{
    return &sEnv;
}

} // namespace stage::web
