#pragma once

namespace stage {

/// The game's application object: the runner (or the host) creates one, calls
/// applicationDidFinishLaunching() once when the window is up, and the background and
/// foreground call-backs when the app leaves and comes back. Only one exists at a time.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The application object alive now, or null.
    static Application* getInstance();

    /// Builds the first scene; false stops the start-up.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

} // namespace stage
