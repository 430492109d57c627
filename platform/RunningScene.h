#pragma once

/// The scene id (tag) of the scene the engine is running, or -1 when none is running.
int runningSceneId();
