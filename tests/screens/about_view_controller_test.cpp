/*
 * Runs the about screen's controller on the simulated backend and checks its two pages: the links
 * with the version line, and a grid of eight catalogue buttons that a swipe flips between two
 * collections. Notifications posted by name show or hide a page, and touches are simulated at
 * window positions. Results are read from the controller's views or from what the backend
 * recorded: opened links, mails, transitions and log lines. Each test builds its own fixture, so
 * nothing carries over between tests. Within a test the records pile up until they are cleared,
 * and the swipes need the catalogue page to have been shown first.
 */
#include "screens/about_view_controller.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/artwork.hpp"
#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/page_control.hpp"
#include "platform/sim/sim_backend.hpp"
#include "platform/window.hpp"
#include "popup/td_notification_view.hpp"
#include "prefs/build_settings.hpp"
#include "prefs/notification_names.hpp"

namespace velkor {
namespace {

using platform::AffineTransform;
using platform::sim::SimBackend;
using platform::sim::SimOptions;

/// The about controller in a window of its own on the headless backend.
struct About {
    // The settings and the links are built from parts of the backend and from the build settings,
    // so those must exist first. The member order below guarantees it, not the order of this list.
    explicit About(SimOptions options = {})
        : sim(std::move(options)),
          settings(sim.env().store),
          links(sim.env().application, sim.env().log, build),
          window(std::make_shared<platform::Window>(platform::Rect{0, 0, 390, 844})) {
        // The controller's view joins the window at once: taps are converted to window coordinates
        // through it, and the item panel is looked for among the window's subviews.
        vc = std::make_shared<AboutViewController>(sim.env(), settings, links, platform::Size{390, 844});
        window->addSubview(vc->view());
    }

    // The sender is the fixture, an object the controller was never given, so a page changes only
    // if the controller reacts to the name whoever posts it.
    void post(const char* name) { sim.env().notifications.post(name, this); }
    /// A quick horizontal swipe across the lower part of the page, away from every control.
    void swipe(platform::SwipeDirection direction) {
        // The names tell the side of the page, not the direction: a left swipe runs from x 360 to
        // 160, a right swipe from 160 to 360. The shared height keeps the movement purely
        // horizontal.
        const platform::Point right{360, 680}, left{160, 680};
        if (direction == platform::SwipeDirection::Left) {
            sim.move(right, left, 10);
        } else {
            sim.move(left, right, 10);
        }
    }
    // Bounds are in the view's own coordinates, which is what the conversion starts from. A frame
    // would be in its parent's coordinates and give the wrong spot.
    void tap(const platform::View& view) { sim.tap(view.convertToWindow(view.bounds().center())); }
    // Holds the links in the order they were opened, counted since the last clearEvents().
    std::vector<std::string> opened() const { return sim.payloads("open"); }

    // Keep this order: members are constructed from top to bottom and destroyed in reverse, so the
    // backend outlives whatever was built from it.
    SimBackend sim;
    BuildSettings build;
    SettingsStore settings;
    ExternalLinks links;
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<AboutViewController> vc;
};

// Compares views by identifier, so that a failure prints readable names instead of addresses and a
// wrong order shows up too.
std::vector<std::string> names(const std::vector<platform::View*>& views) {
    std::vector<std::string> out;
    for (const platform::View* v : views) out.push_back(v->accessibilityIdentifier());
    return out;
}

// Posts no notification, so what is checked here is the state left by construction and by adding
// the view to the window.
TEST(AboutViewControllerTest, TheLoadBuildsTheArraysAndPlacesTheGrid) {
    About a;
    AboutViewController& vc = *a.vc;
    EXPECT_EQ(names(vc.arraySocial()),
              (std::vector<std::string>{"btnQuorvane", "btnFacebook", "btnTwitter", "btnEmail", "btnWebsite",
                                        "lblVersion", "lblRights", "lblThanks"}));
    EXPECT_EQ(names(vc.arrayQuorvane()),
              (std::vector<std::string>{"btnS1", "btnS2", "btnS3", "btnS4", "btnS5", "btnS6", "btnS7",
                                        "btnS8", "lblAppCollection", "pgLMC"}));
    // The lists count from 0 and the button tags from 1: button k shows entry k - 1, so button 1
    // gets "velkor" and button 8 gets "lumorax_8".
    EXPECT_EQ(vc.arrayLMXIcons(),
              (std::vector<std::string>{"velkor", "lumorax_2", "lumorax_3", "lumorax_4", "lumorax_5",
                                        "lumorax_6", "lumorax_7", "lumorax_8"}));
    // Stops the test here on a wrong size, because the loop below indexes up to entry 7.
    ASSERT_EQ(vc.arrayQuorvaneIcons().size(), 8u);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(vc.arrayQuorvaneIcons()[k - 1], platform::imageNamed("quorvane_" + std::to_string(k)));
        EXPECT_EQ(vc.btnS(k)->tag(), k);
    }

