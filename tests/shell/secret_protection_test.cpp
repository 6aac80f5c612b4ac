// The device-owner authentication that guards the Instructions and Settings sub-menus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/sim_authenticator.hpp"
#include "platform/sim/sim_backend.hpp"
#include "prefs/settings_keys.hpp"
#include "shell/shell_fixture.hpp"
#include "shell/view_controller.hpp"

namespace velkor {
namespace {

using platform::AffineTransform;
using platform::sim::AuthAnswer;
using platform::sim::AuthAvailability;
using testing::LaunchedApp;
using testing::withAuth;

// The quotation marks belong to the expected text: it is compared with the whole payload of the
// "auth" event, which carries the reason in quotes.
const std::string kReasonQuoted = "\"Authentication is needed in order to unlock the secret of Velkor!\"";
// These must match the logged lines letter for letter. If one were reworded in the app alone,
// protectionLines would drop it, and the tests that expect no line would still pass.
const std::vector<std::string> kOurLines = {"FaceId support", "TouchId support",
                                            "No biometric support or Denied biometric support"};

/// The log lines of the protection among everything logged.
std::vector<std::string> protectionLines(const LaunchedApp& a) {
    std::vector<std::string> out;
    for (const auto& line : a.sim.payloads("log")) {
        for (const auto& ours : kOurLines) {
            // Repeats are kept, in the order logged, so that EveryOpeningAsksAgain can count one
            // line for each opening.
            if (line == ours) out.push_back(line);
        }
    }
    return out;
}

/// Launch, switch the protection on or off, open the menu.
void prepare(LaunchedApp& a, bool protection) {
    // The setting has to be in place before a test taps an entry, since that tap is what may raise
    // the prompt.
    a.app.settings().setBool(protection, keys::kSecretProtection);
    a.openMenu();
    // Cleared after the menu has opened, so that what a test reads afterwards comes from its own
    // steps and not from the launch or the menu.
    a.posted.clear();
    a.sim.clearEvents();
}

TEST(SecretProtectionTest, WithTheSettingOffNothingIsAskedAndNothingLogged) {
    for (const char* entry : {"btnInstructions", "btnSettings"}) {
        SCOPED_TRACE(entry);
        // Face ID is available here, so the missing prompt can be put down to the setting alone.
        LaunchedApp a(withAuth(AuthAvailability::FaceID));
        prepare(a, false);
        a.tap(entry);
        a.sim.advance(1.0);
        EXPECT_TRUE(a.sim.payloads("auth").empty());
        EXPECT_TRUE(protectionLines(a).empty());
        EXPECT_EQ(a.main().btnSwitch(), MenuState::SubMenuOpen);
    }
}

TEST(SecretProtectionTest, EachBiometryTypeLogsItsLineAndPromptsWithTheReason) {
    const struct {
        AuthAvailability auth;
        const char* line;
    } cases[] = {
        {AuthAvailability::FaceID, "FaceId support"},
        {AuthAvailability::TouchID, "TouchId support"},
        {AuthAvailability::Passcode, "No biometric support or Denied biometric support"},
    };
    for (const auto& c : cases) {
        for (const char* entry : {"btnInstructions", "btnSettings"}) {
            SCOPED_TRACE(std::string(c.line) + " / " + entry);
            LaunchedApp a(withAuth(c.auth));
            prepare(a, true);
            a.tap(entry);
            // No time is advanced first: the tap ends by settling, and the log line and the prompt
            // must both be there by then.
            EXPECT_EQ(protectionLines(a), std::vector<std::string>{c.line});
            EXPECT_EQ(a.sim.payloads("auth"), std::vector<std::string>{kReasonQuoted});
            // The prompt comes while the sub-menu slides in: its notifications came first.
            ASSERT_FALSE(a.posted.posts.empty());
            // One side is made a std::string so that the texts are compared; two plain char
            // pointers would compare addresses.
            EXPECT_EQ(a.posted.names().back(),
                      entry == std::string("btnSettings") ? "Settings" : "Instructions");
            EXPECT_EQ(a.main().btnSwitch(), MenuState::SubMenuOpen);

            // A success leaves the sub-menu open.
            a.sim.answerAuthentication(AuthAnswer::Ok);
            a.sim.advance(1.0);
            EXPECT_EQ(a.main().btnSwitch(), MenuState::SubMenuOpen);
            EXPECT_EQ(a.main().outlets().btnMenu->title(), "X");
            EXPECT_EQ(a.main().outlets().viewTutorial->alpha(), 1.0);
        }
    }
}

TEST(SecretProtectionTest, CancellingClosesTheSubMenuOnTheMainQueueAsTheXDoes) {
    LaunchedApp a(withAuth(AuthAvailability::FaceID));
    prepare(a, true);
    a.tap("btnSettings");
    a.sim.advance(0.4);  // the sub-menu is still sliding in
    // From here the notifications and animation records hold what the closing makes, without those
    // of the opening still under way.
    a.posted.clear();
    a.sim.clearAnimations();

    a.sim.answerAuthentication(AuthAnswer::Cancel);
    EXPECT_EQ(a.main().btnSwitch(),
              MenuState::SubMenuOpen);  // the reply only hands the work to the main queue
    EXPECT_TRUE(a.posted.posts.empty());
    a.sim.settle();
    EXPECT_EQ(a.posted.names(), std::vector<std::string>{"HideElements"});
    EXPECT_EQ(a.main().btnSwitch(), MenuState::Open);
    const MainScreenOutlets& o = a.main().outlets();
    EXPECT_EQ(o.btnMenu->title(), "BACK");
    EXPECT_EQ(o.viewTutorial->alpha(), 0.0);
    // The menu's entries must be back in place, opaque and answering touches, or the open menu
    // could not be used after a cancel.
    for (platform::Button* e : a.main().arrayButtons()) {
        SCOPED_TRACE(e->accessibilityIdentifier());
        EXPECT_TRUE(e->transform().isIdentity());
        EXPECT_EQ(e->alpha(), 1.0);
        EXPECT_TRUE(e->isUserInteractionEnabled());
    }
    // Its own spring, outside the sub-menu's block.
    const auto moves = a.records(*o.viewTutorial, platform::AnimatedProperty::Transform);
    // One record means one move of the page since the records were cleared. It begins at the
    // present time because settling ran the closing without advancing the clock.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_DOUBLE_EQ(moves[0].begin, a.sim.now());
    EXPECT_DOUBLE_EQ(moves[0].duration, 1.0);
}

TEST(SecretProtectionTest, AnAnswerGivenBeforeThePromptStillClosesOutsideTheAnimation) {
    LaunchedApp a(withAuth(AuthAvailability::TouchID));
    prepare(a, true);
    a.sim.answerAuthentication(AuthAnswer::Cancel);  // kept for the next prompt
    // The tap goes straight to the backend because the fixture's tap also settles, which would run
    // the queued closing before the next line could see the sub-menu still open.
    a.sim.tap(a.centreOf(a.named("btnInstructions")));
    EXPECT_EQ(a.main().btnSwitch(), MenuState::SubMenuOpen);  // the reply came inside the sub-menu's block
    a.sim.settle();
    EXPECT_EQ(a.main().btnSwitch(), MenuState::Open);
    // HideElements comes last: the opening posts both of its notifications before the closing
    // runs, even with the answer already waiting.
    EXPECT_EQ(a.posted.names(), (std::vector<std::string>{"Scroll", "Instructions", "HideElements"}));
}

TEST(SecretProtectionTest, WhenThePolicyCannotBeEvaluatedNothingIsAskedAndTheSubMenuStays) {
    LaunchedApp a(withAuth(AuthAvailability::None));
    prepare(a, true);
    a.tap("btnSettings");
    a.sim.advance(1.0);
    EXPECT_TRUE(a.sim.payloads("auth").empty());
    // This differs from the passcode case, which logs the "No biometric support" line and does
    // prompt.
    EXPECT_TRUE(protectionLines(a).empty());
    EXPECT_EQ(a.main().btnSwitch(), MenuState::SubMenuOpen);
    EXPECT_EQ(a.posted.names(), (std::vector<std::string>{"Scroll", "Settings"}));
}

TEST(SecretProtectionTest, AboutAndTheCollectionAreNeverGuarded) {
    for (const char* entry : {"btnAbout", "btnQuorvane"}) {
        SCOPED_TRACE(entry);
        LaunchedApp a(withAuth(AuthAvailability::FaceID));
        // Protection is on and Face ID available, the same conditions under which Instructions and
        // Settings prompt, so the entry makes the difference.
        prepare(a, true);
        a.tap(entry);
        a.sim.advance(1.0);
        EXPECT_TRUE(a.sim.payloads("auth").empty());
        EXPECT_TRUE(protectionLines(a).empty());
        EXPECT_EQ(a.main().btnSwitch(), MenuState::SubMenuOpen);
    }
}

TEST(SecretProtectionTest, EveryOpeningAsksAgain) {
    LaunchedApp a(withAuth(AuthAvailability::FaceID));
    prepare(a, true);
    a.tap("btnSettings");
    a.sim.answerAuthentication(AuthAnswer::Ok);
    a.sim.advance(1.0);
    a.tap("btnMenu");  // "X"
    a.sim.advance(1.0);
    a.tap("btnSettings");
    // Nothing is cleared between the two openings, so two prompts in all means one each: the first
    // success is not remembered.
    EXPECT_EQ(a.sim.payloads("auth").size(), 2u);
    EXPECT_EQ(protectionLines(a).size(), 2u);
}

TEST(SecretProtectionTest, AFailureAfterTheSubMenuWasClosedStillTakesTheClosingPath) {
    LaunchedApp a(withAuth(AuthAvailability::FaceID));
    prepare(a, true);
    a.tap("btnInstructions");
    a.tap("btnMenu");  // closed by hand while the prompt is up
    ASSERT_EQ(a.main().btnSwitch(), MenuState::Open);
    // Drops the posts of the opening and of the close by hand, so the HideElements expected below
    // can come from the late reply alone.
    a.posted.clear();
    a.sim.answerAuthentication(AuthAnswer::Cancel);
    a.sim.settle();
    EXPECT_EQ(a.posted.names(), std::vector<std::string>{"HideElements"});
    // The late closing leaves the menu open; it does not go one step further and close that too.
    EXPECT_EQ(a.main().btnSwitch(), MenuState::Open);
}

TEST(SecretProtectionTest, AReplyAfterTheScreenHasGoneDoesNothing) {
    // Built by hand because the app must go while the backend lives on to deliver the reply. The
    // backend is declared first, so an early return from the ASSERT still destroys the app before
    // it.
    platform::sim::SimBackend sim(withAuth(AuthAvailability::FaceID));
    auto app = std::make_unique<VelkorApp>(sim.env(), BuildSettings::standard(), sim.options().window);
    app->launch();
    app->settings().setBool(true, keys::kSecretProtection);
    app->mainScreen().handleMenu();
    sim.advance(1.0);
    app->mainScreen().createSubMenuHeaderWithButton(1);
    // Stops the test unless a prompt is waiting; otherwise the answer below would be kept for a
    // later prompt and the quiet afterwards would prove nothing.
    ASSERT_EQ(sim.payloads("auth").size(), 1u);
    app.reset();
    // Counted after the reset, so that events logged while the app is torn down are not taken for
    // effects of the reply.
    const std::size_t eventsBefore = sim.events().size();
    sim.answerAuthentication(AuthAnswer::Cancel);
    sim.advance(1.0);  // the closing step finds no controller and is skipped
    std::vector<std::string> after;
    // The events are gathered as text instead of being counted, so that a failure prints which
    // ones occurred.
    for (std::size_t i = eventsBefore; i < sim.events().size(); ++i) {
        after.push_back(sim.events()[i].kind + " " + sim.events()[i].payload);
    }
    EXPECT_EQ(after, std::vector<std::string>{}) << "nothing happens for a screen that has gone";
}

}  // namespace
}  // namespace velkor
