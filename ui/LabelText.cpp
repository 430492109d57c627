/*
 * Treats null as an empty string before comparing, so null on an empty label returns false.
 */
#include "ui/LabelText.h"

#include "stage/scene/Label.h"

#include <string>

using namespace stage;

bool replaceText(Label* label, const char* text)
{
    std::string value = text ? text : "";
    if (value == label->getString()) {
        return false;
    }
    label->setString(value);
    return true;
}
