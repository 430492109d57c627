#include "platform/RunningScene.h"

// The engine's director does not exist yet in this tree: until it does, no scene is running.
int runningSceneId()
{
    return -1;
}
