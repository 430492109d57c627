#pragma once

#include <jni.h>

namespace stage::web {

/// The Java VM the bridges see in the browser: its one environment hands each static call to
/// the page's host (JavaScript, `Module.webHost`), by class, method name and signature, with
/// Java strings, arrays and host objects as handles into the host's table. A call to a class or
/// method the host lacks fails as in Java (the bridge skips it); a host method that throws
/// leaves a pending exception. The host calls the game back through the exported `Java_…`
/// functions with `env()`. One thread, as everything in the browser.
JavaVM* javaVM();
JNIEnv* env();

} // namespace stage::web
