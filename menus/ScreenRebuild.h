#pragma once

namespace stage {
class Scene;
}

/// The running screen built anew (for a new window size, its pictures shrunk afresh to it) where
/// all it shows comes from the saved record: the main menu, the options, how-to-play, about and the championship menu.
/// Null for any other scene id (the match and the championship's screens hold what the record
/// does not), which then stays as it is.
stage::Scene* rebuildScreen(int sceneId);
/// Whether rebuildScreen builds the screen of `sceneId`.
bool isRebuildableScreen(int sceneId);