    // Offsets from the common centre, filled row by row. For tag k the column is (k - 1) % 3 and
    // the row (k - 1) / 3, each less one: tag 6 gives column 2 and row 1, so {100, 0}, and tag 8
    // gives column 1 and row 2, so {0, 90}.
    const platform::Point grid[8] = {{-100, -90}, {0, -90}, {100, -90}, {-100, 0},
                                     {0, 0},      {100, 0}, {-100, 90}, {0, 90}};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(vc.btnS(k)->transform(), AffineTransform::makeTranslation(grid[k - 1].x, grid[k - 1].y))
            << k;
    }
    // The grid keeps the middle column under the page's centre, three rows apart by 90 points.
    EXPECT_EQ(vc.btnS(5)->frame().midX(), 195);
    // Button 2 is moved by -90 and button 8 by 90, so a distance of 180 also proves that both
    // started from the same height.
    EXPECT_EQ(vc.btnS(8)->frame().midY() - vc.btnS(2)->frame().midY(), 180);
    // The title and the page control are not yet in place after loading; the first showing of the
    // catalogue moves them.
    EXPECT_TRUE(vc.pgLMC()->transform().isIdentity());
    EXPECT_TRUE(vc.lblAppCollection()->transform().isIdentity());
    // The line break is a carriage return, and the comparison is exact, so a newline in its place
    // would fail.
    EXPECT_EQ(vc.lblAppCollection()->text(), "Quorvane\rCollection");
    EXPECT_EQ(vc.pgLMC()->numberOfPages(), 2);
    EXPECT_EQ(vc.pgLMC()->currentPage(), 0);

    // Both pages start transparent and wait for a notification to show them.
    for (const auto* list : {&vc.arraySocial(), &vc.arrayQuorvane()}) {
        for (const platform::View* v : *list) EXPECT_EQ(v->alpha(), 0.0) << v->accessibilityIdentifier();
    }
    // The tag picks the link and does not follow the order of the array: btnEmail is fourth there
    // but has tag 1, while btnFacebook is second and has tag 2.
    const std::pair<const platform::Button*, int> linkTags[] = {{vc.btnQuorvane(), 0},
                                                                {vc.btnEmail(), 1},
                                                                {vc.btnFacebook(), 2},
                                                                {vc.btnTwitter(), 3},
                                                                {vc.btnWebsite(), 4}};
    for (const auto& [button, tag] : linkTags)
        EXPECT_EQ(button->tag(), tag) << button->accessibilityIdentifier();
}

TEST(AboutViewControllerTest, BothPagesKeepClearOfTheHeaderAndTheMenuButton) {
    About a;
    a.post(notifications::kQuorvane);  // the title and the page control in place
    // On this screen the sub-menu header ends at 100 and the menu button starts at 739.
    for (const auto* list : {&a.vc->arraySocial(), &a.vc->arrayQuorvane()}) {
        for (const platform::View* v : *list) {
            // The frame includes the translation, so this measures where the view appears, not
            // where it was laid out. That is why the catalogue has to be shown first.
            const platform::Rect f = v->frame();
            EXPECT_GE(f.minY(), 100) << v->accessibilityIdentifier();
            EXPECT_LE(f.maxY(), 739) << v->accessibilityIdentifier();
            EXPECT_GE(f.minX(), 0) << v->accessibilityIdentifier();
            EXPECT_LE(f.maxX(), 390) << v->accessibilityIdentifier();
        }
    }
    // The title sits above the top row of the grid and the dots below its bottom row.
    EXPECT_LT(a.vc->lblAppCollection()->frame().maxY(), a.vc->btnS(1)->frame().minY());
    // Height grows downwards, so being below the bottom row means a larger y.
    EXPECT_GT(a.vc->pgLMC()->frame().minY(), a.vc->btnS(7)->frame().maxY());
}

