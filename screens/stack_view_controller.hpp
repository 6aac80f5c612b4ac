#pragma once
// The YOUR STACK page: the memorised deck's order, entered by tapping the 52 cards in the order of
// the performer's stack. "EditStack" (posted by SHOW OPTIONS' EDIT STACK) slides it in over the
// Settings page; close() (the app's X and the back) slides it out; "HideElements" fades it with the page;
// "lock" closes it.
//
// Guaranteed: the stored stack changes only at the 52nd tap of an entry begun with START OVER
// (each card once; UNDO takes the last back); closing the page mid-entry keeps the stored stack.
// Shown, each card carries its place in the stored stack (a new deck's order until one is stored).
#include <memory>
#include <string>
#include <vector>

#include "layout/stack_layout.hpp"
#include "platform/environment.hpp"
#include "platform/lifetime.hpp"
#include "platform/view_controller_base.hpp"
#include "prefs/settings_store.hpp"

namespace velkor {

class StackViewController : public platform::ViewControllerBase {
  public:
    StackViewController(platform::Environment& env, SettingsStore& settings, platform::Size pageSize);

    void viewDidLoad() override;
    void viewWillTransitionToSize(platform::Size size) override;

    void open();
    void close();
    bool isOpen() const { return open_; }
    /// Whether an entry is under way, and the cards tapped so far.
    bool isEntering() const { return entering_; }
    const std::vector<std::string>& entered() const { return entered_; }
    const StackLayout& layout() const { return layout_; }

  protected:
    std::shared_ptr<platform::View> loadView() override;

  private:
    void tapped(const std::string& card);
    void refresh();
    void slide(bool in);

    platform::Environment& env_;
    SettingsStore& settings_;
    platform::Size pageSize_;
    StackLayout layout_;
    bool open_ = false;
    bool entering_ = false;
    std::vector<std::string> entered_;
    platform::Lifetime lifetime_;
};

}  // namespace velkor
