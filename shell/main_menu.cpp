/*
 * Moves the main screen between a closed menu, an open menu and a sub-menu page, posing the
 * buttons with springs. btnSwitch_ holds the state: handleMenu() goes from closed to open, from
 * open to closed and from sub-menu back to open, while openSubMenu() leads into a page through
 * createSubMenuHeaderWithButton(). The pages are told what to show by notifications posted along
 * the way. collectEntries() has to run before a sub-menu opens, because the header and the entries
 * around it are found by index in arrayButtons_.
 */
#include "shell/main_menu.hpp"

#include <array>
#include <cstddef>
#include <iterator>
#include <string>

#include "layout/main_screen_layout.hpp"
#include "prefs/notification_names.hpp"
#include "shell/view_controller.hpp"
#include "strings/string_table.hpp"

namespace velkor {
namespace {

using platform::AffineTransform;
using platform::AnimationOption;
using platform::AnimationOptions;

// A menu entry's spring: allow user interaction with the flip-from-top transition bits, carried
// in its records as they are.
constexpr AnimationOptions kEntryOptions =
    AnimationOption::AllowUserInteraction | AnimationOption::TransitionFlipFromTop;
// Fixes the combined bits at compile time: a change to either option's value stops the build
// instead of quietly altering the animation.
static_assert(kEntryOptions.bits() == 0x600002);

}  // namespace

const char* menuStateName(MenuState state) {
    // By the states' values, in order.
    constexpr const char* kNames[] = {"closed", "open", "sub-menu"};
    // The unsigned cast turns a negative value into a huge one, so the single test below catches
    // values on both sides of the table; 3, for example, gives "unknown".
    const auto i = static_cast<std::size_t>(state);
    return i < std::size(kNames) ? kNames[i] : "unknown";
}

MainMenu::MainMenu(ViewController& screen, platform::Environment& env, const ExternalLinks& links)
    : screen_(screen), env_(env), links_(links) {}

// A button's position in this list is the index poseSubMenu() takes for the header, so the order
// has to agree with menuIndex(). It is not the order in which the entries are animated.
void MainMenu::collectEntries() {
    const MainScreenOutlets& o = screen_.outlets();
    arrayButtons_ = {o.btnInstructions, o.btnSettings, o.btnAbout, o.btnRate, o.btnQuorvane};
}

// The spring shared by the menu's larger moves: one second, no delay, damping 0.8 and initial
// velocity 0.5. Touches stay allowed, so the menu button can be tapped again before it settles.
void MainMenu::menuSpring(const std::function<void()>& animations, platform::Completion completion) {
    platform::View::animateSpring(1.0, 0, 0.8, 0.5, AnimationOption::AllowUserInteraction, animations,
                                  std::move(completion), lifetime_);
}

// Shifts the container right by its own width. A shift leaves the width as it was, so calling this
// on a container that is already out puts it in the same place.
void MainMenu::moveOut(platform::View& container) {
    container.setTransform(AffineTransform::makeTranslation(container.frame().width(), 0));
    container.setAlpha(0.0);
}

void MainMenu::setPageCloser(platform::LifetimeRef owner, std::function<bool()> closer) {
    pageCloserOwner_ = std::move(owner);
    pageCloser_ = std::move(closer);
}

bool MainMenu::pageClosed() {
    // The closer is called last, and only on a sub-menu page with its owner still alive, because
    // calling it acts: true means that it closed something.
    return btnSwitch_ == MenuState::SubMenuOpen && pageCloser_ && pageCloserOwner_.alive() && pageCloser_();
}

void MainMenu::openMenu(platform::Control&) {
    // A tap spent on closing a page laid over the sub-menu does not also take the menu a step
    // back.
    if (pageClosed()) return;
    handleMenu();
}

void MainMenu::handleMenu() {
    screen_.view();  // the outlets exist once the screen's view has loaded
    const MainScreenOutlets& o = screen_.outlets();
    switch (btnSwitch_) {
        case MenuState::Closed: {
            env_.application.setSafeAreaFill(platform::SafeAreaFill::Black);
            // Noted before the button is moved, for the Open case to restore; poseAgain() may
            // replace it in the meantime.
            oldCenterStart_ = o.btnStart->center();
            animateEntries(Show::Yes);
            menuSpring(
                [this, &o] {
                    poseMenuOpen();
                    o.btnMenu->setTitle(std::string(text(TextKey::Back)));
                    o.btnMenu->setAccessibilityLabel({});
                    o.btnStart->setAlpha(0.0);
                    o.myBlur->setEffect(platform::BlurEffect::Dark);
                },
                [&o](platform::Finished) { o.btnStart->setEnabled(false); });
            // Changed at once and not in the completion, so a second tap during the spring already
            // takes the closing path.
            btnSwitch_ = MenuState::Open;
            break;
        }
        case MenuState::Open: {
            animateEntries(Show::No);
            menuSpring(
                [this, &o] {
                    o.btnStart->setAlpha(1.0);
                    o.btnStart->setTransform(AffineTransform::identity());
                    o.btnStart->setCenter(oldCenterStart_);
                    o.btnMenu->setTransform(AffineTransform::identity());
                    o.btnMenu->setTitle(std::string(text(TextKey::Menu)));
                    o.btnMenu->setAccessibilityLabel({});
                    o.myBlur->setEffect(platform::BlurEffect::None);
                },
                [&o](platform::Finished) { o.btnStart->setEnabled(true); });
            btnSwitch_ = MenuState::Closed;
            // During a performance the fill stays as it is.
            if (!screen_.isPerforming()) env_.application.setSafeAreaFill(platform::SafeAreaFill::Gradient);
            break;
        }
        case MenuState::SubMenuOpen: {
            menuSpring([this, &o] {
                // Posted inside the animation block, so that the alphas the observers set fade
                // along with the containers' move.
                env_.notifications.post(notifications::kHideElements, &screen_);
                moveOut(*o.viewTutorial);
                moveOut(*o.viewAbout);
                o.btnMenu->setTitle(std::string(text(TextKey::Back)));
                o.btnMenu->setAccessibilityLabel({});
                btnSwitch_ = MenuState::Open;
                // The entries come back at their layout places, the header among them.
                for (platform::Button* entry : arrayButtons_) {
                    entry->setAlpha(1.0);
                    entry->setUserInteractionEnabled(true);
                    // Takes back the shifts made by poseSubMenu(). The entries also lose the
                    // 40-point offset they were given when the menu opened.
                    entry->setTransform(AffineTransform::identity());
                }
            });
            break;
        }
        default:
            break;
    }
}

void MainMenu::animateEntries(Show show) {
    const MainScreenOutlets& o = screen_.outlets();
    // Settings first: the order the entries are sent in, arriving and leaving alike.
    const std::array<platform::Button*, 5> entries = {o.btnSettings, o.btnInstructions, o.btnAbout, o.btnRate,
                                                      o.btnQuorvane};
    // Each arrives this much after the one before it; they leave in the reverse order.
    constexpr std::array<double, 5> kDelays = {0, 0.05, 0.1, 0.15, 0.2};
    // Arriving, settings starts at 0 and the last entry at 0.2 seconds; leaving, the index is
    // mirrored, so the last entry starts at 0 and settings at 0.2.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        animateMenuButton(*entries[i], show == Show::Yes ? kDelays[i] : kDelays[entries.size() - 1 - i],
                          show);
    }
}

