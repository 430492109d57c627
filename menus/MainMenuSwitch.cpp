/*
 * Builds the new menu before touching the running scene, so a failure leaves that scene in place.
 * Building also reloads the interface texts.
 */
#include "menus/MainMenuSwitch.h"

#include "menus/MenuHead.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"

bool switchToMainMenu(const char* from)
{
    stage::Scene* menu = MenuHead::scene();
    if (!menu) {
        stage::logInfo(from, "the main menu cannot be built: staying");
        return false;
    }
    stage::Director::getInstance()->replaceScene(menu);
    return true;
}
