#pragma once

/// A screen's layer that acts itself when the application comes back to the foreground (the
/// match opens its pause menu). The application finds it as the running scene's child tagged with
/// the scene's id, so the core needs no screen's header.
class ForegroundListener {
public:
    virtual void willEnterForeground() = 0;

protected:
    ~ForegroundListener() = default;
};
