/*
 * Turns command-line words into a RunnerOptions, supplies the usage text and picks the asset
 * folder. parseArguments goes through the words once, left to right, storing values and refusing
 * malformed ones as they come. Rules about which options go together wait until the loop is over,
 * so the order on the command line does not matter to them. The first problem found ends the parse
 * with its reason in `error`, and the options may then be partly filled.
 */
#include "app/desktop/runner/RunnerOptions.h"

#include "app/desktop/text/NumberText.h"

#include <climits>

namespace desktop {

namespace {

// The largest window side we accept: a headless frame of 8192 x 8192 and its screenshot take
// about 0.8 GiB at their peak (16384 took 3.3 GiB), more than a player's machine should give.
constexpr int kMaxSide = 8192;

// Splits at the first 'x' and leaves the range check to parseInt. In "1200x800x2" the height part
// is "800x2", which parseInt refuses. With "1200x0" the width is already written when the height
// fails, so the outputs count only after true.
bool parseSize(const std::string& text, int& width, int& height)
{
    std::size_t x = text.find('x');
    return x != std::string::npos && parseInt(text.substr(0, x), 1, kMaxSide, width) &&
           parseInt(text.substr(x + 1), 1, kMaxSide, height);
}

// "PATH" or "PATH@FRAME"; an @ followed by anything but a number is part of the path.
bool parseScreenshot(const std::string& text, Screenshot& out)
{
    std::size_t at = text.rfind('@');
    int frame = 0;
    if (at != std::string::npos && parseInt(text.substr(at + 1), 1, INT_MAX, frame)) {
        out = Screenshot{text.substr(0, at), frame};
    } else {
        out = Screenshot{text, 0};
    }
    // Refuses an empty text and also "@30", which has a frame but leaves no path before the @.
    return !out.path.empty();
}

} // namespace

// The neighbouring literals join into one before the + applies, and the std::string in the middle
// makes both + signs join strings. The 8192 and the default values are typed out here, so they
// have to be changed together with kMaxSide and the defaults in RunnerOptions.
std::string usageText()
{
    return "usage: brimfrost [options]\n"
           "  --size WxH              window size in pixels (default 1200x800, each side at most 8192)\n"
           "  --fullscreen            fill the screen\n"
           "  --headless              run without a window, exactly 1/60 s per frame\n"
           "  --frames N              stop after N frames (headless default: 1)\n"
           "  --script FILE           input at given frames (tap, drag, back, tilt, text, ...)\n"
           "  --screenshot PATH[@N]   save frame N (default: the last) as a PNG; repeatable\n"
           "  --draw-every-frame      headless: draw every frame, not only those saved\n"
           "  --realtime              headless: 60 frames a second of wall-clock time\n"
           "  --until-log TEXT        end one frame after a log line holding TEXT (the last\n"
           "                          frame then, for --screenshot PATH); else after --frames\n"
           "  --assets DIR            the asset folder (default: $BRIMFROST_ASSETS or the build's)\n"
           "  --scene NAME            open one screen directly, in its own saved state\n"
           "  --state FILE            a saved state over the scene's: lines of KEY = VALUE\n"
           "  --lang en|ru|fi         the interface language\n"
           "                          (--scene, --state and --lang run on scratch settings: the\n"
           "                          saved progress is neither read nor changed)\n"
           "  --list-scenes           the names --scene takes, one a line\n" +
           std::string(matchUsageText()) +
           "  --autoplay (no --match) the autoplayer plays the game from its first screen (the\n"
           "                          splash, or --scene) through whole championships, checking\n"
           "                          the record after every frame; headless, until they are played\n"
           "  --championships N       championships it plays so (default 1)\n"
           "  --export-save FILE      write the saved progress to FILE and stop\n"
           "  --import-save FILE      replace the saved progress by FILE's (asks first when there\n"
           "                          is progress to replace; --yes does not ask) and stop\n"
           "  --help                  this text\n";
}

bool parseArguments(const std::vector<std::string>& arguments, RunnerOptions& options, std::string& error)
{
    // Starts from the defaults, so an object used before carries nothing over. The checks after
    // the loop rely on this, since they take a value that differs from its default as a sign that
    // the option was given.
    options = RunnerOptions();
    // The default count is 1, which is also a valid argument, so the number alone cannot show
    // whether --championships was given. The check after the loop needs to know.
    bool championshipsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Takes the next argument as it stands, even one that begins with dashes. It moves the
        // loop's own `i`, so the value is not read again as an option. `option` was bound before
        // the move and still names the option in messages.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (option == "--help" || option == "-h") {
            // Parsing goes on after --help, so a bad argument later on the line still makes the
            // whole parse fail.
            options.help = true;
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--list-scenes") {
            options.listScenes = true;
        } else if (option == "--draw-every-frame") {
            options.drawEveryFrame = true;
        } else if (option == "--realtime") {
            options.realtime = true;
        } else if (option == "--size") {
            if (!value(text)) {
                return false;
            }
            // Works on the options in place: without --size the defaults of 1200 and 800 stay.
            if (!parseSize(text, options.width, options.height)) {
                error = "--size takes WIDTHxHEIGHT in pixels, such as 1200x800, not '" + text + "'";
                return false;
            }
        } else if (option == "--frames") {
            if (!value(text)) {
                return false;
            }
            if (!parseInt(text, 1, INT_MAX, options.frames)) {
                error = "--frames takes a number of frames from 1 up, not '" + text + "'";
                return false;
            }
        } else if (option == "--until-log") {
            if (!value(options.untilLog)) {
                return false;
            }
            // In the options an empty text means that the run does not wait for a log line, so an
            // empty argument is refused here instead of being taken as no option.
            if (options.untilLog.empty()) {
                error = "--until-log needs a text to wait for";
                return false;
            }
        } else if (option == "--script") {
            if (!value(options.scriptPath)) {
                return false;
            }
        } else if (option == "--assets") {
            if (!value(options.assetDirectory)) {
                return false;
            }
        } else if (option == "--scene") {
            if (!value(options.sceneName)) {
                return false;
            }
        } else if (option == "--state") {
            if (!value(options.statePath)) {
                return false;
            }
        } else if (option == "--lang") {
            if (!value(options.language)) {
                return false;
            }
            // This refuses an empty argument too, because an empty language in the options stands
            // for keeping the state's own.
            if (options.language != "en" && options.language != "ru" && options.language != "fi") {
                error = "--lang takes en, ru or fi, not '" + options.language + "'";
                return false;
            }
        } else if (option == "--export-save") {
            if (!value(options.exportSavePath)) {
                return false;
            }
        } else if (option == "--import-save") {
            if (!value(options.importSavePath)) {
                return false;
            }
        } else if (option == "--yes") {
            options.replaceWithoutAsking = true;
        } else if (option == "--screenshot") {
            Screenshot shot;
            if (!value(text)) {
                return false;
            }
            if (!parseScreenshot(text, shot)) {
                error = "--screenshot takes PATH or PATH@FRAME, not '" + text + "'";
                return false;
            }
            // Screenshots add up when the option is repeated, while a repeated --size or --frames
            // replaces the earlier value.
            options.screenshots.push_back(shot);
        } else if (option == "--championships") {
            if (!value(text)) {
                return false;
            }
            if (!parseInt(text, 1, INT_MAX, options.championships)) {
                error = "--championships takes a number from 1 up, not '" + text + "'";
                return false;
            }
            championshipsGiven = true;
        } else if (int read = parseMatchOption(arguments, i, options.match, error)) {
            // Zero means that the word is no match option and leads to the unknown-option branch
            // below. A negative result is a failure, and a positive one lets the loop go on.
            if (read < 0) {
                return false;
            }
        } else {
            error = "unknown option '" + option + "'";
            return false;
        }
    }
    const MatchOptions& match = options.match;
    if (!match.enabled && (match.team1 >= 0 || match.round > 0 || match.matches != 1)) {
        error = "--teams, --round and --matches go with --match";
        return false;
    }
    if (!match.autoplay && !match.skills.empty()) {
        error = "--skill goes with --autoplay";
        return false;
    }
    if (!options.exportSavePath.empty() && !options.importSavePath.empty()) {
        error = "--export-save and --import-save go one at a time";
        return false;
    }
    if (options.replaceWithoutAsking && options.importSavePath.empty()) {
        error = "--yes goes with --import-save";
        return false;
    }
    // Runs for which viewsAGivenState() is true work on a scratch store. An export there would not
    // hold the player's progress, and an import would not reach it.
    if ((!options.exportSavePath.empty() || !options.importSavePath.empty()) && options.viewsAGivenState()) {
        error = "--export-save and --import-save work on the saved progress, without --scene, --state, --lang or --match";
        return false;
    }
    if (championshipsGiven && !options.playsChampionships()) {
        error = "--championships goes with --autoplay, without --match";
        return false;
    }
    // A headless match or autoplay runs until it is over.
    if (options.headless && options.frames == 0 && !options.match.enabled && !options.playsChampionships()) {
        options.frames = 1;
    }
    // Has to come after the headless default is filled in. With --headless and "a.png" the frame
    // count is 1 by now, so the shot is accepted as the last frame, while "a.png@5" is refused
    // because 5 is past 1. When the count is still 0 the length is open, and a numbered frame
    // passes whatever its number.
    for (const Screenshot& shot : options.screenshots) {
        if (options.frames > 0 && shot.frame > options.frames) {
            error = "--screenshot " + shot.path + "@" + std::to_string(shot.frame) + " is past the last frame (" +
                    std::to_string(options.frames) + ")";
            return false;
        }
        // Frame 0 stands for the last frame, which cannot be told in advance when no frame count
        // is set. This holds with --until-log as well.
        if (options.frames == 0 && shot.frame == 0) {
            error = "--screenshot without @FRAME needs --frames, so that there is a last frame";
            return false;
        }
    }
    return true;
}

// Takes the first source that is not empty, in the order of the parameters. The null test comes
// before the look at the first character because an unset variable is passed as null; one that is
// set but empty counts as unset.
std::string resolveAssetDirectory(const std::string& fromArguments, const char* fromEnvironment,
                                  const std::string& installed, const std::string& builtIn)
{
    std::string directory = !fromArguments.empty()                        ? fromArguments
                            : (fromEnvironment && *fromEnvironment != '\0') ? std::string(fromEnvironment)
                            : !installed.empty()                            ? installed
                                                                            : builtIn;
    // The ending slash lets a file name be appended directly: "assets" becomes "assets/" and
    // "assets/" stays. An empty result is left empty, since a slash added to it would name the
    // root folder.
    if (!directory.empty() && directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

} // namespace desktop
