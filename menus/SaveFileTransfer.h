#pragma once

#include <functional>
#include <string>

/// A host that moves the saved record out and in as a file the player keeps (the browser's
/// download and upload). The options screen offers its two buttons only where one is set.
struct SaveFileHost {
    /// Hands the record's text to the player as a file.
    std::function<void(const std::string& text)> offer;
    /// Lets the player choose a file; its text comes back through receiveSaveFile.
    std::function<void()> choose;
    /// Asks the player a yes-or-no question; true for yes.
    std::function<bool(const std::string& question)> ask;
    /// Tells the player why nothing changed.
    std::function<void(const std::string& message)> tell;
};

/// Sets the host (an empty one: no host).
void setSaveFileHost(SaveFileHost host);
/// Null when none is set.
const SaveFileHost* saveFileHost();

/// The options' download: the saved record, whole, offered as a file.
void offerSaveFile();
/// A chosen file's text (main thread): a file the game cannot import is refused with its
/// reason; where it would replace progress the player is asked first; imported, the main menu
/// shows the new record. True when the record was replaced.
bool receiveSaveFile(const std::string& text);
