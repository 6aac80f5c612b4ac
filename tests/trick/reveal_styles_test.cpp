// The reveal styles performed through the performance view on the sim: nothing lit on the dark
// screen before the reveal in any style, the card shown in each, the scratch card rubbed in.
#include "trick/reveal_styles.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation.hpp"
#include "platform/image_view.hpp"
#include "platform/label.hpp"
#include "platform/sim/sim_backend.hpp"
#include "platform/window.hpp"
#include "prefs/notification_names.hpp"
#include "prefs/settings_keys.hpp"
#include "prefs/settings_store.hpp"
#include "trick/draw.hpp"

namespace velkor {
namespace {

using platform::AnimatedProperty;
using platform::Point;
using platform::Rect;
using platform::View;

/// A performance view on a phone-sized window, with `style` chosen for the show.
struct Show {
    // The parameter `window` is a size and hides the member of the same name, so the body needs
    // `this->window` to reach the view. The performance view fills the window, which lets tests
    // use window coordinates for taps and strokes. The reveal is handed over here, before lock()
    // starts the performance.
    explicit Show(RevealStyle style, platform::Size window = {390, 844}) {
        platform::sim::SimOptions options;
        options.window = window;
        sim = std::make_unique<platform::sim::SimBackend>(options);
        settings = std::make_unique<SettingsStore>(sim->env().store);
        settings->countLaunch();
        styles = std::make_unique<RevealStyles>(sim->env().runLoop);
        this->window = std::make_shared<platform::Window>(Rect{0, 0, window.width, window.height});
        draw = std::make_shared<Draw>(sim->env(), *settings);
        draw->setFrame({0, 0, window.width, window.height});
        draw->setAlpha(1);
        draw->setUserInteractionEnabled(true);
        this->window->addSubview(draw);
        draw->setCardReveal(styles->reveal(style));
    }
    void lock() {
        sim->env().notifications.post(notifications::kLock, &sender);
        sim->settle();
    }
    // Takes an absolute sim time and turns it into a step: at(2) followed by at(5) advances three
    // seconds. `t` must not lie before now, or the step would be negative.
    void at(double t) { sim->advance(t - sim->now()); }
    double alpha(const View& v) const {
        // Reads the value on the screen at this moment, part-way through a fade included, where
        // View::alpha() would give the one set on the view. std::get throws if the value is of
        // another kind.
        return std::get<double>(sim->presentation().valueAt(v, AnimatedProperty::Alpha, sim->now()));
    }
    /// Whether `view` draws anything that gives off light: an image, a text, or a colour other
    /// than black.
    static bool draws(const View& view) {
        // An image view with no image, like a label with no text below, falls through to the
        // background test, since its colour can still give light.
        if (const auto* image = dynamic_cast<const platform::ImageView*>(&view); image && image->image()) {
            return true;
        }
        if (const auto* label = dynamic_cast<const platform::Label*>(&view);
            label && !label->text().empty()) {
            return true;
        }
        const auto& bg = view.backgroundColor();
        // Opaque black counts as dark, and so does a colour with alpha 0. One channel above zero
        // is enough to count as light.
        return bg && bg->alpha > 0 && (bg->red > 0 || bg->green > 0 || bg->blue > 0);
    }
    /// The views under the performance view that show light on the screen now.
    std::vector<std::string> lit() const {
        std::vector<std::string> out;
        // Walks the tree from the top, multiplying alphas on the way down: a view at 0.5 inside a
        // parent at 0.5 counts as 0.25. A hidden view, or one below 0.01, ends its branch, as its
        // subviews can't be brighter than it. The performance view's own drawing is left out, but
        // its alpha still scales what lies under it. Names come out parent first, then subviews in
        // order, and the photo test compares that order.
        const auto walk = [&](const auto& self, const View& v, double shown) -> void {
            if (v.isHidden()) return;
            const double a = shown * alpha(v);
            if (a < 0.01) return;
            if (&v != draw.get() && draws(v)) {
                out.push_back(v.accessibilityIdentifier().empty() ? "(unnamed)"
                                                                  : v.accessibilityIdentifier());
            }
            for (const auto& sub : v.subviews()) self(self, *sub, a);
        };
        walk(walk, *draw, 1.0);
        return out;
    }