TEST(AboutViewControllerTest, OnlyTheEightCatalogueTagsMoveAView) {
    About a;
    // 0 and 9 are the nearest values outside the range 1 to 8, where an error of one would show.
    for (int tag : {0, 9, -1, 100}) {
        platform::View element;
        element.setTag(tag);
        // Called directly and without animation, so the transform can be read straight after the
        // call.
        a.vc->doAnimateStart(platform::Animated::No, element);
        EXPECT_TRUE(element.transform().isIdentity()) << tag;
    }
    // {100, 90} would be the ninth cell of the three by three grid, which stays empty because
    // there are eight buttons.
    for (int k = 1; k <= 8; ++k) {
        EXPECT_NE(a.vc->btnS(k)->transform(), AffineTransform::makeTranslation(100, 90)) << k;
    }
}

TEST(AboutViewControllerTest, TheVersionLineHasNoSpaceAfterTheSign) {
    SimOptions o;
    o.year = 2031;
    o.version = "2.4.1";
    About a(o);
    // The sign is spelled as its two UTF-8 bytes in a literal of its own. A hex escape takes in as
    // many hex digits as follow, so joined to the year it would swallow the digits of 2031.
    EXPECT_EQ(a.vc->lblVersion()->text(),
              "\xC2\xA9"
              "2031 Tamrix Velkor v2.4.1");

    SimOptions early;
    // A year below 1000 is padded to four digits, so 987 reads 0987. The version is left at the
    // backend's default, which gives v1.0.
    early.year = 987;
    About b(early);
    EXPECT_EQ(b.vc->lblVersion()->text(),
              "\xC2\xA9"
              "0987 Tamrix Velkor v1.0");
}

TEST(AboutViewControllerTest, TheHandlerShowsAndHidesEachPage) {
    About a;
    AboutViewController& vc = *a.vc;

    a.post(notifications::kAbout);
    // Read without advancing the clock: the alpha already holds its final value when the post
    // returns.
    for (const platform::View* v : vc.arraySocial())
        EXPECT_EQ(v->alpha(), 1.0) << v->accessibilityIdentifier();
    for (const platform::View* v : vc.arrayQuorvane())
        EXPECT_EQ(v->alpha(), 0.0) << v->accessibilityIdentifier();
    // The links page has no swipes; the recognizers come with the catalogue.
    EXPECT_TRUE(vc.view()->gestureRecognizers().empty());

    a.post(notifications::kQuorvane);
    for (const platform::View* v : vc.arrayQuorvane())
        EXPECT_EQ(v->alpha(), 1.0) << v->accessibilityIdentifier();
    // The page control goes 180 points down and the title 180 up, past the outer rows of the grid
    // at 90 and -90.
    EXPECT_EQ(vc.pgLMC()->transform(), AffineTransform::makeTranslation(0, 180));
    EXPECT_EQ(vc.lblAppCollection()->transform(), AffineTransform::makeTranslation(0, -180));

    // Names the controller does not know change nothing.
    for (const char* other :
         {notifications::kInstructions, notifications::kSettings, notifications::kScroll, "about"}) {
        a.post(other);
    }
    // Showing the catalogue did not hide the links, which are still opaque from the first post.
    // Switching pages therefore takes a hide notification in between.
    for (const platform::View* v : vc.arraySocial()) EXPECT_EQ(v->alpha(), 1.0);
    EXPECT_EQ(vc.view()->gestureRecognizers().size(), 2u);

    a.post(notifications::kHideElements);
    for (const auto* list : {&vc.arraySocial(), &vc.arrayQuorvane()}) {
        for (const platform::View* v : *list) EXPECT_EQ(v->alpha(), 0.0) << v->accessibilityIdentifier();
    }
    EXPECT_TRUE(vc.view()->gestureRecognizers().empty());
    // The accessors return null once the recognizers are gone, so check them before use outside a
    // showing.
    EXPECT_EQ(vc.swipeLeft(), nullptr);
    EXPECT_EQ(vc.swipeRight(), nullptr);

    // Showing and hiding must neither add nor drop an observer. A second one for the same name
    // would run the handler twice for each post.
    for (const char* name : {notifications::kAbout, notifications::kQuorvane, notifications::kHideElements}) {
        EXPECT_EQ(a.sim.env().notifications.observerCount(name), 1u) << name;
    }
}

