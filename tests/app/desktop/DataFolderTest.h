#pragma once

#include "core/Preferences.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace desktop::test {

/// A test whose settings store (in the test process, and for the programs it starts with
/// BRIMFROST_DATA_DIR) lives in a folder of its own, and which leaves the record fresh.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage::UserDefault::destroyInstance();
        stage::FileUtils::getInstance()->setWritablePath(mData.path());
    }
    void TearDown() override
    {
        stage::UserDefault::destroyInstance();
        stage::FileUtils::getInstance()->setWritablePath("");
        Preferences::sharedPreferences()->resetToInitialValues();
    }
    stage::test::TempDir mData;
};

} // namespace desktop::test
