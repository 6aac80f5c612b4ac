#pragma once
// What the backend calls on the app: launch, the lifecycle transitions and the quick action.
// All on the main thread, in whatever order the platform calls them.
namespace platform {

class ApplicationDelegate {
  public:
    virtual ~ApplicationDelegate() = default;
    virtual void didFinishLaunching() = 0;
    virtual void willResignActive() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
    virtual void didBecomeActive() = 0;
    virtual void willTerminate() = 0;
    /// A home-screen quick action (every one is treated alike).
    virtual void performQuickAction() = 0;
};

}  // namespace platform