TEST(AboutViewControllerTest, EveryShowingInstallsExactlyOneSwipePair) {
    About a;
    AboutViewController& vc = *a.vc;
    // Shows the catalogue three times with no hide in between, so each showing has to replace the
    // pair left by the one before.
    for (int showing = 0; showing < 3; ++showing) {
        a.post(notifications::kQuorvane);
        ASSERT_EQ(vc.view()->gestureRecognizers().size(), 2u) << showing;
        EXPECT_EQ(vc.swipeLeft()->direction(), platform::SwipeDirection::Left);
        EXPECT_EQ(vc.swipeRight()->direction(), platform::SwipeDirection::Right);
        EXPECT_EQ(vc.view()->gestureRecognizers()[0], vc.swipeLeft());
        EXPECT_EQ(vc.view()->gestureRecognizers()[1], vc.swipeRight());
    }
    // Set, not added: the title and the page control stay where the first showing put them.
    EXPECT_EQ(vc.pgLMC()->transform(), AffineTransform::makeTranslation(0, 180));
    EXPECT_EQ(vc.lblAppCollection()->transform(), AffineTransform::makeTranslation(0, -180));

    a.post(notifications::kHideElements);
    // The second hide finds no recognizers to remove and has to leave things as they are.
    a.post(notifications::kHideElements);
    EXPECT_TRUE(vc.view()->gestureRecognizers().empty());
}

TEST(AboutViewControllerTest, ASwipeFlipsTheGridBetweenTheCollections) {
    About a;
    AboutViewController& vc = *a.vc;
    a.post(notifications::kQuorvane);
    // Forgets whatever the showing recorded, so that the counts below belong to the swipe alone.
    a.sim.clearAnimations();

    a.swipe(platform::SwipeDirection::Left);
    EXPECT_EQ(vc.pgLMC()->currentPage(), 1);
    EXPECT_EQ(vc.lblAppCollection()->text(), "Lumorax\rCollection");
    // Nine flips: the eight buttons and the title, entries 0 to 8 of the array. The page control
    // is the tenth entry; it changes its dot without flipping.
    ASSERT_EQ(a.sim.transitions().size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        const platform::TransitionRecord& t = a.sim.transitions()[i];
        EXPECT_EQ(t.view, vc.arrayQuorvane()[i]) << i;
        EXPECT_EQ(t.duration, 0.3);
        // The two directions differ in the high digits: 0x200006 on the way to the second page,
        // 0x100006 on the way back.
        EXPECT_EQ(t.options.bits(), 0x200006u);
        // The nine flips start together, with no delay from one button to the next.
        EXPECT_EQ(t.begin, a.sim.now());
    }
    // The clock still stands at the start of the flips, so the new icons are set when a flip
    // begins, not when it ends.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(vc.btnS(k)->image(), platform::imageNamed(vc.arrayLMXIcons()[k - 1])) << k;
    EXPECT_TRUE(a.opened().empty());  // the swipe is not a tap on a button

    // Lets the 0.3 second flips run out before the next swipe.
    a.sim.advance(0.3);
    a.sim.clearAnimations();
    a.swipe(platform::SwipeDirection::Left);  // already on the last page
    EXPECT_TRUE(a.sim.transitions().empty());
    EXPECT_EQ(vc.pgLMC()->currentPage(), 1);

    // Whatever the buttons show by then, the flip back puts the icons captured at load.
    for (int k = 1; k <= 8; ++k) vc.btnS(k)->setImage(platform::Image{"stale", {1, 1}});
    a.swipe(platform::SwipeDirection::Right);
    EXPECT_EQ(vc.pgLMC()->currentPage(), 0);
    EXPECT_EQ(vc.lblAppCollection()->text(), "Quorvane\rCollection");
    ASSERT_EQ(a.sim.transitions().size(), 9u);
    for (const auto& t : a.sim.transitions()) EXPECT_EQ(t.options.bits(), 0x100006u);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(vc.btnS(k)->image(), vc.arrayQuorvaneIcons()[k - 1]) << k;

    a.sim.clearAnimations();
    a.swipe(platform::SwipeDirection::Right);  // already on the first page
    EXPECT_TRUE(a.sim.transitions().empty());

    // The other direction looks its icons up by name, so stale pictures on the buttons are
    // replaced here as well.
    for (int k = 1; k <= 8; ++k) vc.btnS(k)->setImage(platform::Image{"stale", {1, 1}});
    a.swipe(platform::SwipeDirection::Left);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(vc.btnS(k)->image(), platform::imageNamed(vc.arrayLMXIcons()[k - 1])) << k;
}