    // Declaration order matters: members are destroyed in reverse, so the view and window go
    // before the styles, settings and sim they were built on.
    std::unique_ptr<platform::sim::SimBackend> sim;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<RevealStyles> styles;
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<Draw> draw;
    // Only its address is used, as the sender of the lock notification.
    int sender = 0;
};

struct StyleCase {
    RevealStyle style;
    const char* name;
};
// The styles that have an option of their own. RevealStyle::Veil, the choice when no option is on,
// is not in the table, so the loops over it don't run it.
const StyleCase kStyles[] = {
    {RevealStyle::Photo, "photo"},
    {RevealStyle::Scratch, "scratch"},
    {RevealStyle::SlowDevelop, "develop"},
};

/// Rubs the card's whole place with a finger, row by row.
void rubEverything(Show& s) {
    // Strokes at y = 150, 180 and so on to 690, nineteen in all, each from x = 10 to 380 in 12
    // steps. The numbers are for the default 390 by 844 window.
    for (double y = 150; y <= 700; y += 30) s.sim->move({10, y}, {380, y}, 12);
    s.sim->settle();
}

TEST(RevealStyles, NothingIsLitBeforeTheRevealAndTheCardShowsAfterItInEveryStyleTapOrLock) {
    for (const auto& style : kStyles) {
        for (const bool zeroTouch : {false, true}) {
            SCOPED_TRACE(std::string(style.name) + (zeroTouch ? " lock" : " tap"));
            Show s(style.style);
            s.settings->setBool(zeroTouch, keys::kEnableZeroTouch);
            s.lock();
            s.sim->heading(90);
            // The heading stays at 90 through the cover, so the turn is 0, which falls in
            // diamonds. That is why king_of_diamonds is expected at the end.
            s.sim->acceleration(0.3, -0.3, -1);  // a king
            s.sim->settle();
            s.sim->cover();
            s.sim->uncover();
            double revealAt = 0;
            if (!zeroTouch) {
                s.at(2);
                // gtest evaluates the message only on failure, when the list has an entry, so
                // front() is never called on an empty one.
                EXPECT_TRUE(s.lit().empty()) << s.lit().front();
                s.sim->tap({195, 422});
                s.sim->settle();
                revealAt = s.sim->now();
            } else {
                // The countdown locks after the locking delay; until then the screen stays dark.
                while (s.draw->phase() == PerformancePhase::Performing && s.sim->now() < 40) {
                    EXPECT_TRUE(s.lit().empty()) << s.sim->now();
                    s.at(s.sim->now() + 0.25);
                }
                revealAt = s.sim->now();
            }
            // The loop above gives up at 40 seconds, so a countdown that never locks fails here
            // and doesn't hang the test.
            ASSERT_EQ(s.draw->phase(), PerformancePhase::Revealing);
            // Until the reveal's delay has run, nothing shows; the reveal delay is the store's.
            const double delay = zeroTouch ? s.settings->floatForKey(keys::kCardRevealingDelay) - 1.0 : 0.0;
            for (double t = revealAt; t < revealAt + delay; t += 0.25) {
                s.at(t);
                EXPECT_TRUE(s.lit().empty()) << t;
            }
            if (style.style == RevealStyle::Scratch) {
                // In the lock case this is a second past the stored delay counted from revealAt,
                // because `delay` is already a second short. Rubbing sooner would count for
                // nothing.
                s.at(revealAt + delay + 2);
                EXPECT_TRUE(s.lit().empty()) << "a scratch card stays dark until it is rubbed";
                rubEverything(s);
            }
            // Has to outlast the slowest style's way in, plus the rest of the delay in the lock
            // case.
            s.at(s.sim->now() + 10);
            EXPECT_EQ(s.draw->myCard(), "king_of_diamonds");
            EXPECT_FALSE(s.lit().empty()) << "the card shows";
            EXPECT_EQ(s.draw->phase(), PerformancePhase::Revealed) << "no real card is armed";
        }
    }
}

TEST(RevealStyles, ThePhotoIsAViewerWithTheCardOnATable) {
    Show s(RevealStyle::Photo);
    s.lock();
    s.sim->cover();
    s.sim->uncover();
    s.sim->tap({195, 422});
    s.at(1);
    const PhotoReveal& photo = s.styles->photo();
    ASSERT_TRUE(photo.viewPhotoViewer());
    EXPECT_EQ(photo.viewPhotoViewer()->frame(), (Rect{0, 0, 390, 844}));
    ASSERT_TRUE(photo.imgPhotoCard()->image().has_value());
    EXPECT_EQ(photo.imgPhotoCard()->image()->name, *s.draw->myCard());
    // The black viewer gives no light: the table, the card, the lamp's light and the title do.
    EXPECT_EQ(s.lit(), (std::vector<std::string>{"(unnamed)", "imgPhotoCard", "(unnamed)", "lblPhotoTitle"}));
    // A shake dissolves the viewer away and the next performance is dark again.
    s.sim->shake();
    // Leaves time for the dissolve to end: lit() reads alphas in mid-fade and would still list a
    // viewer on its way out.
    s.at(3);
    EXPECT_TRUE(s.lit().empty());
}

TEST(RevealStyles, TheScratchCardKeepsWhatWasRubbedAndComesInWholeAtItsShare) {
    Show s(RevealStyle::Scratch);
    s.lock();
    s.sim->cover();
    s.sim->uncover();
    s.sim->tap({195, 422});
    s.sim->settle();
    const ScratchReveal& scratch = s.styles->scratch();
    EXPECT_DOUBLE_EQ(scratch.rubbedShare(), 0);
    // One stroke across the middle: that band shows, and stays after the finger has gone.
    s.sim->move({20, 422}, {370, 422}, 4);  // few steps: the stroke is filled in between them
    s.at(2);
    const double band = scratch.rubbedShare();
    EXPECT_GT(band, 0.1);
    // The stroke must stay under the whole share, or the card would come in at once and the checks
    // on keeping a part of it would mean nothing.
    EXPECT_LT(band, ScratchReveal::kWholeShare);
    const int columns = ScratchReveal::kColumns;
    // Share times columns times rows gives back the number of rubbed tiles, rounded because the
    // share is a fraction. A band two rows high is 2 * kColumns tiles, remainder 0; one tile
    // missed between two steps of the stroke leaves kColumns - 1.
    EXPECT_EQ(static_cast<int>(std::lround(band * ScratchReveal::kColumns * ScratchReveal::kRows)) % columns,
              0)
        << "whole rows across, no gaps";
    EXPECT_FALSE(scratch.isWhole());
    EXPECT_EQ(s.draw->phase(), PerformancePhase::Revealing);
    s.at(5);
    EXPECT_DOUBLE_EQ(scratch.rubbedShare(), band) << "what was rubbed is kept";
    // Rubbing on: the card comes in whole at the share.
    rubEverything(s);
    EXPECT_TRUE(scratch.isWhole());
    s.at(7);
    // Full alpha is asked of each tile on the screen, since isWhole() is already true while tiles
    // may still be fading in.
    for (const auto& tile : scratch.viewScratchCard()->subviews()) EXPECT_DOUBLE_EQ(s.alpha(*tile), 1);
    EXPECT_EQ(s.draw->phase(), PerformancePhase::Revealed);
}

TEST(RevealStyles, RubsBeforeTheCardWouldShowCountForNothing) {
    Show s(RevealStyle::Scratch);
    s.settings->setBool(true, keys::kEnableZeroTouch);
    s.lock();
    s.sim->cover();
    s.sim->uncover();
    while (s.draw->phase() == PerformancePhase::Performing) s.at(s.sim->now() + 0.5);
    // The loop polls every half second, so the strokes can start up to that far into the delay,
    // and the stored delay has to be longer than that.
    rubEverything(s);  // the reveal's delay has not run yet
    EXPECT_DOUBLE_EQ(s.styles->scratch().rubbedShare(), 0);
    EXPECT_TRUE(s.lit().empty());
}

TEST(RevealStyles, TheSlowDevelopTakesSecondsFromMurkToCard) {
    Show s(RevealStyle::SlowDevelop);
    s.lock();
    s.sim->cover();
    s.sim->uncover();
    s.sim->tap({195, 422});
    s.sim->settle();
    const auto& develop = s.styles->slowDevelop();
    ASSERT_TRUE(develop.viewDevelop());
    // Taken after the tap has settled, so the times below count from the reveal and not from the
    // start of the sim.
    const double t0 = s.sim->now();
    s.at(t0 + 1);
    const double early = s.alpha(*develop.viewDevelop());
    // Strictly between 0 and 1 one second in, so the surface neither jumps in nor waits. This
    // needs kSurfaceSeconds to be above 1.
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 1);
    s.at(t0 + SlowDevelopReveal::kSurfaceSeconds + 1);
    EXPECT_LT(s.alpha(*develop.imgDevelopCard()), 0.2) << "still murky";
    s.at(t0 + SlowDevelopReveal::kSurfaceSeconds + SlowDevelopReveal::kClearSeconds / 2);
    // The wide range around the middle leaves the fade's curve free; a straight fade from 0 to 1
    // would give 0.5.
    const double half = s.alpha(*develop.imgDevelopCard());
    EXPECT_GT(half, 0.2);
    EXPECT_LT(half, 0.8);
    EXPECT_EQ(s.draw->phase(), PerformancePhase::Revealing);
    // The extra 0.1 s lets the fade's end be handled before the phase is read.
    s.at(t0 + SlowDevelopReveal::kSurfaceSeconds + SlowDevelopReveal::kClearSeconds + 0.1);
    EXPECT_DOUBLE_EQ(s.alpha(*develop.imgDevelopCard()), 1);
    EXPECT_EQ(s.draw->phase(), PerformancePhase::Revealed);
}

TEST(RevealStyles, EveryStyleFitsTheNarrowestAndTheWidestScreen) {
    for (const platform::Size window : {platform::Size{320, 568}, platform::Size{390, 844},
                                        platform::Size{430, 932}, platform::Size{1024, 1366}}) {
        for (const auto& style : kStyles) {
            SCOPED_TRACE(std::string(style.name) + " " + std::to_string(window.width));
            Show s(style.style, window);
            s.lock();
            s.sim->cover();
            s.sim->uncover();
            s.sim->tap({window.width / 2, window.height / 2});
            s.sim->settle();
            // The newest view lies on top and is the style's drawing, except for the scratch card,
            // whose surface covers the card; there the card is fetched from the style.
            const View* shown = s.draw->subviews().back().get();
            if (style.style == RevealStyle::Scratch) shown = s.styles->scratch().viewScratchCard().get();
            ASSERT_NE(shown, nullptr);
            const Rect f = shown->frame();
            EXPECT_GE(f.origin.x, 0);
            EXPECT_GE(f.origin.y, 0);
            // The tolerance absorbs rounding when a size is worked out from the window's.
            EXPECT_LE(f.origin.x + f.size.width, window.width + 1e-9);
            EXPECT_LE(f.origin.y + f.size.height, window.height + 1e-9);
        }
    }
}

TEST(RevealStyles, EachRevealLeavesOneDrawingOnTheStageAndArmingOrClearingTakesItAllOff) {
    // Straight on a bare stage: what each style puts there, how many views (the scratch card's
    // surface lies over its card).
    const struct {
        RevealStyle style;
        const char* name;
        std::size_t views;
    } table[] = {{RevealStyle::Photo, "photo", 1},
                 {RevealStyle::Scratch, "scratch", 2},
                 {RevealStyle::SlowDevelop, "develop", 1}};
    // A new sim and a new set of styles for each row, so that no earlier reveal can have left a
    // shown card.
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        platform::sim::SimBackend sim;
        RevealStyles styles(sim.env().runLoop);
        CardReveal& reveal = *styles.reveal(row.style);
        View stage(Rect{0, 0, 390, 844});
        platform::Lifetime owner;
        const auto revealCard = [&](const char* card) {
            reveal.reveal(stage, {card, 0, std::nullopt}, {platform::LifetimeRef(owner), {}, {}, {}});
            sim.settle();
        };
        EXPECT_EQ(reveal.shownCard(), nullptr) << "nothing before the first reveal";

        revealCard("ace_of_hearts");
        revealCard("king_of_clubs");
        // Had the first drawing stayed, the photo would count 2 views here and the scratch card 4.
        ASSERT_EQ(stage.subviews().size(), row.views) << "the first reveal's drawing went";
        ASSERT_NE(reveal.shownCard(), nullptr);
        EXPECT_EQ(reveal.shownCard(), stage.subviews().front().get());
        EXPECT_EQ(reveal.shownCard()->superview(), &stage);

        reveal.fadeOut();
        // This is the alpha set on the view, already 0 while the fade may still run. The card is
        // still on the stage: fading and hiding don't remove it, arm() and clear() do.
        EXPECT_EQ(reveal.shownCard()->alpha(), 0.0);
        reveal.hide();
        EXPECT_EQ(reveal.shownCard()->alpha(), 0.0);

        reveal.arm(TriggerKind::Proximity);
        EXPECT_TRUE(stage.subviews().empty()) << "arming starts afresh";
        EXPECT_EQ(reveal.shownCard(), nullptr);
        revealCard("seven_of_diamonds");
        EXPECT_EQ(stage.subviews().size(), row.views);
        reveal.clear();
        EXPECT_TRUE(stage.subviews().empty()) << "the way out leaves nothing";
        EXPECT_EQ(reveal.shownCard(), nullptr);
        reveal.clear();  // twice is harmless
        reveal.fadeOut();
        reveal.hide();
    }
}

