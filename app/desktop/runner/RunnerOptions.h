#pragma once

#include "app/desktop/rigs/MatchOptions.h"

#include <string>
#include <vector>

namespace desktop {

/// A frame to save as a PNG: frame numbers count from 1; 0 means the last frame of the run.
struct Screenshot {
    std::string path;
    int frame = 0;
};

/// What the command line asks of the desktop runner.
struct RunnerOptions {
    int width = 1200;
    int height = 800;
    bool fullscreen = false;
    bool headless = false;
    /// Frames to run; 0 runs until the window is closed (a headless run without --frames runs one).
    int frames = 0;
    std::string scriptPath;
    std::vector<Screenshot> screenshots;
    bool drawEveryFrame = false;
    /// Headless frames keep the wall clock's pace (60 a second; each still exactly 1/60 s), so
    /// that what arrives in real time, such as the host's answers, comes within the frames it
    /// would for a player.
    bool realtime = false;
    /// Ends the run once a log line holding this text was written: one more frame is run, drawn
    /// and saved by the screenshots without a frame of their own. Empty: the run goes on.
    std::string untilLog;
    /// The asset folder; empty until resolved from --assets, $BRIMFROST_ASSETS or the build's folder.
    std::string assetDirectory;
    /// A screen of the scene catalogue to open directly, instead of the game's start.
    std::string sceneName;
    /// A saved state (store keys and values) applied over the scene's own.
    std::string statePath;
    /// "en", "ru" or "fi"; empty keeps the state's language.
    std::string language;
    /// Prints the catalogue's scene names, one a line, and stops.
    bool listScenes = false;
    /// --match, --teams, --round, --matches, --autoplay, --skill.
    MatchOptions match;
    /// --autoplay without --match: championships to play to their end (--championships N).
    int championships = 1;
    bool help = false;
    /// --export-save FILE / --import-save FILE: the saved record written to or read from a file,
    /// instead of a run; --yes replaces existing progress without asking.
    std::string exportSavePath;
    std::string importSavePath;
    bool replaceWithoutAsking = false;

    /// A run that shows a given state (a scene, a state file or a language) works on a scratch
    /// store, so the player's saved progress is never read nor overwritten by it.
    /// So do matches played from the match scene.
    bool viewsAGivenState() const
    {
        return !sceneName.empty() || !statePath.empty() || !language.empty() || match.enabled;
    }
    /// The autoplayer plays the game itself, through its screens and championships.
    bool playsChampionships() const { return match.autoplay && !match.enabled; }
};

/// The usage text printed by --help and after a bad argument.
std::string usageText();

/// Reads the arguments (without the program name). False with a one-line reason in `error`
/// for an unknown option, a missing or malformed value, or a screenshot frame past the run.
bool parseArguments(const std::vector<std::string>& arguments, RunnerOptions& options, std::string& error);

/// The asset folder to use: --assets, else $BRIMFROST_ASSETS, else `installed` (the folder an
/// install put beside the program; empty when the program runs from its build), else `builtIn`.
std::string resolveAssetDirectory(const std::string& fromArguments, const char* fromEnvironment,
                                  const std::string& installed, const std::string& builtIn);

} // namespace desktop
