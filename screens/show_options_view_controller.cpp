/*
 * Runs a panel of option switches, a language button and a stack button that slides over the
 * Settings page. Loading builds the layout first and then wires its controls and the
 * notifications, which both need the built views. From then on notifications drive it: one slides
 * the panel in, another fades it out with the page, and a lock takes it away at once. The flag
 * open_ is shared by all these paths, so a repeated or late request does nothing, and a change of
 * size uses it to place the panel in or beyond the band.
 */
#include "screens/show_options_view_controller.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "layout/layout_metrics.hpp"
#include "layout/tutorial_layout.hpp"
#include "platform/animation.hpp"
#include "prefs/notification_names.hpp"
#include "screens/panel_slide.hpp"
#include "strings/string_table.hpp"

namespace velkor {

// The log callback keeps a reference to env, so env must outlive language_.
ShowOptionsViewController::ShowOptionsViewController(platform::Environment& env, SettingsStore& settings,
                                                     platform::Size pageSize)
    : env_(env),
      options_(settings),
      language_(settings, [&env](const std::string& line) { env.log.write(line); }),
      pageSize_(pageSize) {}

// With no choice stored, the title names the phone's language inside the LanguagePhone text; a
// phone language tag that languageFromTag() does not know counts as English.
void ShowOptionsViewController::showLanguage() {
    const std::optional<Language> chosen = language_.chosen();
    const Language phone = languageFromTag(env_.device.preferredLanguage()).value_or(Language::English);
    layout_.btnLanguage->setTitle(
        chosen ? std::string(languageName(*chosen))
               : StringTable::current().format(TextKey::LanguagePhone, {{"language", languageName(phone)}}));
}

void ShowOptionsViewController::nextLanguage() {
    // The phone's, then each language in turn, then the phone's again.
    const std::optional<Language> chosen = language_.chosen();
    // This start value serves the case where nothing is chosen. With two languages A and B,
    // presses give A, then B, then no choice, then A again.
    std::optional<Language> next = kLanguages.front();
    if (chosen) {
        const auto at = std::find(kLanguages.begin(), kLanguages.end(), *chosen);
        next = at + 1 == kLanguages.end() ? std::nullopt : std::optional<Language>(*(at + 1));
    }
    language_.choose(next);
    // Must follow choose(), because the title is read back from language_.
    showLanguage();
}

std::shared_ptr<platform::View> ShowOptionsViewController::loadView() {
    layout_ = ShowOptionsLayout::build(pageSize_, layout_metrics::subMenuContentBand(pageSize_));
    return layout_.root;
}

void ShowOptionsViewController::viewDidLoad() {
    platform::ViewControllerBase::viewDidLoad();
    for (const ShowOptionsLayout::Row& row : layout_.rows) {
        // The option and the control are copied into the handler, which runs long after the loop's
        // row reference is gone.
        row.control->addTarget(lifetime_, platform::ControlEvent::ValueChanged,
                               [this, option = row.option, sw = row.control](platform::Control&) {
                                   options_.set(option, sw->isOn());
                                   // A choice among several (the reveal styles) turns the others
                                   // off: every switch shows what is stored now.
                                   showStored();
                                   // Posted after the store, so an observer that reads the options
                                   // finds the new choice.
                                   env_.notifications.post(notifications::kShowOptionChanged, this);
                               });
    }
    layout_.btnLanguage->addTarget(lifetime_, platform::ControlEvent::TouchUpInside,
                                   [this](platform::Control&) { nextLanguage(); });
    showLanguage();
    layout_.btnEditStack->addTarget(
        lifetime_, platform::ControlEvent::TouchUpInside,
        [this](platform::Control&) { env_.notifications.post(notifications::kEditStack, this); });
    env_.notifications.addObserver(lifetime_, notifications::kShowOptions, nullptr,
                                   [this](const platform::Notification&) { open(); });
    env_.notifications.addObserver(lifetime_, notifications::kHideElements, nullptr,
                                   [this](const platform::Notification&) { hide(); });
    env_.notifications.addObserver(lifetime_, notifications::kLock, nullptr,
                                   [this](const platform::Notification&) {
                                       // When already closed, a slide out that may still be
                                       // running is left to hide the panel itself.
                                       if (!open_) return;
                                       open_ = false;
                                       layout_.root->setUserInteractionEnabled(false);
                                       layout_.viewShowOptions->setHidden(true);
                                   });
}

void ShowOptionsViewController::viewWillTransitionToSize(platform::Size size) {
    // Kept even before the view is loaded, so that loadView() builds at the latest size.
    pageSize_ = size;
    if (!isViewLoaded()) return;
    layout_.root->setFrame({{0, 0}, size});
    ShowOptionsLayout::layout(layout_metrics::subMenuContentBand(size), layout_, open_);
}

bool ShowOptionsViewController::available(const ShowOptionRow& option) const {
    switch (option.needs) {
        case OptionNeeds::Nothing:
            return true;
        case OptionNeeds::Vibration:
            // Only a definite No from the probe rules vibration out; any other result leaves the
            // option available.
            return env_.sound.canVibrate() && env_.readiness.facts().vibration != platform::Probe::No;
    }
    return false;
}

void ShowOptionsViewController::open() {
    if (open_ || !isViewLoaded()) return;
    open_ = true;
    showStored();
    // Availability is worked out at each opening. A row that can't be used still shows its stored
    // value, but is disabled and gives the reason in place of its hint.
    for (const ShowOptionsLayout::Row& row : layout_.rows) {
        const ShowOptionRow& option = showOptionRow(row.option);
        const bool can = available(option);
        row.control->setEnabled(can);
        row.title->setEnabled(can);
        row.hint->setText(can ? std::string(text(option.hint))
                              : std::string(text(TextKey::NoVibrationReason)));
    }
    layout_.root->setUserInteractionEnabled(true);
    slide(true);
}

void ShowOptionsViewController::showStored() {
    for (const ShowOptionsLayout::Row& row : layout_.rows) row.control->setOn(options_.isOn(row.option));
}

void ShowOptionsViewController::close() {
    if (!open_) return;
    // Cleared before the slide, so a change of size on the way out lays the panel beyond the band.
    open_ = false;
    layout_.root->setUserInteractionEnabled(false);
    slide(false);
}

void ShowOptionsViewController::slide(bool in) {
    const platform::Rect band = layout_metrics::subMenuContentBand(pageSize_);
    slidePanel(
        *layout_.viewShowOptions, [&](bool shown) { ShowOptionsLayout::layout(band, layout_, shown); }, in,
        lifetime_);
}

void ShowOptionsViewController::hide() {
    if (!open_) return;
    open_ = false;
    layout_.root->setUserInteractionEnabled(false);
    // Inside the menu's closing animation: the panel fades with the page under it.
    layout_.viewShowOptions->setAlpha(0);
    // Hiding at once would cut the fade short. The alpha of 0 is undone by the next slide in.
    env_.runLoop.dispatchAfter(
        1.0,
        [this] {
            // Checked again when the delay ends: if the panel is reopened after 0.5 s, open_ is
            // true at 1.0 s and the panel stays visible.
            if (!open_) layout_.viewShowOptions->setHidden(true);
        },
        lifetime_);
}

}  // namespace velkor
