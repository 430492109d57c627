#pragma once

#include <jni.h>

namespace stage::test {

/// A real Java VM inside the test process, started on first use with the compiled classes of
/// tests/host-doubles/ on its class path, and recorded as the VM of the Java bridge. Returns the calling
/// (main) thread's environment; null (with a test failure message) if the VM cannot start.
/// One VM per process: it lives until the process ends.
JNIEnv* jvmEnv();

/// The tests of the real host run it instead of the stand-ins: call before the first jvmEnv().
/// `libraryPath` becomes java.library.path (the host's libraries load native parts).
void useClassPath(const char* classPath, const char* libraryPath);

/// Binds native methods of a host class to functions of this process; the test process is not a
/// library the VM loaded, so call-backs must be registered by hand. False if the class is missing.
bool registerNatives(const char* className, const JNINativeMethod* methods, int count);

} // namespace stage::test