TEST(AboutViewControllerTest, NoSwipeReachesTheHiddenCatalogueAndThePageSurvivesHiding) {
    About a;
    AboutViewController& vc = *a.vc;
    a.swipe(platform::SwipeDirection::Left);  // never shown yet
    EXPECT_EQ(vc.pgLMC()->currentPage(), 0);

    a.post(notifications::kQuorvane);
    a.swipe(platform::SwipeDirection::Left);
    ASSERT_EQ(vc.pgLMC()->currentPage(), 1);

    a.post(notifications::kHideElements);
    a.sim.clearAnimations();
    // Hiding took the recognizers away, so this swipe has nothing to act on and the page number
    // stays at 1.
    a.swipe(platform::SwipeDirection::Right);
    EXPECT_EQ(vc.pgLMC()->currentPage(), 1);
    EXPECT_TRUE(a.sim.transitions().empty());

    // Reopened on the page it was closed on, and swipes work again.
    a.post(notifications::kQuorvane);
    EXPECT_EQ(vc.lblAppCollection()->text(), "Lumorax\rCollection");
    a.swipe(platform::SwipeDirection::Right);
    EXPECT_EQ(vc.pgLMC()->currentPage(), 0);
    // The records were last cleared before the reopening, so exactly nine also shows that
    // reopening the catalogue flips nothing by itself.
    EXPECT_EQ(a.sim.transitions().size(), 9u);
}

TEST(AboutViewControllerTest, CatalogueButtonsOpenTheStorePageOfTheShownCollection) {
    About a;
    AboutViewController& vc = *a.vc;
    a.post(notifications::kQuorvane);

    // The link index is the tag less one: button 1 opens entry 0 and button 8 entry 7.
    a.tap(*vc.btnS(1));
    a.tap(*vc.btnS(8));
    EXPECT_EQ(a.opened(),
              (std::vector<std::string>{a.build.quorvaneStoreLinks[0], a.build.quorvaneStoreLinks[7]}));

    a.swipe(platform::SwipeDirection::Left);
    a.sim.clearEvents();
    // Tapped without waiting for the flip to end: the buttons must already open the links of the
    // new page.
    a.tap(*vc.btnS(1));
    a.tap(*vc.btnS(6));
    // On the Lumorax page the first button is this app's own store page, the rating entry's.
    EXPECT_EQ(a.opened(), (std::vector<std::string>{a.build.storePageLink, a.build.lumoraxStoreLinks[5]}));

    a.sim.clearEvents();
    // Calls the action directly with tags outside 1 to 8, which no catalogue button has. They must
    // leave no event of whatever kind, not even a log line.
    for (int tag : {0, 9, -3}) {
        platform::Button stray;
        stray.setTag(tag);
        vc.goQuorvane(stray);
    }
    EXPECT_TRUE(a.sim.events().empty());
}

TEST(AboutViewControllerTest, LinkButtonsOpenTheMakersPagesByTag) {
    About a;
    AboutViewController& vc = *a.vc;
    a.post(notifications::kAbout);

    // The e-mail button, tag 1, is left out because it presents a form instead of opening a link;
    // its own tests follow.
    a.tap(*vc.btnQuorvane());
    a.tap(*vc.btnFacebook());
    a.tap(*vc.btnTwitter());
    a.tap(*vc.btnWebsite());
    EXPECT_EQ(a.opened(), (std::vector<std::string>{"https://tamrix.example/lmx", a.build.facebookPage,
                                                    a.build.twitterPage, a.build.makerSite}));

    a.sim.clearEvents();
    // 5 is the first value past the link tags 0 to 4.
    for (int tag : {5, -1, 42}) {
        platform::Button stray;
        stray.setTag(tag);
        vc.goSocial(stray);
    }
    // A mail form appears a pass later than the action, so without this a stray tag that started
    // one would go unnoticed.
    a.sim.settle();
    EXPECT_TRUE(a.sim.events().empty());
}