TEST(RevealStyles, TheOptionsChooseOneStyleAndNoneIsTheVeil) {
    platform::sim::SimBackend sim;
    SettingsStore settings(sim.env().store);
    ShowOptions options(settings);
    EXPECT_EQ(chosenRevealStyle(options), RevealStyle::Veil);
    const struct {
        ShowOption option;
        RevealStyle style;
    } table[] = {{ShowOption::PhotoReveal, RevealStyle::Photo},
                 {ShowOption::ScratchReveal, RevealStyle::Scratch},
                 {ShowOption::SlowDevelopReveal, RevealStyle::SlowDevelop}};
    for (const auto& row : table) {
        // Nothing is switched off between rows, so from the second row on, set() itself has to
        // turn the previous style off for the count below to be 1.
        options.set(row.option, true);
        EXPECT_EQ(chosenRevealStyle(options), row.style);
        int on = 0;
        for (const ShowOption o : kRevealStyleOptions) on += options.isOn(o) ? 1 : 0;
        EXPECT_EQ(on, 1) << "picking one drops the other";
    }
    // The other styles were dropped when this one was picked, so switching it off leaves none on.
    options.set(ShowOption::SlowDevelopReveal, false);
    EXPECT_EQ(chosenRevealStyle(options), RevealStyle::Veil);
    // A store with two on (edited by hand): the first in the table counts.
    settings.setBool(true, "optionScratchReveal");
    // Written straight to the store, past ShowOptions::set() and its dropping of the other styles;
    // that is how two can be on at once.
    settings.setBool(true, "optionPhotoReveal");
    EXPECT_EQ(chosenRevealStyle(options), RevealStyle::Photo);
    EXPECT_FALSE(options.isOn(ShowOption::NearBorderWarning)) << "other options are not touched";
}

}  // namespace
}  // namespace velkor
