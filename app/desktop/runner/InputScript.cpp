/*
 * Turns script text into a list of commands ordered by frame, then plays that list into an input
 * receiver. Parsing splits each line into words: typed text, keys and controller commands have
 * branches of their own, and the rest go through a table of names and argument counts. The player
 * walks the sorted list once with an index, so frames must be passed in rising order. What a tap,
 * drag, key or button press starts is remembered and finished in later deliver() calls, before
 * that frame's new commands.
 */
#include "app/desktop/runner/InputScript.h"

#include "app/desktop/text/TextLines.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

namespace desktop {

namespace {

using Kind = ScriptCommand::Kind;

// The whole word must be one finite number: "12x" leaves `end` on the x, "1e999" sets errno, and
// "inf" or "nan" fails isfinite(). errno is cleared first because strtod() sets it on error but
// never resets it.
bool parseNumber(const std::string& word, double& out)
{
    errno = 0;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return !word.empty() && errno == 0 && *end == '\0' && std::isfinite(out);
}

// Stricter than wholeValue(): strtol() stops at a point or an exponent, so "5.0" and "1e1" are
// refused. The range is checked while the value is still a long, and `out` is left alone on
// failure.
bool parseWhole(const std::string& word, int minimum, int& out)
{
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || errno != 0 || *end != '\0' || value < minimum || value > INT_MAX) {
        return false;
    }
    out = int(value);
    return true;
}

// A value already read as a number that must be a whole int from `minimum` up; the range is
// checked before converting, as an out-of-range conversion has no defined result.
bool wholeValue(double value, int minimum, int& out)
{
    // A number with no fraction passes however it was written: 10.0 and 1e1 both give 10, while
    // 2.5 differs from its floor 2 and is refused.
    if (value < minimum || value > INT_MAX || value != std::floor(value)) {
        return false;
    }
    out = int(value);
    return true;
}

// Each command's name, its kind, and how many arguments follow the name.
struct Grammar {
    Kind kind;
    int arguments;
    // Appended to the error messages, so the user sees the expected form.
    const char* usage;
};

// Holds only the commands whose arguments are all numbers; parseLine() handles the others before
// it looks here. A new entry that takes arguments also needs a case in parseLine()'s switch, or
// its values are dropped.
const std::map<std::string, Grammar>& grammar()
{
    static const std::map<std::string, Grammar> table = {
        {"tap", {Kind::kTap, 2, "tap X Y"}},
        {"drag", {Kind::kDrag, 5, "drag X0 Y0 X1 Y1 FRAMES"}},
        {"back", {Kind::kBack, 0, "back"}},
        {"backspace", {Kind::kBackspace, 0, "backspace"}},
        {"tilt", {Kind::kTilt, 1, "tilt X"}},
        {"touchdown", {Kind::kTouchDown, 3, "touchdown ID X Y"}},
        {"touchmove", {Kind::kTouchMove, 3, "touchmove ID X Y"}},
        {"touchup", {Kind::kTouchUp, 3, "touchup ID X Y"}},
        {"background", {Kind::kBackground, 0, "background"}},
        {"foreground", {Kind::kForeground, 0, "foreground"}},
    };
    return table;
}

// The game-controller words: plug ID [rumble], unplug ID, button|buttondown|buttonup ID BUTTON,
// axis ID AXIS VALUE.
bool parseController(const std::string& name, std::istringstream& words, ScriptCommand& command, std::string& reason)
{
    // All remaining words are gathered first, so that each command can insist on an exact count
    // and stray words are an error.
    std::vector<std::string> rest;
    for (std::string word; words >> word;) {
        rest.push_back(word);
    }
    const char* usage = name == "plug"     ? "plug ID [rumble]"
                        : name == "unplug" ? "unplug ID"
                        : name == "axis"   ? "axis ID leftx|lefty VALUE"
                                           : "button ID a|b|start|up|down|left|right";
    if (rest.empty() || !parseWhole(rest[0], 0, command.controller)) {
        reason = std::string("a controller id is a whole number from 0 up; use: ") + usage;
        return false;
    }
    if (name == "plug") {
        command.kind = Kind::kPlug;
        // One word means a controller without rumble; a second word is accepted only if it is
        // "rumble", which the next check enforces.
        command.rumbles = rest.size() == 2 && rest[1] == "rumble";
        if (rest.size() > 2 || (rest.size() == 2 && !command.rumbles)) {
            reason = std::string("use: ") + usage;
            return false;
        }
        return true;
    }
    if (name == "unplug") {
        command.kind = Kind::kUnplug;
        if (rest.size() != 1) {
            reason = std::string("use: ") + usage;
            return false;
        }
        return true;
    }
    if (name == "axis") {
        command.kind = Kind::kAxis;
        // The count is tested before rest[1] is read. A wrong count and an unknown axis name both
        // leave `axis` empty, and the check below then stops before it touches rest[2].
        std::optional<stage::GamepadAxis> axis = rest.size() == 3 ? stage::gamepadAxisNamed(rest[1]) : std::nullopt;
        if (!axis || !parseNumber(rest[2], command.tilt) || command.tilt < -1 || command.tilt > 1) {
            reason = std::string("an axis value lies from -1 to 1; use: ") + usage;
            return false;
        }
        command.axis = *axis;
        return true;
    }
    // parseLine() passes only six names here and three have returned by now, so the last case can
    // only be "buttonup".
    command.kind = name == "button" ? Kind::kButton : name == "buttondown" ? Kind::kButtonDown : Kind::kButtonUp;
    std::optional<stage::GamepadButton> button = rest.size() == 2 ? stage::gamepadButtonNamed(rest[1]) : std::nullopt;
    if (!button) {
        reason = std::string("use: ") + usage;
        return false;
    }
    command.button = *button;
    return true;
}

// Fills `command` from one line whose comment is already removed. On failure `command` may be
// partly filled, so the caller must drop it.
bool parseLine(const std::string& line, ScriptCommand& command, std::string& reason)
{
    std::istringstream words(line);
    std::string frameWord, name;
    // A missing word leaves its string empty; parseWhole() refuses an empty frame, and an empty
    // name gets its own message further down.
    words >> frameWord >> name;
    if (!parseWhole(frameWord, 1, command.frame)) {
        reason = "the line must start with a frame number from 1 up, not '" + frameWord + "'";
        return false;
    }
    if (name == "text") {
        command.kind = Kind::kText;
        std::string rest;
        // Takes the rest of the line unsplit, so spaces inside and after the text survive and only
        // the leading blanks go: "12 text  Hi  you" types "Hi  you".
        std::getline(words, rest);
        std::size_t start = rest.find_first_not_of(" \t");
        if (start == std::string::npos) {
            reason = "text needs the text to type";
            return false;
        }
        command.text = rest.substr(start);
        return true;
    }
    if (name == "key" || name == "keydown" || name == "keyup") {
        command.kind = name == "key" ? Kind::kKey : name == "keydown" ? Kind::kKeyDown : Kind::kKeyUp;
        std::string keyName, extra;
        // `extra` is read only to catch a second word, which makes the line an error.
        words >> keyName >> extra;
        // Names are compared with the stage's own key names, so a key added to kAllKeyCodes is
        // accepted here without a change, though the message below lists the keys by hand.
        auto named = [&](stage::KeyCode code) { return keyName == stage::keyCodeName(code); };
        const stage::KeyCode* found = std::find_if(std::begin(stage::kAllKeyCodes), std::end(stage::kAllKeyCodes), named);
        if (found == std::end(stage::kAllKeyCodes) || !extra.empty()) {
            reason = name + " takes one key: left, right, up, down, space, return or pause";
            return false;
        }
        command.key = *found;
        return true;
    }
    if (name == "plug" || name == "unplug" || name == "button" || name == "buttondown" || name == "buttonup"
        || name == "axis") {
        return parseController(name, words, command, reason);
    }
    auto found = grammar().find(name);
    if (found == grammar().end()) {
        reason = name.empty() ? "a command must follow the frame number" : "unknown command '" + name + "'";
        return false;
    }
    const Grammar& rule = found->second;
    command.kind = rule.kind;
    std::vector<double> values;
    for (std::string word; words >> word;) {
        double value = 0;
        if (!parseNumber(word, value)) {
            reason = "'" + word + "' is not a number; use: " + rule.usage;
            return false;
        }
        values.push_back(value);
    }
    // This exact count is what makes the fixed indexes in the switch below valid: "3 tap 10" gives
    // one value where two are needed and stops here.
    if (int(values.size()) != rule.arguments) {
        reason = std::string("wrong number of values; use: ") + rule.usage;
        return false;
    }
    switch (rule.kind) {
    case Kind::kTap:
        command.from = stage::Vec2(float(values[0]), float(values[1]));
        break;
    case Kind::kDrag:
        command.from = stage::Vec2(float(values[0]), float(values[1]));
        command.to = stage::Vec2(float(values[2]), float(values[3]));
        if (!wholeValue(values[4], 1, command.steps)) {
            reason = "a drag lasts a whole number of frames from 1 up";
            return false;
        }
        break;
    case Kind::kTilt:
        command.tilt = values[0];
        break;
    case Kind::kTouchDown:
    case Kind::kTouchMove:
    case Kind::kTouchUp:
        if (!wholeValue(values[0], 0, command.touchId)) {
            reason = "a touch id is a whole number from 0 up";
            return false;
        }
        command.from = stage::Vec2(float(values[1]), float(values[2]));
        break;
    default:
        break;
    }
    return true;
}

} // namespace

