#pragma once

// Makes every bridge call of its scope fail as on a device whose Java host is missing, and
// brings the host back when the scope ends, even when a check in it failed.

#include "stage/jni/JniHelper.h"

class UnreachableHost {
public:
    UnreachableHost() : mVm(stage::jni::getJavaVM()) { stage::jni::setJavaVM(nullptr); }
    ~UnreachableHost() { stage::jni::setJavaVM(mVm); }
    UnreachableHost(const UnreachableHost&) = delete;
    UnreachableHost& operator=(const UnreachableHost&) = delete;

private:
    JavaVM* mVm;
};
