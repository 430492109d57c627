/*
 * Carries the saved progress between the settings store and a single file, and turns the outcome
 * into an exit code and a message. Exporting reads the record, makes a text of it and writes that
 * out. Importing reads the file, checks it, asks if needed and replaces the record last, so a
 * refusal on the way leaves the progress as it was.
 */
#include "app/desktop/runner/SaveTransfer.h"

#include "app/desktop/runner/InputFile.h"
#include "app/desktop/runner/Complaint.h"
#include "core/Preferences.h"
#include "core/SaveFile.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"

#include <iostream>

namespace desktop {

namespace {

// A saved record is a few kilobytes; anything far larger is no file of ours.
constexpr std::size_t kSaveFileLimit = 1 << 20;

} // namespace

int exportSave(const std::string& path)
{
    // No game runs here: the record in memory is the saved one once read.
    Preferences::read();
    const std::string text = savefile::exportRecord();
    if (text.empty()) {
        complain("the saved progress cannot be read (the settings store is unavailable)");
        return kExitFailed;
    }
    if (!stage::FileUtils::getInstance()->writeStringToFile(text, path)) {
        complain("cannot write " + path);
        return kExitFailed;
    }
    std::cout << "saved progress written to " << path << std::endl;
    return kExitOk;
}

int importSave(const std::string& path, bool askFirst, std::istream& answers, bool answersAreATerminal)
{
    std::string text, why;
    if (!readInputFile(path, kSaveFileLimit, text, why)) {
        complain("the save file " + path + " " + why);
        return kExitBadInput;
    }
    // Checked before the question, so the user is not asked to give up progress for a file that
    // would be refused anyway.
    if (!savefile::check(text, why)) {
        complain("the save file " + path + " is not imported: " + why + "; nothing changed");
        return kExitBadInput;
    }
    std::string progress;
    // `askFirst` is tested first: without it the store is not searched for progress and no
    // question follows.
    if (askFirst && savefile::hasProgress(progress)) {
        if (!answersAreATerminal) {
            complain("this machine holds saved progress (" + progress +
                     "); run again with --yes to replace it; nothing changed");
            return kExitFailed;
        }
        std::cout << "This machine holds saved progress (" << progress << "). Replace it with " << path
                  << "? [y/N] " << std::flush;
        std::string answer;
        // At the end of the input the answer stays empty, which counts as no. Declining returns
        // kExitOk, because keeping the progress is a valid choice and not a failure.
        std::getline(answers, answer);
        if (answer != "y" && answer != "Y" && answer != "yes") {
            std::cout << "nothing changed" << std::endl;
            return kExitOk;
        }
    }
    if (!savefile::importRecord(text, why)) {
        complain("the save file " + path + " is not imported: " + why + "; nothing changed");
        return kExitFailed;
    }
    std::cout << "saved progress replaced by " << path << std::endl;
    return kExitOk;
}

} // namespace desktop
