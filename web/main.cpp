// The web app's entry: the browser backend, the app on it, launched in the phone's order. The
// page keeps running after main returns; everything from then on comes in through the backend's
// exported functions.
#include <emscripten.h>

#include "platform/web/web_backend.hpp"
#include "prefs/build_settings.hpp"
#include "screens/about_view_controller.hpp"
#include "shell/velkor_app.hpp"

namespace {

// A look at the item panel, which no control of the app opens: `?popup=K` (K from 1 to 8) opens
// catalogue item K's panel over the main screen as the page starts, for the visual review
// (e2e/screenshots.mjs). Anything else in the parameter opens nothing; 0 means none.
int popupItemFromAddress() {
    // clang-format off
    return EM_ASM_INT({
        var v = new URLSearchParams(location.search).get('popup');
        return v !== null && v.length === 1 && v >= "1" && v <= "8" ? Number(v) : 0;
    });
    // clang-format on
}

}  // namespace

int main() {
    static platform::web::WebBackend backend(VELKOR_VERSION);
    static velkor::VelkorApp app(backend.env(), velkor::BuildSettings::standard(), backend.windowSize());
    backend.setDelegate(&app.delegate());
    // iOS asks for the motion sensors only from a tap: the start button's, and the first touch of
    // the dark screen (the trigger slide is one) of a page load not yet granted them, so that the
    // Start shortcut, a reload and a relaunch into a performance read the phone too.
    backend.setMotionPermissionTriggers({"btnStart", "viewDraw"});
    app.launch();
    if (const int item = popupItemFromAddress(); item != 0) app.about().alertPopUpWithTag(item);
    backend.launched();
    return 0;
}
