// The web app's entry: the browser backend, the app on it, launched in the phone's order. The
// page keeps running after main returns; everything from then on comes in through the backend's
// exported functions.
#include "platform/web/web_backend.hpp"
#include "prefs/build_settings.hpp"
#include "shell/velkor_app.hpp"

int main() {
    static platform::web::WebBackend backend(VELKOR_VERSION);
    static velkor::VelkorApp app(backend.env(), velkor::BuildSettings::standard(), backend.windowSize());
    backend.setDelegate(&app.delegate());
    // iOS asks for the motion sensors only from a tap: the start button's.
    backend.setMotionPermissionTrigger("btnStart");
    app.launch();
    backend.launched();
    return 0;
}