void MainMenu::animateMenuButton(platform::Button& button, double delay, Show show) {
    // At 0.6 seconds each, the entry that starts last, at 0.2, ends at 0.8, within the one-second
    // spring of the menu button.
    platform::View::animateSpring(0.6, delay, 0.8, 0.5, kEntryOptions, [&button, show] {
        // Each pose sets the scale and then, in the same block, a translation that replaces it:
        // the entries end translated and unscaled. Kept on purpose, as the menu has always moved.
        if (show == Show::Yes) {
            button.setAlpha(1.0);
            button.setTransform(AffineTransform::makeScale(1.1, 1.1));
            button.setTransform(AffineTransform::makeTranslation(0, 40));
        } else {
            button.setAlpha(0.0);
            button.setTransform(AffineTransform::makeScale(0.9, 0.9));
            button.setTransform(AffineTransform::makeTranslation(0, -40));
        }
    });
}

void MainMenu::openSubMenu(platform::Control& sender) {
    const auto entry = static_cast<MenuEntry>(sender.tag());
    switch (entry) {
        case MenuEntry::Instructions:
        case MenuEntry::Settings:
            // Posted before the page is shown, so that it appears already scrolled to its top.
            env_.notifications.post(notifications::kScroll, &screen_);
            createSubMenuHeaderWithButton(menuIndex(entry));
            break;
        case MenuEntry::About:
        case MenuEntry::Quorvane:
            createSubMenuHeaderWithButton(menuIndex(entry));
            break;
        case MenuEntry::Rate:
            // Leaves for the store; nothing on the screen changes.
            links_.open(links_.settings().storePageLink);
            break;
        default:
            break;
    }
}

