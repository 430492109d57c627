/*
 * Makes the living Application reachable from anywhere: the constructor records it and the
 * destructor clears the record, but only if it is its own.
 */
#include "stage/core/Application.h"

#include <cassert>

namespace stage {

namespace {
Application* sInstance = nullptr;
}

Application::Application()
{
    assert(!sInstance && "a second Application was made: destroy the first one before");
    sInstance = this;
}

Application::~Application()
{
    if (sInstance == this) {
        sInstance = nullptr;
    }
}

Application* Application::getInstance()
{
    return sInstance;
}

} // namespace stage
