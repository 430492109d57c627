#pragma once

namespace stage {
class Scene;
}

/// The qualification groups, before the user's group match (true: after it).
class QualificationDialog {
public:
    /// The scene (tag kSceneIdQualification); null while the screen cannot be built.
    static stage::Scene* scene(bool afterMatch);
};
