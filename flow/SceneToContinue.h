#pragma once

namespace stage {
class Scene;
}

/// The scene "continue" in the main menu opens: the game engine's continue decision
/// (GameEngine::chooseSceneToContinue) made into its screen. Null when there is nothing to
/// continue, in which case the menu stays.
stage::Scene* getSceneToContinue();
