#pragma once

#include "stage/scene/Layer.h"

/// The layer of the first scene, shown while the start-up finishes (the splash). It goes on with
/// its own loading only when told: at once, or once the host's consent dialog has closed.
class LoadingScreen : public stage::Layer {
public:
    /// The start-up's work is done; called once.
    virtual void continueLoading() = 0;
};