TEST(AboutViewControllerTest, TheFeedbackMailIsPresentedOnTheNextPassWithItsFields) {
    SimOptions o;
    o.version = "2.0";
    o.systemVersion = "17.1";
    o.hardware = "iPhone15,2";
    About a(o);
    AboutViewController& vc = *a.vc;
    a.post(notifications::kAbout);

    a.tap(*vc.btnEmail());
    EXPECT_TRUE(a.sim.payloads("mail").empty());  // not inside the button's action
    // Runs the work put off by the button's action, which is where the form gets presented.
    a.sim.settle();

    // The record is a single line, with the line breaks of the body written as a backslash and an
    // n. The form itself, checked below, holds real line breaks.
    ASSERT_EQ(a.sim.payloads("mail"),
              (std::vector<std::string>{"to=feedback@tamrix.example subject=\"Velkor , Feedback\" "
                                        "body=\"\\n\\n\\n\\n App Version: 2.0\\n iOS Version: 17.1\\n Device "
                                        "Type: iPhone15,2\""}));
    platform::MailComposeViewController* form = a.sim.presentedMail();
    ASSERT_NE(form, nullptr);
    // The backend, the controller's mc() and its presented controller must all be the same form,
    // not copies.
    EXPECT_EQ(form, vc.mc().get());
    EXPECT_EQ(vc.presentedViewController().get(), form);
    EXPECT_EQ(form->modalPresentationStyle(), platform::ModalPresentationStyle::OverCurrentContext);
    EXPECT_FALSE(form->isHTML());
    EXPECT_EQ(form->messageBody(), "\n\n\n\n App Version: 2.0\n iOS Version: 17.1\n Device Type: iPhone15,2");
    EXPECT_EQ(vc.platformString(), "iPhone15,2");
    EXPECT_TRUE(a.opened().empty());
}

TEST(AboutViewControllerTest, TheMailNamesTheSystemItRunsOnInTheSamePlace) {
    for (const char* system : {"Android", "Windows", "macOS"}) {
        SimOptions o;
        o.version = "2.0";
        o.systemVersion = "14";
        o.hardware = "Pixel 8";
        About a(o);
        // Set after the controller has loaded, so the test passes only if the name is read when
        // the mail is written and not kept from loading.
        a.sim.env().device.setSystemName(system);
        a.post(notifications::kAbout);
        a.tap(*a.vc->btnEmail());
        a.sim.settle();
        const platform::MailComposeViewController* form = a.sim.presentedMail();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->messageBody(), std::string("\n\n\n\n App Version: 2.0\n ") + system +
                                           " Version: 14\n Device Type: Pixel 8");
    }
}

TEST(AboutViewControllerTest, TheMailFormIsDismissedWhateverTheResult) {
    for (auto result : {platform::MailComposeResult::Cancelled, platform::MailComposeResult::Saved,
                        platform::MailComposeResult::Sent, platform::MailComposeResult::Failed}) {
        About a;
        // Called directly with neither page shown: sending a mail does not depend on the links
        // being visible.
        a.vc->sendMail();
        a.sim.settle();
        ASSERT_NE(a.sim.presentedMail(), nullptr);
        a.sim.finishMail(result);
        EXPECT_EQ(a.sim.presentedMail(), nullptr) << static_cast<int>(result);
        // The controller's own record is checked beside the backend's, since one could be cleared
        // and the other left behind.
        EXPECT_EQ(a.vc->presentedViewController(), nullptr) << static_cast<int>(result);

        // The next mail can be shown again.
        a.vc->sendMail();
        a.sim.settle();
        EXPECT_NE(a.sim.presentedMail(), nullptr);
    }
}

