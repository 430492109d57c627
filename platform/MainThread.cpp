/*
 * Passes work from other threads to the director's scheduler.
 */
#include "platform/MainThread.h"

#include "stage/core/Director.h"
#include "stage/core/Scheduler.h"

void runOnMainThread(std::function<void()> work)
{
    stage::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(work));
}
