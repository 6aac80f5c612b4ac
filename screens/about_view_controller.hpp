#pragma once
// The about view's controller: the About page (version line, links, feedback mail) and the
// catalogue page (the maker's two collections, flipped by a horizontal swipe), and the item panel.
//
// Contract:
// - Built once per launch; the load observes "About", "Quorvane" and "HideElements", in that order,
//   for as long as the controller lives, and places the catalogue buttons on their grid.
// - Each "Quorvane" installs exactly one swipe pair on the controller's view (a pair still
//   installed is replaced, never doubled); "HideElements" removes it, so no swipe reaches the
//   catalogue while it is hidden. The page the grid shows survives hiding.
// - Links leave only through ExternalLinks::open; a tag with no link does nothing.
// - The feedback mail is presented from this controller on a later pass of the main queue, only
//   when the device can send mail; its fields are plain text, built once.
// - alertPopUpWithTag() presents items 1 to 8; any other item shows nothing and writes one log
//   line. Artwork that is missing is left out of the panel, never substituted.
// Not guaranteed: that a link opens (an unconfigured one is refused by ExternalLinks).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/about_layout.hpp"
#include "platform/artwork.hpp"
#include "platform/control.hpp"
#include "platform/environment.hpp"
#include "platform/geometry.hpp"
#include "platform/gesture_recognizer.hpp"
#include "platform/lifetime.hpp"
#include "platform/mail_compose_view_controller.hpp"
#include "platform/notification_center.hpp"
#include "platform/swipe_gesture_recognizer.hpp"
#include "platform/view_controller_base.hpp"
#include "prefs/external_links.hpp"
#include "prefs/settings_store.hpp"

namespace velkor {

class TDNotificationView;

class AboutViewController : public platform::ViewControllerBase {
  public:
    AboutViewController(platform::Environment& env, SettingsStore& settings, const ExternalLinks& links,
                        platform::Size pageSize);
    ~AboutViewController() override;

    void viewDidLoad() override;
    /// The page is now `size` (the main screen's container, after a change of window): both pages
    /// laid out again for it, as a page built at that size lays out; the grid's places, the page
    /// shown, the alphas and the swipes stay as they were.
    void viewWillTransitionToSize(platform::Size size) override;
    void didReceiveMemoryWarning() override;
    void receiveNotification(const platform::Notification& notification);
    void pageControlFunction();
    void swipeleft(platform::GestureRecognizer& recognizer);
    void swiperight(platform::GestureRecognizer& recognizer);
    /// Places `element` by its tag on the catalogue grid (tags 1 to 8; any other is left alone).
    /// The toolkit's animation flag is always No here: the placement is immediate.
    void doAnimateStart(platform::Animated animated, platform::View& element);
    void goQuorvane(platform::Control& sender);
    void alertPopUpWithTag(int item);
    void goSocial(platform::Control& sender);
    void sendMail();
    /// The device's hardware model identifier.
    std::string platformString() const;
    /// A new mail form, kept in mc(); filled in and given back only when mail can be sent.
    std::shared_ptr<platform::MailComposeViewController> mailCreation();
    void mailComposeControllerDidFinish(platform::MailComposeViewController& controller,
                                        platform::MailComposeResult result);

    // Outlets (valid once the view is loaded).
    platform::Button* btnQuorvane() const { return layout_.btnQuorvane; }
    platform::Button* btnTwitter() const { return layout_.btnTwitter; }
    platform::Button* btnWebsite() const { return layout_.btnWebsite; }
    platform::Button* btnEmail() const { return layout_.btnEmail; }
    platform::Button* btnFacebook() const { return layout_.btnFacebook; }
    platform::Label* lblRights() const { return layout_.lblRights; }
    platform::Label* lblThanks() const { return layout_.lblThanks; }
    platform::Label* lblVersion() const { return layout_.lblVersion; }
    /// btnS(1) … btnS(8); nullptr for any other number.
    platform::Button* btnS(int k) const;
    platform::PageControl* pgLMC() const { return layout_.pgLMC; }
    platform::Label* lblAppCollection() const { return layout_.lblAppCollection; }

    // Fields.
    const std::shared_ptr<platform::SwipeGestureRecognizer>& swipeLeft() const { return swipeLeft_; }
    const std::shared_ptr<platform::SwipeGestureRecognizer>& swipeRight() const { return swipeRight_; }
    const std::vector<platform::View*>& arraySocial() const { return arraySocial_; }
    const std::vector<platform::View*>& arrayQuorvane() const { return arrayQuorvane_; }
    const std::vector<std::string>& arrayLMXIcons() const { return arrayLMXIcons_; }
    const std::vector<std::optional<platform::Image>>& arrayQuorvaneIcons() const {
        return arrayQuorvaneIcons_;
    }
    const std::shared_ptr<platform::MailComposeViewController>& mc() const { return mc_; }
    /// The last item panel made, or nullptr.
    TDNotificationView* tdNotificationView() const { return tdNotificationView_.get(); }

  protected:
    std::shared_ptr<platform::View> loadView() override;

  private:
    enum class Page { Quorvane = 0, Lumorax = 1 };
    void showPage(Page page);
    void removeSwipePair();

    platform::Environment& env_;
    SettingsStore& settings_;
    const ExternalLinks& links_;
    platform::Size pageSize_;
    AboutLayout layout_;

    std::shared_ptr<platform::SwipeGestureRecognizer> swipeLeft_;
    std::shared_ptr<platform::SwipeGestureRecognizer> swipeRight_;
    std::vector<platform::View*> arraySocial_;
    std::vector<platform::View*> arrayQuorvane_;
    std::vector<std::string> arrayLMXIcons_;
    std::vector<std::optional<platform::Image>> arrayQuorvaneIcons_;
    std::shared_ptr<platform::MailComposeViewController> mc_;
    std::unique_ptr<TDNotificationView> tdNotificationView_;
    platform::Lifetime lifetime_;
};

}  // namespace velkor
