/*
 * Maps scene ids to the functions that build those screens anew. Both public functions look ids up
 * through find, so the answer of isRebuildableScreen and what rebuildScreen builds come from the
 * same table.
 */
#include "menus/ScreenRebuild.h"

#include "championship/MenuChampionship.h"
#include "core/ArtScale.h"
#include "core/SceneId.h"
#include "menus/MenuAbout.h"
#include "menus/MenuHead.h"
#include "menus/MenuHowtoplay.h"
#include "menus/MenuOptions.h"

namespace {

struct Rebuildable {
    int sceneId;
    stage::Scene* (*build)();
};

constexpr Rebuildable kScreens[] = {
    {kSceneIdMainMenu, &MenuHead::scene},         {kSceneIdOptions, &MenuOptions::scene},
    {kSceneIdHowToPlay, &MenuHowtoplay::scene},   {kSceneIdAbout, &MenuAbout::scene},
    {kSceneIdChampionship, &MenuChampionship::scene},
};

const Rebuildable* find(int sceneId)
{
    for (const Rebuildable& screen : kScreens) {
        if (screen.sceneId == sceneId) {
            return &screen;
        }
    }
    return nullptr;
}

} // namespace

stage::Scene* rebuildScreen(int sceneId)
{
    const Rebuildable* screen = find(sceneId);
    // Returns before the art is refitted, so a request for a scene outside the table leaves the
    // pictures as they are.
    if (!screen) {
        return nullptr;
    }
    // Built for a new window: the pictures follow it.
    fitArtToWindow();
    return screen->build();
}

bool isRebuildableScreen(int sceneId)
{
    return find(sceneId) != nullptr;
}