TEST(AboutViewControllerTest, WithoutAMailAccountNoFormIsFilledOrShown) {
    SimOptions o;
    o.mailAccount = false;
    About a(o);
    a.post(notifications::kAbout);
    a.tap(*a.vc->btnEmail());
    // Waits a whole second, so that a form presented late would be caught too.
    a.sim.advance(1);

    EXPECT_TRUE(a.sim.payloads("mail").empty());
    EXPECT_EQ(a.sim.presentedMail(), nullptr);
    EXPECT_EQ(a.vc->presentedViewController(), nullptr);
    ASSERT_NE(a.vc->mc(), nullptr);  // made, but left unconfigured
    EXPECT_TRUE(a.vc->mc()->subject().empty());
    EXPECT_TRUE(a.vc->mc()->toRecipients().empty());
    // mc() is set even though there is no account, so it must not be taken as a sign that a form
    // is on screen.
    EXPECT_EQ(a.vc->mailCreation(), nullptr);
}

TEST(AboutViewControllerTest, TheItemPanelShowsTheItemOverTheWindow) {
    About a;
    const std::size_t before = a.window->subviews().size();
    a.vc->alertPopUpWithTag(3);

    TDNotificationView* panel = a.vc->tdNotificationView();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->enableAuxView());
    EXPECT_TRUE(panel->enableHandleAnimation());
    EXPECT_EQ(panel->auxViewContentMode(), platform::ContentMode::ScaleAspectFit);
    EXPECT_EQ(panel->auxHandleTint(), platform::Color::clear());
    // Built from the pictures that can be found: a name without an image is skipped, so the
    // comparison holds whether or not both exist.
    std::vector<platform::Image> expectedPages;
    for (const char* name : {"auxView1", "auxView2"}) {
        if (auto image = platform::imageNamed(name)) expectedPages.push_back(*image);
    }
    EXPECT_EQ(panel->auxViewsArray(), expectedPages);
    ASSERT_NE(panel->signView(), nullptr);
    // The picture name carries the item number as a Roman numeral: item 3 ends in III and item 8,
    // further down, in VIII.
    EXPECT_EQ(panel->signView()->image(), platform::imageNamed("xquorvaIII"));
    EXPECT_GT(a.window->subviews().size(), before);

    std::vector<std::string> texts;
    // The lambda calls itself through this variable, which is why it needs a named std::function
    // type. A view is visited before its subviews, so the texts come out in tree order, the title
    // first.
    std::function<void(const platform::View&)> collect = [&](const platform::View& v) {
        if (const auto* label = dynamic_cast<const platform::Label*>(&v)) texts.push_back(label->text());
        for (const auto& sub : v.subviews()) collect(*sub);
    };
    ASSERT_NE(panel->mainView(), nullptr);
    collect(*panel->mainView());
    EXPECT_EQ(texts, (std::vector<std::string>{"Quorva III", "Coming Soon..."}));

    // A new panel replaces the last one, which takes its views down.
    a.vc->alertPopUpWithTag(8);
    ASSERT_NE(a.vc->tdNotificationView(), nullptr);
    EXPECT_EQ(a.vc->tdNotificationView()->signView()->image(), platform::imageNamed("xquorvaVIII"));
    // Gives the replaced panel time to leave the window before its views are counted.
    a.sim.advance(1);
    std::size_t masks = 0;
    // Each comparison adds 0 or 1. Two masks would mean that the first panel had left its own
    // behind.
    for (const auto& sub : a.window->subviews()) masks += sub->accessibilityIdentifier() == "blackMask";
    EXPECT_EQ(masks, 1u);
}

TEST(AboutViewControllerTest, AnItemOutsideTheCatalogueShowsNothing) {
    About a;
    const std::size_t before = a.window->subviews().size();
    // The extremes catch a range check made after the subtraction: INT_MIN - 1 overflows an int,
    // so the item has to be compared with the range first.
    for (int item : {0, 9, -1, INT_MAX, INT_MIN}) a.vc->alertPopUpWithTag(item);
    a.sim.advance(1);
    EXPECT_EQ(a.vc->tdNotificationView(), nullptr);
    EXPECT_EQ(a.window->subviews().size(), before);
    // One log line for each of the five refused items, and none from anything else in the test.
    // The stray catalogue buttons, by contrast, are ignored without a log line.
    EXPECT_EQ(a.sim.payloads("log").size(), 5u);
    EXPECT_TRUE(a.opened().empty());
}

}  // namespace
}  // namespace velkor
