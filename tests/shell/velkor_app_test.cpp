// The composition root before launch(): what launch() makes is refused by name, not reached
// through a null object.
#include "shell/velkor_app.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sim/sim_backend.hpp"
#include "prefs/build_settings.hpp"

namespace velkor {
namespace {

TEST(VelkorAppDeathTest, TheAccessorsOfWhatLaunchMakesRefuseBeforeLaunch) {
    // In this style the child process runs the test binary afresh up to the death statement
    // instead of going on from a plain fork, which is unreliable once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* accessor;
        std::function<void(VelkorApp&)> reach;
    };
    // Each name is also part of the expected message, so it must be spelled exactly like the
    // method.
    const std::vector<Case> cases = {
        {"window", [](VelkorApp& a) { a.window(); }},
        {"mainScreen", [](VelkorApp& a) { a.mainScreen(); }},
        {"draw", [](VelkorApp& a) { a.draw(); }},
        {"tutorial", [](VelkorApp& a) { a.tutorial(); }},
        {"about", [](VelkorApp& a) { a.about(); }},
        {"preShow", [](VelkorApp& a) { a.preShow(); }},
        {"showOptions", [](VelkorApp& a) { a.showOptions(); }},
        {"stack", [](VelkorApp& a) { a.stack(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accessor);
        // The app is built inside the statement, so it exists in the child alone. The message is a
        // regular expression, hence the escaped parentheses.
        EXPECT_DEATH(
            {
                platform::sim::SimBackend sim;
                VelkorApp app(sim.env(), BuildSettings::standard(), sim.options().window);
                c.reach(app);
            },
            std::string("VelkorApp::") + c.accessor + "\\(\\) called before launch\\(\\)");
    }
}

}  // namespace
}  // namespace velkor
