#pragma once

// How a screen becomes a scene: every screen is one scene holding its one layer, and both carry
// the screen's scene id as their tag (the analytics read the scene's, the foreground hand-over
// finds the match layer by its own).

namespace stage {
class Node;
class Scene;
}

/// A new scene tagged `sceneId` holding `layer`, which gets the same tag; null when `layer` is
/// null (the screen could not be built).
stage::Scene* screenScene(stage::Node* layer, int sceneId);

/// The same for a screen the championship can be continued from: once the scene is built, its id
/// is recorded as the championship's scene ("sceneID"), so that "continue" comes back to it.
stage::Scene* resumableScreenScene(stage::Node* layer, int sceneId);
