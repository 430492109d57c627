#pragma once

#include <initializer_list>

// The shape of most calls into the host: a static Java method that takes nothing or a few texts
// and answers nothing or a bool. Each call takes the recorded VM and the calling thread's
// environment and is skipped when the VM, the environment, the class or the method is missing.
// Texts are UTF-8 (a null text goes as ""); the Java strings made for the call are deleted again.
// Call on a thread attached to the VM.

/// Calls a void method; true when the host was reached.
bool callHostVoid(const char* tag, const char* className, const char* method, const char* signature,
                  std::initializer_list<const char*> texts = {});
/// Calls a boolean method; the host's answer, or false when it was not reached.
bool callHostBool(const char* tag, const char* className, const char* method, const char* signature,
                  std::initializer_list<const char*> texts = {});
