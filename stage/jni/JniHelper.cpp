/*
 * Connects native code to Java: it keeps the VM pointer, finds the calling thread's environment,
 * calls static methods and converts strings. setJavaVM() has to come first; until then getEnv()
 * gives null and callStatic() returns false. toUtf8() and newString() pass their text through the
 * two converters at the end, because JNI's UTF functions speak modified UTF-8. Exceptions raised
 * by the JNI steps here are cleared before returning to the caller.
 */
#include "stage/jni/JniHelper.h"

#include "stage/base/Log.h"
#include "stage/base/Utf8.h"

#include <atomic>
#include <cstdint>

namespace stage::jni {

namespace {
// Only the VM is kept, since it is valid on every thread while a JNIEnv belongs to one. It is
// atomic so that threads can read it while another sets it.
std::atomic<JavaVM*> sJavaVM{nullptr};

// Encodes surrogate values like other code points, which utf8ToModifiedUtf8() relies on. For
// example, 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, uint32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Reads one 3-byte sequence at text[i] (as modified UTF-8 writes each UTF-16 unit); 0 if it is not one.
uint32_t readThreeByteUnit(const unsigned char* text, std::size_t i)
{
    // The caller must have checked that no terminator comes before text[i + 2]. ED A0 BD gives
    // 0xD83D; the failure value 0 lies outside both surrogate ranges.
    if ((text[i] & 0xF0) == 0xE0 && (text[i + 1] & 0xC0) == 0x80 && (text[i + 2] & 0xC0) == 0x80) {
        return ((text[i] & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
    }
    return 0;
}
} // namespace

void setJavaVM(JavaVM* vm)
{
    sJavaVM.store(vm);
}

JavaVM* getJavaVM()
{
    return sJavaVM.load();
}

JNIEnv* getEnv()
{
    JavaVM* vm = getJavaVM();
    if (!vm) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    // A thread that is not attached gets JNI_EDETACHED here.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) {
        return nullptr;
    }
    return env;
}

bool callStatic(const char* tag, const char* className, const char* name, const char* signature,
                const std::function<void(JNIEnv* env, jclass cls, jmethodID method)>& call)
{
    JNIEnv* env = getEnv();
    if (!env) {
        return false;
    }
    jclass cls = env->FindClass(className);
    if (!cls) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        return false;
    }
    LocalRef classRef(env, cls);
    jmethodID method = env->GetStaticMethodID(cls, name, signature);
    if (!method) {
        env->ExceptionClear();
        return false;
    }
    call(env, cls, method);
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        logInfo(tag, "%s.%s threw an exception", className, name);
    }
    // True means that `call` ran, even if the Java method threw.
    return true;
}

std::string toUtf8(JNIEnv* env, jstring text)
{
    if (!env || !text) {
        return {};
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        env->ExceptionClear();
        return {};
    }
    // The text is copied before the release, after which chars is no longer valid.
    std::string result = modifiedUtf8ToUtf8(chars);
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

jstring newString(JNIEnv* env, const std::string& utf8)
{
    if (!env) {
        return nullptr;
    }
    // NewStringUTF stops at a zero byte; the conversion writes NUL as C0 80, so text after it is
    // kept.
    jstring result = env->NewStringUTF(utf8ToModifiedUtf8(utf8).c_str());
    if (!result) {
        env->ExceptionClear();
    }
    return result;
}

std::string modifiedUtf8ToUtf8(const char* text)
{
    if (!text) {
        return {};
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::string out;
    std::size_t i = 0;
    while (bytes[i]) {
        unsigned char c = bytes[i];
        if (c == 0xC0 && bytes[i + 1] == 0x80) {
            out.push_back('\0');
            i += 2;
            continue;
        }
        // The && chains stop at the first zero byte, so nothing beyond the terminator is read.
        if ((c & 0xF0) == 0xE0 && bytes[i + 1] && bytes[i + 2]) {
            uint32_t high = readThreeByteUnit(bytes, i);
            if (high >= 0xD800 && high <= 0xDBFF && bytes[i + 3] && bytes[i + 4] && bytes[i + 5]) {
                uint32_t low = readThreeByteUnit(bytes, i + 3);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // ED A0 BD ED B8 80 gives 0xD83D and 0xDE00, hence 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600, written as F0 9F 98 80.
                    appendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
                    i += 6;
                    continue;
                }
            }
            // Java strings may hold half a pair (text cut between its units); such bytes are
            // not UTF-8, and the stores and libraries after us would refuse the whole text.
            if (high >= 0xD800 && high <= 0xDFFF) {
                appendUtf8(out, 0xFFFD);
                i += 3;
                continue;
            }
        }
        // Other sequences are the same in both encodings and are copied byte by byte.
        out.push_back(static_cast<char>(c));
        ++i;
    }
    return out;
}

std::string utf8ToModifiedUtf8(const std::string& text)
{
    // Decoding first turns malformed bytes into U+FFFD: the VM rejects (or, checked, aborts on)
    // anything that is not well-formed modified UTF-8, and a stored name could be damaged.
    std::string out;
    // Only a starting size: a 4-byte character grows to 6 bytes.
    out.reserve(text.size());
    for (char32_t code : utf8::decode(text)) {
        if (code == 0) {
            out += "\xC0\x80";
        } else if (code >= 0x10000) {
            // 0x1F600 leaves 0xF600, whose upper bits give 0xD83D and whose lower ten give 0xDE00;
            // each half takes 3 bytes.
            code -= 0x10000;
            appendUtf8(out, 0xD800 + (code >> 10));
            appendUtf8(out, 0xDC00 + (code & 0x3FF));
        } else {
            appendUtf8(out, code);
        }
    }
    return out;
}

} // namespace stage::jni