bool parseInputScript(const std::string& text, std::vector<ScriptCommand>& commands, std::string& error)
{
    // Cleared here and again on failure, so the caller gets either the complete script or an empty
    // list.
    commands.clear();
    bool parsed = parseLines(
        text,
        [&](std::string& line, std::string& reason) {
            // A "#" inside typed text is text, not a comment.
            std::istringstream probe(line);
            std::string frameWord, name;
            probe >> frameWord >> name;
            if (name != "text" && line.find('#') != std::string::npos) {
                line.erase(line.find('#'));
            }
            ScriptCommand command;
            if (!parseLine(line, command, reason)) {
                return false;
            }
            commands.push_back(command);
            return true;
        },
        error);
    if (!parsed) {
        commands.clear();
        return false;
    }
    // deliver() stops at the first command of a later frame, so the list must be ordered by frame.
    // The sort is stable so that commands of the same frame play in the order they were written.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return true;
}

InputScriptPlayer::InputScriptPlayer(std::vector<ScriptCommand> commands) : mCommands(std::move(commands))
{
}

// The order is fixed: gestures move or end, last frame's tapped keys and buttons come up, new
// commands run, and the tilt goes out last.
void InputScriptPlayer::deliver(int frame, stage::InputReceiver& receiver)
{
    // Taps and drags under way come first, in the order they began; each works out its step
    // from the frame, so a long drag costs nothing until it plays.
    for (auto it = mGestures.begin(); it != mGestures.end();) {
        // A drag of 10 steps begun at frame 5 has step 1 at frame 6 and moves a tenth of the way;
        // at frame 15 step 10 moves it to `to` and then releases it there.
        long long step = (long long)frame - it->startFrame;
        if (it->steps > 0 && step >= 1 && step <= it->steps) {
            float t = float(double(step) / double(it->steps));
            receiver.touchesMoved({{0, it->from + (it->to - it->from) * t}});
        }
        // A tap has 0 steps, so max() makes it end at step 1, the next frame, without having
        // moved.
        if (step >= std::max(it->steps, 1)) {
            receiver.touchesEnded({{0, it->to}});
            it = mGestures.erase(it);
        } else {
            ++it;
        }
    }
    // Releases come before the new commands: a key tapped at frames 5 and 6 goes up and then down
    // again at 6. Done afterwards, the release would end the second press at once.
    for (stage::KeyCode key : mTappedKeys) {
        mTilt.setKey(key, false);
        receiver.keyReleased(key);
    }
    mTappedKeys.clear();
    for (const auto& [id, button] : mTappedButtons) {
        receiver.controllerButton(id, button, false);
    }
    mTappedButtons.clear();
    // `<=` also picks up commands of frames the caller skipped, and mNext moves past each one so
    // that it plays only once.
    for (; mNext < mCommands.size() && mCommands[mNext].frame <= frame; ++mNext) {
        const ScriptCommand& c = mCommands[mNext];
        switch (c.kind) {
        case Kind::kTap:
            receiver.touchesBegan({{0, c.from}});
            // The gesture starts at the frame being played, not at c.frame, so a command picked up
            // late still keeps its full length.
            mGestures.push_back({frame, 0, c.from, c.from});
            break;
        case Kind::kDrag:
            receiver.touchesBegan({{0, c.from}});
            mGestures.push_back({frame, c.steps, c.from, c.to});
            break;
        case Kind::kBack:
            receiver.backKey();
            break;
        case Kind::kTilt:
            // Nothing is sent here; the value stays in mTilt until sendFrame() below.
            mTilt.hold(c.tilt);
            break;
        case Kind::kText:
            receiver.textInput(c.text);
            break;
        case Kind::kBackspace:
            receiver.deleteBackward();
            break;
        case Kind::kTouchDown:
            receiver.touchesBegan({{c.touchId, c.from}});
            break;
        case Kind::kTouchMove:
            receiver.touchesMoved({{c.touchId, c.from}});
            break;
        case Kind::kTouchUp:
            receiver.touchesEnded({{c.touchId, c.from}});
            break;
        case Kind::kKey:
            // Remembered for release at the next call, then handled exactly as a key going down.
            mTappedKeys.push_back(c.key);
            [[fallthrough]];
        case Kind::kKeyDown:
            mTilt.setKey(c.key, true);
            receiver.keyPressed(c.key);
            break;
        case Kind::kKeyUp:
            mTilt.setKey(c.key, false);
            receiver.keyReleased(c.key);
            break;
        case Kind::kBackground:
            receiver.enterBackground();
            break;
        case Kind::kForeground:
            receiver.enterForeground();
            break;
        case Kind::kPlug:
            receiver.controllerAdded(c.controller, c.rumbles);
            break;
        case Kind::kUnplug:
            receiver.controllerRemoved(c.controller);
            break;
        case Kind::kButton:
            // As with "key": noted for release at the next call, then pressed by the case below.
            mTappedButtons.emplace_back(c.controller, c.button);
            [[fallthrough]];
        case Kind::kButtonDown:
            receiver.controllerButton(c.controller, c.button, true);
            break;
        case Kind::kButtonUp:
            receiver.controllerButton(c.controller, c.button, false);
            break;
        case Kind::kAxis:
            receiver.controllerAxis(c.controller, c.axis, float(c.tilt));
            break;
        }
    }
    // Runs after the commands so that key and tilt changes of this frame are already in mTilt. The
    // time is in seconds at 60 frames a second, so frame 90 is 1.5.
    mTilt.sendFrame(receiver, frame / 60.0);
}

} // namespace desktop
