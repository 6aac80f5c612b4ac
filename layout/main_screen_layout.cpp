#include "layout/main_screen_layout.hpp"

#include <algorithm>
#include <string>

#include "layout/layout_metrics.hpp"
#include "layout/layout_style.hpp"
#include "strings/string_table.hpp"
#include "trick/draw.hpp"

namespace velkor {
namespace {

using platform::Color;
using platform::Font;
using platform::Rect;

constexpr Color kWhite = layout_style::kText;
using layout_style::kOrange;
// The menu button's capsule: dark glass that keeps its white title readable over the orange
// bottom of the gradient as well as over the dark blur of the open menu.
constexpr Color kCapsule = Color::rgb255(18, 18, 18, 0.6);

// How far the background pictures reach past each edge, so that the 20-point slides of the
// entrance never show an edge.
constexpr double kBackgroundBleed = 20;

Rect centredRect(double cx, double cy, double w, double h) {
    return {cx - w / 2, cy - h / 2, w, h};
}

template <typename T>
T* add(platform::View& root, std::shared_ptr<T> view, const char* name) {
    view->setAccessibilityIdentifier(name);
    root.addSubview(view);
    return view.get();
}

std::shared_ptr<platform::Button> makeButton(const std::string& title, const Color& titleColor) {
    auto b = std::make_shared<platform::Button>(platform::ButtonType::Custom);
    b->setTitle(title);
    b->setTitleColor(titleColor);
    return b;
}

}  // namespace

MainScreenOutlets MainScreenLayout::build(platform::View& root, std::shared_ptr<Draw> performance,
                                          const platform::EdgeInsets& pastWindow) {
    MainScreenOutlets o;

    // Backgrounds: three picture layers centred on the screen, a little larger than it.
    const char* const backgroundNames[3] = {"ivBackground_1", "ivBackground_2", "ivBackground_3"};
    platform::ImageView** backgroundOutlets[3] = {&o.ivBackground_1, &o.ivBackground_2, &o.ivBackground_3};
    for (int i = 0; i < 3; ++i) {
        auto iv = std::make_shared<platform::ImageView>();
        iv->setImage(platform::imageNamed("background_" + std::to_string(i + 1)));
        iv->setContentMode(platform::ContentMode::ScaleAspectFill);
        *backgroundOutlets[i] = add(root, iv, backgroundNames[i]);
    }

    // The name, centred in the band above the start button, near the top third of the screen.
    {
        auto lbl = std::make_shared<platform::Label>();
        lbl->setText(std::string(text(TextKey::AppName)));
        lbl->setAccessibilityRole(platform::AccessibilityRole::Heading);
        lbl->setTextColor(kWhite);
        lbl->setTextAlignment(platform::TextAlignment::Center);
        o.lblAppName = add(root, lbl, "lblAppName");
    }

    // The start button: a large orange disc in the middle of the screen.
    {
        auto btn = makeButton(std::string(text(TextKey::Start)), kWhite);
        btn->setBackgroundColor(kOrange);
        btn->setClipsToBounds(true);
        o.btnStart = add(root, btn, "btnStart");
    }

    // The blur over the main screen; without effect until the menu opens, never taking touches.
    {
        auto blur = std::make_shared<platform::VisualEffectView>();
        blur->setEffect(platform::BlurEffect::None);
        blur->setUserInteractionEnabled(false);
        o.myBlur = add(root, blur, "myBlur");
    }

    // The content containers of the sub-menus, full screen; hidden until a sub-menu first opens.
    for (auto [outlet, name] :
         {std::pair{&o.viewTutorial, "viewTutorial"}, std::pair{&o.viewAbout, "viewAbout"}}) {
        auto container = std::make_shared<platform::View>();
        container->setHidden(true);
        *outlet = add(root, container, name);
    }

    // The menu entries, stacked in the middle of the screen, transparent until the menu opens.
    {
        struct Entry {
            platform::Button** outlet;
            const char* name;
            TextKey title;
        };
        const Entry entries[5] = {
            {&o.btnInstructions, "btnInstructions", TextKey::MenuInstructions},
            {&o.btnSettings, "btnSettings", TextKey::MenuSettings},
            {&o.btnAbout, "btnAbout", TextKey::MenuAbout},
            {&o.btnRate, "btnRate", TextKey::MenuRate},
            {&o.btnQuorvane, "btnQuorvane", TextKey::MenuQuorvane},
        };
        for (int i = 0; i < 5; ++i) {
            auto btn = makeButton(std::string(text(entries[i].title)), kWhite);
            btn->setTag(static_cast<int>(kEntries[static_cast<std::size_t>(i)]));
            btn->setAlpha(0);
            *entries[i].outlet = add(root, btn, entries[i].name);
        }
    }

    // The menu button, near the bottom edge: a capsule as high as an entry. Its titles (MENU,
    // BACK, X) are white: orange would vanish into the orange bottom of the gradient.
    {
        auto btn = makeButton(std::string(text(TextKey::Menu)), kWhite);
        btn->setBackgroundColor(kCapsule);
        btn->setClipsToBounds(true);
        o.btnMenu = add(root, btn, "btnMenu");
    }

    // The performance view, full screen above the menu's controls; transparent and not taking
    // touches until a performance starts. It is black: once it shows, nothing of the main
    // screen (the grown start button, the gradient) lights the dark screen, and the card appears
    // on black.
    {
        o.viewDraw = std::move(performance);
        o.viewDraw->setBackgroundColor(Color::black());
        o.viewDraw->setAlpha(0);
        o.viewDraw->setUserInteractionEnabled(false);
        // Nothing of a performance is told to assistive technology, nor anything under it while
        // it shows: no screen reader can speak the card, nor the menu behind the dark screen.
        o.viewDraw->setAccessibilityHiding(platform::AccessibilityHiding::Hidden);
        o.viewDraw->setAccessibilityModality(platform::AccessibilityModality::Modal);
        add(root, o.viewDraw, "viewDraw");
    }

    layout(root.bounds(), o, pastWindow);
    return o;
}

void MainScreenLayout::layout(const Rect& bounds, const MainScreenOutlets& o,
                              const platform::EdgeInsets& past) {
    const double w = bounds.width();
    const double h = bounds.height();
    const double cx = bounds.midX();
    const double cy = bounds.midY();
    const double shortSide = std::min(w, h);

    // Centred on the window (the entrance centres them there), as far out on both sides as the
    // screen reaches on the farther one.
    const double reachX = std::max(past.left, past.right) + kBackgroundBleed;
    const double reachY = std::max(past.top, past.bottom) + kBackgroundBleed;
    for (platform::ImageView* iv : {o.ivBackground_1, o.ivBackground_2, o.ivBackground_3}) {
        iv->setFrame(centredRect(cx, cy, w + 2 * reachX, h + 2 * reachY));
    }

    {
        const double fontSize = std::clamp(shortSide * 0.15, 24.0, 96.0);
        o.lblAppName->setFont(Font{"Futura-Bold", fontSize});
        const double labelHeight = fontSize * 1.4;
        o.lblAppName->setFrame(centredRect(cx, bounds.minY() + h * 0.25, w - 40, labelHeight));
    }

    {
        const double startDiameter = std::min(w * 0.5, h * 0.25);
        o.btnStart->setFrame(centredRect(cx, cy, startDiameter, startDiameter));
        o.btnStart->setFont(Font{"Futura-Bold", std::max(16.0, startDiameter * 0.15)});
        o.btnStart->setCornerRadius(startDiameter / 2);
    }

    // The blur darkens the screen past the window too, for as long as it shows there (it fades
    // out over the safe areas as the menu closes).
    o.myBlur->setFrame(platform::outset(bounds, past));
    o.viewTutorial->setFrame(bounds);
    o.viewAbout->setFrame(bounds);

    const double entryHeight = layout_metrics::menuEntryHeight(h);
    {
        const double pitch = entryHeight * 1.32;
        const double entryWidth = std::min(w - 80, 300.0);
        const Font entryFont{"Futura-Medium", std::max(12.0, entryHeight * 0.44)};
        platform::Button* const entries[5] = {o.btnInstructions, o.btnSettings, o.btnAbout, o.btnRate,
                                              o.btnQuorvane};
        for (int i = 0; i < 5; ++i) {
            platform::Button* btn = entries[i];
            btn->setFrame(centredRect(cx, cy + (i - 2) * pitch, entryWidth, entryHeight));
            btn->setFont(entryFont);
        }
    }

    {
        const double menuHeight = entryHeight;
        o.btnMenu->setFrame(
            centredRect(cx, bounds.maxY() - menuHeight * 1.6, std::min(160.0, w * 0.5), menuHeight));
        o.btnMenu->setFont(Font{"Futura-Bold", std::max(14.0, menuHeight * 0.4)});
        o.btnMenu->setCornerRadius(menuHeight / 2);
    }

    o.viewDraw->setFrame(bounds);
}

}  // namespace velkor