// Shows the page, then turns the chosen entry into its header. Indexes count from 0 and MenuEntry
// values from 1, so index 0 stands for the entry with value 1.
void MainMenu::createSubMenuHeaderWithButton(int index) {
    platform::View& root = *screen_.view();
    const MainScreenOutlets& o = screen_.outlets();
    menuSpring([this, &o, &root, index] {
        // The index is the entry's place in the menu; one outside the menu opens no page.
        switch (static_cast<MenuEntry>(index + 1)) {
            case MenuEntry::Instructions:
            case MenuEntry::Settings:
                // Undoes moveOut(). Instructions and settings share this container, so the
                // notification below decides which of the two pages is seen.
                o.viewTutorial->setTransform(AffineTransform::identity());
                o.viewTutorial->setAlpha(1.0);
                o.viewTutorial->setHidden(false);
                env_.notifications.post(index == menuIndex(MenuEntry::Instructions)
                                            ? notifications::kInstructions
                                            : notifications::kSettings,
                                        &screen_);
                // Asked for on both pages of this container; the about container opens without it.
                screen_.authenticate();
                break;
            case MenuEntry::About:
            case MenuEntry::Quorvane:
                o.viewAbout->setTransform(AffineTransform::identity());
                o.viewAbout->setAlpha(1.0);
                o.viewAbout->setHidden(false);
                env_.notifications.post(
                    index == menuIndex(MenuEntry::About) ? notifications::kAbout : notifications::kQuorvane,
                    &screen_);
                break;
            default:
                break;
        }
        root.addSubview(o.btnMenu->shared_from_this());  // in front of the content views
        btnSwitch_ = MenuState::SubMenuOpen;
        o.btnMenu->setTitle(std::string(text(TextKey::CloseTitle)));
        o.btnMenu->setAccessibilityLabel(std::string(text(TextKey::Close)));

        // The header and the other entries; an index outside the menu places no header.
        subMenuIndex_ = index;
        poseSubMenu(index);
    });
}

// Sets the state first because handleMenu() would otherwise open a closed menu or close an open
// one. Calling handleMenu() directly also passes by the page closer, which only openMenu()
// consults.
void MainMenu::closeSubMenuAfterFailedAuthentication() {
    btnSwitch_ = MenuState::SubMenuOpen;  // always the close-sub-menu path
    handleMenu();
}

// Reaches the closed state from any other without a spring. The start button, the page containers
// and the safe-area fill are left as they stand, so a caller that needs them changed has to do it.
void MainMenu::closeMenuAtOnce() {
    const MainScreenOutlets& o = screen_.outlets();
    if (btnSwitch_ == MenuState::SubMenuOpen) env_.notifications.post(notifications::kHideElements, &screen_);
    for (platform::Button* entry : {o.btnInstructions, o.btnSettings, o.btnAbout, o.btnRate, o.btnQuorvane}) {
        entry->setAlpha(0.0);
        entry->setTransform(AffineTransform::identity());
        // poseSubMenu() turns touches off for the entries; without this they would stay dead the
        // next time the menu opens.
        entry->setUserInteractionEnabled(true);
    }
    o.btnMenu->setTransform(AffineTransform::identity());
    o.btnMenu->setTitle(std::string(text(TextKey::Menu)));
    o.btnMenu->setAccessibilityLabel({});
    o.myBlur->setEffect(platform::BlurEffect::None);
    btnSwitch_ = MenuState::Closed;
}

