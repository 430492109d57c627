/*
 * Wraps whole-file reads, writes and deletion by resolving a bare name against the writable
 * directory through getFilePath.
 */
#include "online/DataFiles.h"

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"

namespace {
const char* kTag = "DataFiles";
}

std::string getFilePath(const char* name)
{
    // No separator is inserted between the two parts; a null name gives the directory alone.
    return stage::FileUtils::getInstance()->getWritablePath() + (name ? name : "");
}

void saveData(const char* name, const std::string& text)
{
    if (!stage::FileUtils::getInstance()->writeStringToFile(text, getFilePath(name))) {
        stage::logInfo(kTag, "could not write %s", getFilePath(name).c_str());
    }
}

std::string readData(const char* name)
{
    return stage::FileUtils::getInstance()->getStringFromFile(getFilePath(name));
}

void removeFile(const char* name)
{
    stage::FileUtils::getInstance()->removeFile(getFilePath(name));
}

// Unlike its neighbours this takes a full path, such as getFilePath returns, and not a bare name.
long long fileSize(const char* path)
{
    return path ? stage::FileUtils::getInstance()->getFileSize(path) : -1;
}
