#include "screens/about_view_controller.hpp"

#include "platform/animation.hpp"
#include "platform/button.hpp"
#include "platform/color.hpp"
#include "platform/label.hpp"
#include "platform/page_control.hpp"
#include "platform/stored_value_text.hpp"
#include "platform/view.hpp"
#include "popup/td_notification_view.hpp"
#include "prefs/build_settings.hpp"
#include "prefs/notification_names.hpp"
#include "strings/string_table.hpp"

namespace velkor {

namespace {

/// The grid translation of a catalogue button, by its tag: three columns 100 points apart and
/// three rows 90 points apart, filled row by row from the top left, the last row holding two.
std::optional<platform::Point> gridTranslation(int tag) {
    if (!AboutLayout::isCatalogueTag(tag)) return std::nullopt;
    const int column = (tag - 1) % 3;
    const int row = (tag - 1) / 3;
    return platform::Point{100.0 * (column - 1), 90.0 * (row - 1)};
}

struct CatalogueItem {
    const char* title;
    const char* signImage;
};

constexpr std::array<CatalogueItem, AboutLayout::kCatalogueApps> kCatalogueItems{{
    {"Quorva I", "xquorvaI"},
    {"Quorva II", "xquorvaII"},
    {"Quorva III", "xquorvaIII"},
    {"Quorva IV", "xquorvaIV"},
    {"Quorva V", "xquorvaV"},
    {"Quorva VI", "xquorvaVI"},
    {"Quorva VII", "xquorvaVII"},
    {"Quorva VIII", "xquorvaVIII"},
}};

/// What a catalogue button is called on that page: the item's name, or the collection's app's.
/// Page 0 is the Quorvane collection, page 1 the Lumorax one.
std::string catalogueName(int page, std::size_t i) {
    if (i >= kCatalogueItems.size()) return {};
    if (page == 0) return kCatalogueItems[i].title;
    return i == 0 ? std::string("Velkor") : "Lumorax " + std::to_string(i + 1);
}

std::string pageValue(int page) {
    return StringTable::current().format(TextKey::CataloguePage,
                                         {{"page", std::to_string(page + 1)}, {"pages", "2"}});
}

}  // namespace

AboutViewController::AboutViewController(platform::Environment& env, SettingsStore& settings,
                                         const ExternalLinks& links, platform::Size pageSize)
    : env_(env), settings_(settings), links_(links), pageSize_(pageSize) {}

AboutViewController::~AboutViewController() = default;

std::shared_ptr<platform::View> AboutViewController::loadView() {
    layout_ = AboutLayout::build(pageSize_);

    // The buttons' actions: the layout builds the buttons, the controller wires them.
    for (platform::Button* button : layout_.btnS) {
        button->addTarget(lifetime_, platform::ControlEvent::TouchUpInside,
                          [this](platform::Control& sender) { goQuorvane(sender); });
    }
    for (platform::Button* button : {layout_.btnQuorvane, layout_.btnEmail, layout_.btnFacebook,
                                     layout_.btnTwitter, layout_.btnWebsite}) {
        button->addTarget(lifetime_, platform::ControlEvent::TouchUpInside,
                          [this](platform::Control& sender) { goSocial(sender); });
    }
    return layout_.root;
}

platform::Button* AboutViewController::btnS(int k) const {
    if (!AboutLayout::isCatalogueTag(k)) return nullptr;
    return layout_.btnS[static_cast<std::size_t>(k - 1)];
}

void AboutViewController::viewDidLoad() {
    platform::ViewControllerBase::viewDidLoad();

    for (const char* name : {notifications::kAbout, notifications::kQuorvane, notifications::kHideElements}) {
        env_.notifications.addObserver(lifetime_, name, nullptr,
                                       [this](const platform::Notification& n) { receiveNotification(n); });
    }

    arraySocial_ = {layout_.btnQuorvane, layout_.btnFacebook, layout_.btnTwitter, layout_.btnEmail,
                    layout_.btnWebsite,  layout_.lblVersion,  layout_.lblRights,  layout_.lblThanks};
    arrayQuorvane_.assign(layout_.btnS.begin(), layout_.btnS.end());
    arrayQuorvane_.push_back(layout_.lblAppCollection);
    arrayQuorvane_.push_back(layout_.pgLMC);
    arrayQuorvaneIcons_.clear();
    for (platform::Button* button : layout_.btnS) arrayQuorvaneIcons_.push_back(button->image());
    arrayLMXIcons_ = {"velkor",    "lumorax_2", "lumorax_3", "lumorax_4",
                      "lumorax_5", "lumorax_6", "lumorax_7", "lumorax_8"};

    for (platform::View* element : arrayQuorvane_) doAnimateStart(platform::Animated::No, *element);

    // "yyyy" gives at least four digits; the sign is followed by the year with no space.
    const std::string year = platform::paddedIntegerText(env_.bundle.currentYear, 4);
    layout_.lblVersion->setText(StringTable::current().format(
        TextKey::VersionLine,
        {{"year", year}, {"app", env_.bundle.name}, {"version", env_.bundle.shortVersion}}));
    for (std::size_t i = 0; i < layout_.btnS.size(); ++i)
        layout_.btnS[i]->setAccessibilityLabel(catalogueName(0, i));
    layout_.pgLMC->setAccessibilityValue(pageValue(0));
}

void AboutViewController::viewWillTransitionToSize(platform::Size size) {
    pageSize_ = size;
    // The item panel stands over the whole window, which has taken its new size by now.
    if (tdNotificationView_) tdNotificationView_->windowDidResize();
    if (!isViewLoaded()) return;
    layout_.root->setFrame({{0, 0}, size});
    // The grid's translations and the title's and dots' shifts are the controller's, and are kept:
    // the layout moves the cells they are counted from.
    AboutLayout::layout(layout_.root->bounds(), layout_);
}

void AboutViewController::didReceiveMemoryWarning() {
    platform::ViewControllerBase::didReceiveMemoryWarning();
}

void AboutViewController::receiveNotification(const platform::Notification& notification) {
    const std::string& name = notification.name;
    if (name == notifications::kQuorvane) {
        for (platform::View* element : arrayQuorvane_) element->setAlpha(1.0);
        pageControlFunction();
    } else if (name == notifications::kAbout) {
        for (platform::View* element : arraySocial_) element->setAlpha(1.0);
    } else if (name == notifications::kHideElements) {
        for (platform::View* element : arrayQuorvane_) element->setAlpha(0.0);
        removeSwipePair();
        for (platform::View* element : arraySocial_) element->setAlpha(0.0);
    }
}

void AboutViewController::pageControlFunction() {
    // Set, not added: a second showing leaves them where the first put them.
    layout_.pgLMC->setTransform(platform::AffineTransform::makeTranslation(0, 180));
    layout_.lblAppCollection->setTransform(platform::AffineTransform::makeTranslation(0, -180));

    // A showing that comes before the last one was hidden replaces its pair, so that the view
    // never carries more than one.
    removeSwipePair();
    swipeLeft_ = std::make_shared<platform::SwipeGestureRecognizer>(platform::SwipeDirection::Left);
    swipeLeft_->addTarget(lifetime_, [this](platform::GestureRecognizer& r) { swipeleft(r); });
    view()->addGestureRecognizer(swipeLeft_);

    swipeRight_ = std::make_shared<platform::SwipeGestureRecognizer>(platform::SwipeDirection::Right);
    swipeRight_->addTarget(lifetime_, [this](platform::GestureRecognizer& r) { swiperight(r); });
    view()->addGestureRecognizer(swipeRight_);
}

void AboutViewController::removeSwipePair() {
    for (auto* swipe : {&swipeLeft_, &swipeRight_}) {
        if (*swipe) view()->removeGestureRecognizer(**swipe);
        swipe->reset();
    }
}

void AboutViewController::swipeleft(platform::GestureRecognizer&) {
    if (layout_.pgLMC->currentPage() != 0) return;
    showPage(Page::Lumorax);
}

void AboutViewController::swiperight(platform::GestureRecognizer&) {
    if (layout_.pgLMC->currentPage() != 1) return;
    showPage(Page::Quorvane);
}

void AboutViewController::showPage(Page page) {
    layout_.pgLMC->setCurrentPage(static_cast<int>(page));
    layout_.pgLMC->setAccessibilityValue(pageValue(static_cast<int>(page)));
    const auto flip = page == Page::Lumorax ? platform::AnimationOption::TransitionFlipFromRight
                                            : platform::AnimationOption::TransitionFlipFromLeft;
    const platform::AnimationOptions options = flip | platform::AnimationOption::AllowUserInteraction |
                                               platform::AnimationOption::BeginFromCurrentState;

    // The eight buttons and the title flip together; the page control (the last element) never.
    for (std::size_t i = 0; i + 1 < arrayQuorvane_.size(); ++i) {
        platform::View::transition(*arrayQuorvane_[i], 0.3, options, [this, i, page] {
            if (i == layout_.btnS.size()) {  // the title, right after the catalogue's buttons
                layout_.lblAppCollection->setText(std::string(
                    text(page == Page::Lumorax ? TextKey::LumoraxCollection : TextKey::QuorvaneCollection)));
            } else if (i < layout_.btnS.size()) {
                layout_.btnS[i]->setImage(page == Page::Lumorax ? platform::imageNamed(arrayLMXIcons_[i])
                                                                : arrayQuorvaneIcons_[i]);
                layout_.btnS[i]->setAccessibilityLabel(catalogueName(static_cast<int>(page), i));
            }
        });
    }
}

void AboutViewController::doAnimateStart(platform::Animated, platform::View& element) {
    if (const auto t = gridTranslation(element.tag())) {
        element.setTransform(platform::AffineTransform::makeTranslation(t->x, t->y));
    }
}

void AboutViewController::goQuorvane(platform::Control& sender) {
    const int page = layout_.pgLMC->currentPage();
    const int k = sender.tag();
    if (!AboutLayout::isCatalogueTag(k)) return;
    const BuildSettings& build = links_.settings();
    const auto index = static_cast<std::size_t>(k - 1);
    links_.open(page == 0 ? build.quorvaneStoreLinks[index] : build.lumoraxStoreLinks[index]);
}

void AboutViewController::alertPopUpWithTag(int item) {
    // The item tables have eight entries; anything else would read past them.
    if (!AboutLayout::isCatalogueTag(item)) {
        env_.log.write("No catalogue item " + std::to_string(item));
        return;
    }
    const CatalogueItem& entry = kCatalogueItems[static_cast<std::size_t>(item - 1)];

    // Pages whose artwork is missing are left out rather than shown empty.
    std::vector<platform::Image> pages;
    for (const char* name : {"auxView1", "auxView2"}) {
        if (auto image = platform::imageNamed(name)) pages.push_back(std::move(*image));
    }

    // The new panel replaces the last one, which takes its views down as it goes.
    tdNotificationView_ = std::make_unique<TDNotificationView>(links_);
    TDNotificationView& panel = *tdNotificationView_;
    panel.setEnableAuxView(true);
    panel.setAuxViewContentMode(platform::ContentMode::ScaleAspectFit);
    panel.setAuxViewsArray(std::move(pages));
    panel.setEnableHandleAnimation(true);
    panel.setAuxHandleTint(platform::Color::clear());
    panel.showAlertWithTitle(entry.title, std::string(text(TextKey::ComingSoon)));
    if (const auto& sign = panel.signView()) sign->setImage(platform::imageNamed(entry.signImage));
}

void AboutViewController::goSocial(platform::Control& sender) {
    const BuildSettings& build = links_.settings();
    switch (sender.tag()) {
        case 0:
            links_.open(build.lumoraxCollectionPage());
            break;
        case 1:
            sendMail();
            break;
        case 2:
            links_.open(build.facebookPage);
            break;
        case 3:
            links_.open(build.twitterPage);
            break;
        case 4:
            links_.open(build.makerSite);
            break;
        default:
            break;
    }
}

void AboutViewController::sendMail() {
    std::shared_ptr<platform::MailComposeViewController> form = mailCreation();
    // Presented on a later pass of the main queue, after the button's action has returned.
    env_.runLoop.dispatchAsync(
        [this, form] {
            if (form) presentViewController(form, platform::Animated::Yes);
        },
        lifetime_);
}

std::string AboutViewController::platformString() const {
    return env_.bundle.hardwareModel;
}

std::shared_ptr<platform::MailComposeViewController> AboutViewController::mailCreation() {
    const std::string deviceType = platformString();
    const std::string& systemVersion = env_.device.systemVersion();
    const std::string& appVersion = env_.bundle.shortVersion;
    // Plain text, built once: whoever sends it (the mail form, a mailto: link) encodes it.
    const StringTable& texts = StringTable::current();
    const std::string subject = texts.format(TextKey::MailSubject, {{"app", env_.bundle.name}});
    // The system it runs on names its own line ("iOS Version", "Android Version", ...).
    const std::string body = texts.format(TextKey::MailBody, {{"version", appVersion},
                                                              {"system", env_.device.systemName()},
                                                              {"systemVersion", systemVersion},
                                                              {"device", deviceType}});
    const std::vector<std::string> recipients{links_.settings().feedbackAddress};

    mc_ = std::make_shared<platform::MailComposeViewController>();
    if (!env_.mail.canSendMail()) return nullptr;

    mc_->setMailComposeDelegate(
        lifetime_, [this](platform::MailComposeViewController& form, platform::MailComposeResult result) {
            mailComposeControllerDidFinish(form, result);
        });
    mc_->setSubject(subject);
    mc_->setMessageBody(body, false);
    mc_->setToRecipients(recipients);
    mc_->setModalPresentationStyle(platform::ModalPresentationStyle::OverCurrentContext);
    return mc_;
}

void AboutViewController::mailComposeControllerDidFinish(platform::MailComposeViewController& controller,
                                                         platform::MailComposeResult) {
    // Whatever the result, the form that finished goes away (the one in mc_ in every flow that
    // shows a form: a second form is never presented over the first).
    controller.dismissViewController(platform::Animated::Yes);
}

}  // namespace velkor
