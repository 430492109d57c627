#pragma once

namespace stage {
class Node;
}

/// Puts the menus' rink picture "111.png" under `layer`'s content, stretched over the window
/// [z 1], with the ice's colour under it [z 0], so that the screen is not black without the file.
void addMenuBackground(stage::Node* layer);