void MainMenu::poseAgain(platform::Point centre) {
    const MainScreenOutlets& o = screen_.outlets();
    if (isOpen()) {
        // The start button's new resting place, so that closing the menu later does not send it to
        // where it stood before the change.
        oldCenterStart_ = centre;
        if (!screen_.isPerforming()) {
            // Cleared first because poseMenuOpen() measures the frames: a 50-point button still
            // scaled by 0.8 would measure 40 and end in a different place.
            o.btnMenu->setTransform(AffineTransform::identity());
            o.btnStart->setTransform(AffineTransform::identity());
            poseMenuOpen();
        }
    }
    // The index kept from the last opening picks the same header again.
    if (btnSwitch_ == MenuState::SubMenuOpen) poseSubMenu(subMenuIndex_);
}

void MainMenu::poseMenuOpen() {
    const MainScreenOutlets& o = screen_.outlets();
    const double h = screen_.view()->frame().height();
    const double hm = o.btnMenu->frame().height();
    // The scale comes first, so the shift is in unscaled points. With h 800, a 50-point button and
    // its centre at 100, the shift is 800 - 25 - 25 - 100 = 650, which puts the centre at 750.
    o.btnMenu->setTransform(
        platform::concat(AffineTransform::makeScale(0.8, 0.8),
                         AffineTransform::makeTranslation(0, h - hm * 0.5 - 25 - o.btnMenu->center().y)));
    // Read again: the menu button's frame is smaller under its new transform.
    const double hmScaled = o.btnMenu->frame().height();
    const double menuY = o.btnMenu->center().y;
    const double startY = o.btnStart->center().y;
    // menuY cancels out, so the start button's centre ends at h - hmScaled * 0.5 - 25. In the same
    // example the scaled height is 40 and the centre lands at 755.
    o.btnStart->setTransform(platform::concat(
        AffineTransform::makeScale(0.5, 0.5),
        AffineTransform::makeTranslation(0, (h - hmScaled * 0.5 - 25 - menuY) + (menuY - startY))));
}

void MainMenu::poseSubMenu(int index) {
    // The sign is tested before the cast, which would turn a negative index into a huge one. An
    // empty list ends here too.
    if (index < 0 || static_cast<std::size_t>(index) >= arrayButtons_.size()) return;
    platform::Button& header = *arrayButtons_[static_cast<std::size_t>(index)];
    const double hb = header.frame().height();
    // Puts the header's centre one and a half heights from the top: 60 points high with its centre
    // at 200, it moves by 90 - 200 = -110 to 90, leaving one height free above it.
    header.setTransform(AffineTransform::makeTranslation(0, 1.5 * hb - header.center().y));
    header.setUserInteractionEnabled(false);
    const double headerY = header.center().y;
    const double h = screen_.view()->frame().height();
    for (std::size_t j = 0; j < arrayButtons_.size(); ++j) {
        if (j == static_cast<std::size_t>(index)) continue;
        platform::Button& other = *arrayButtons_[j];
        const double hc = other.frame().height();
        const double y = other.center().y;
        // Entries leave on the side of the header they stand on; one at exactly the header's
        // height goes up.
        if (y > headerY) {
            // For a 60-point entry at 500 on a screen of 800, the shift is 60 + 300 = 360: its
            // centre lands at 860 and its top edge at 830.
            other.setTransform(AffineTransform::makeTranslation(0, hc + (h - y)));  // below the bottom edge
        } else {
            other.setTransform(AffineTransform::makeTranslation(0, -hb - y));  // above the top edge
        }
        other.setAlpha(0.0);
        other.setUserInteractionEnabled(false);
    }
}

}  // namespace velkor
