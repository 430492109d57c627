#pragma once

/// Told when a movement of the puck has ended (the match scene implements it).
class PuckDelegate {
public:
    virtual ~PuckDelegate() = default;

    /// The pass, shot or rebound under way is over and the puck is at rest.
    virtual void puckActionsComplete() = 0;
};
