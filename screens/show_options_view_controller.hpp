#pragma once
// The SHOW OPTIONS page: a panel over the Settings page with a switch for every show option
// (kShowOptions). "ShowOptions" (posted by the Settings page's row below PRE-SHOW CHECK, so the
// secret protection guards it with Settings) slides it in; close() (the app's X and the back,
// through the main screen's page closer) slides it out; "HideElements"
// (the Settings sub-menu closing) fades it with the page, and "lock" (a performance opened over
// it) closes it at once.
//
// The language row names the language chosen (or the phone's); a tap on it moves the choice on
// to the next language, stored at once and shown from the next launch.
//
// Guaranteed: an option changes only when its switch is flipped by a touch; every switch shows
// the stored value each time the page opens; where the phone cannot do what an option needs
// (no vibration) the switch is disabled and the hint gives the reason, the stored value kept.
// After a switch changes the store, "ShowOptionChanged" is posted with this controller as sender.
#include <memory>

#include "layout/show_options_layout.hpp"
#include "platform/environment.hpp"
#include "platform/lifetime.hpp"
#include "platform/view_controller_base.hpp"
#include "prefs/language_choice.hpp"
#include "prefs/settings_store.hpp"
#include "prefs/show_options.hpp"

namespace velkor {

class ShowOptionsViewController : public platform::ViewControllerBase {
  public:
    ShowOptionsViewController(platform::Environment& env, SettingsStore& settings, platform::Size pageSize);

    void viewDidLoad() override;
    /// The page is now `size`: the panel laid out again for it, in the band while open, out of
    /// sight otherwise, at once; the switches keep their states.
    void viewWillTransitionToSize(platform::Size size) override;

    void open();
    void close();
    bool isOpen() const { return open_; }
    /// Whether the phone can do what an option needs.
    bool available(const ShowOptionRow& option) const;
    const ShowOptionsLayout& layout() const { return layout_; }

  protected:
    std::shared_ptr<platform::View> loadView() override;

  private:
    void slide(bool in);
    /// The language button names the choice stored (or the phone's); a tap moves it on.
    void showLanguage();
    void nextLanguage();
    void hide();
    void showStored();

    platform::Environment& env_;
    ShowOptions options_;
    LanguageChoice language_;
    platform::Size pageSize_;
    ShowOptionsLayout layout_;
    bool open_ = false;
    platform::Lifetime lifetime_;
};

}  // namespace velkor
