/*
 * Replaces ids and texts by their length in bytes, so the results carry none of the content.
 */
#include "online/LogRedaction.h"

#include <cstring>

std::string redactedUserId(const char* userid)
{
    if (!userid || !*userid) {
        return {};
    }
    return "<hidden, " + std::to_string(std::strlen(userid)) + " chars>";
}

std::string redactedText(const std::string& text)
{
    return "<" + std::to_string(text.size()) + " bytes>";
}
