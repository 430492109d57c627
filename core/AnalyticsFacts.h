#pragma once

#include "platform/Analytics.h"

/// The game's state as the analytics events report it: the names of scenes and rounds, and the
/// match parameters read from the saved record. The core passes these to Analytics, which knows
/// nothing of the game. Main thread only.
class AnalyticsFacts {
public:
    /// The name of the scene with this scene id, "Unknown scene" for any other.
    static const char* sceneName(int sceneId);
    /// The name of the scene the engine is running, "Unknown scene" when none is.
    static const char* runningSceneName();
    /// The name of a championship round: "Qualification" outside 2–5.
    static const char* roundName(int champRound);
    /// The nine match parameters as the saved record holds them now.
    static Analytics::Match match();
};
