/*
 * Keeps the one host that moves saved records in and out as text, and runs both directions through
 * it. Exporting hands the record to the host's offer; importing checks the text, asks before
 * replacing progress, imports it and switches to the main menu.
 */
#include "menus/SaveFileTransfer.h"

#include "core/SaveFile.h"
#include "menus/MainMenuSwitch.h"
#include "stage/base/Log.h"

#include <optional>

namespace {

constexpr const char* kTag = "SaveFile";

std::optional<SaveFileHost> sHost;

} // namespace

void setSaveFileHost(SaveFileHost host)
{
    // All four functions or none: a host lacking one counts as no host, so callers test only sHost
    // before using any of them.
    if (host.offer && host.choose && host.ask && host.tell) {
        sHost = std::move(host);
    } else {
        sHost.reset();
    }
}

const SaveFileHost* saveFileHost()
{
    return sHost ? &*sHost : nullptr;
}

void offerSaveFile()
{
    const std::string text = savefile::exportRecord();
    if (!sHost || text.empty()) {
        stage::logInfo(kTag, "no saved record to offer");
        return;
    }
    sHost->offer(text);
}

bool receiveSaveFile(const std::string& text)
{
    if (!sHost) {
        return false;
    }
    std::string why, progress;
    // Checked before the question, so the player is not asked to give up progress for a file that
    // would be refused.
    if (!savefile::check(text, why)) {
        stage::logInfo(kTag, "file refused: %s", why.c_str());
        sHost->tell("This file cannot be loaded: " + why + ". Nothing changed.");
        return false;
    }
    if (savefile::hasProgress(progress) &&
        !sHost->ask("This game holds saved progress (" + progress + "). Replace it with the file's?")) {
        return false;
    }
    if (!savefile::importRecord(text, why)) {
        stage::logInfo(kTag, "file not imported: %s", why.c_str());
        sHost->tell("The file could not be loaded: " + why + ". Nothing changed.");
        return false;
    }
    switchToMainMenu("SaveFile");
    return true;
}
