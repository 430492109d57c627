#pragma once

// Every test of the game's core starts from a fresh install: the record at its initial values,
// no engine or localiser instance, and the settings store in a scratch folder of its own.

#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "menus/Localizer.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override { clean(mFolder.path()); }
    void TearDown() override { clean(""); }

    static Preferences& prefs() { return *Preferences::sharedPreferences(); }
    static GameEngine& engine() { return *GameEngine::getInstance(); }

    /// Closes the store so that the next access opens its file again, as a new process would.
    static void reopenStore() { stage::UserDefault::destroyInstance(); }

    const std::string& folder() const { return mFolder.path(); }

private:
    static void clean(const std::string& writable)
    {
        GameEngine::release();
        Localizer::release();
        stage::UserDefault::destroyInstance();
        stage::FileUtils::getInstance()->setWritablePath(writable);
        Preferences::sharedPreferences()->resetToInitialValues();
    }

    stage::test::TempDir mFolder;
};
