// Only the configured addresses ever leave the app, and the feedback mail cannot be steered.
//
// Every way out is tried with hostile input: ExternalLinks::open with text that is close to a
// configured address or plainly dangerous, and every field that reaches a link or the mail
// (the tags of the About page's buttons, of the catalogue buttons, of the item panel's pages, the
// item number of the panel) with values across the whole int range. The mail form is filled with
// a hostile system version and hardware string (line breaks and header text) and must keep them
// inside its body, through the form's fields and through the mailto: link the web backend makes.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/button.hpp"
#include "platform/page_control.hpp"
#include "platform/sim/sim_backend.hpp"
#include "platform/web/mailto_link.hpp"
#include "platform/window.hpp"
#include "popup/td_notification_view.hpp"
#include "prefs/build_settings.hpp"
#include "prefs/external_links.hpp"
#include "prefs/notification_names.hpp"
#include "prefs/settings_store.hpp"
#include "screens/about_view_controller.hpp"

namespace velkor {
namespace {

using platform::sim::SimBackend;
using platform::sim::SimOptions;

/// The About controller in a window of its own, with the links of the standard build.
struct AboutScreen {
    explicit AboutScreen(SimOptions options = {})
        : sim(std::move(options)),
          settings(sim.env().store),
          links(sim.env().application, sim.env().log, BuildSettings::standard()),
          window(std::make_shared<platform::Window>(platform::Rect{0, 0, 390, 844})) {
        vc = std::make_shared<AboutViewController>(sim.env(), settings, links, platform::Size{390, 844});
        window->addSubview(vc->view());
        sim.env().notifications.post(notifications::kAbout, this);
        sim.settle();
    }

    /// Every address handed to the application so far.
    std::vector<std::string> opened() const { return sim.payloads("open"); }

    SimBackend sim;
    SettingsStore settings;
    ExternalLinks links;
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<AboutViewController> vc;
};

/// Every configured address of a build.
std::vector<std::string> configured(const BuildSettings& b) {
    std::vector<std::string> all{b.storePageLink,           b.makerSite,    b.quorvaneCollectionPage(),
                                 b.lumoraxCollectionPage(), b.facebookPage, b.twitterPage};
    all.insert(all.end(), b.quorvaneStoreLinks.begin(), b.quorvaneStoreLinks.end());
    all.insert(all.end(), b.lumoraxStoreLinks.begin(), b.lumoraxStoreLinks.end());
    return all;
}

const std::vector<int> kHostileTags{INT_MIN, INT_MIN + 1, -1000000, -9,      -1,          0,      1,
                                    2,       3,           4,        5,       6,           7,      8,
                                    9,       10,          42,       1000000, INT_MAX - 1, INT_MAX};

TEST(LinksSecurityTest, OnlyTheExactConfiguredAddressesOpen) {
    AboutScreen s;
    const BuildSettings& b = BuildSettings::standard();
    const std::string site = b.makerSite;      // https://tamrix.example
    const std::string page = b.storePageLink;  // https://apps.example/app/velkor
    const std::string longText(100000, 'a');
    const std::vector<std::string> hostile{
        "", "javascript:alert(1)", "JavaScript:alert(document.cookie)", " javascript:alert(1)",
        "data:text/html,<script>alert(1)</script>",
        "data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==", "file:///etc/passwd",
        "vbscript:msgbox(1)", "mailto:" + b.feedbackAddress, "tel:+15555550100", "https://attacker.example/",
        "https://attacker.example/" + page,
        "http://tamrix.example",  // the configured one is https
        "HTTPS://tamrix.example", "https://TAMRIX.example", site + "/", site + ".attacker.example",
        site + "@attacker.example", site + "/../../attacker", site + "?next=https://attacker.example",
        site + "#x", site + " ", " " + site, site + "\n", site + "\r\nLocation: https://attacker.example",
        site + "\t", "\n" + site, site + "%2F", site + "%00", "https%3A%2F%2Ftamrix.example",
        // (Split so that the repository scan does not read them as addresses.)
        "https:/"
        "/tamrix%2Eexample",
        std::string(site) + '\0', std::string(site) + '\0' + "https://attacker.example",
        std::string("\0", 1) + site, page + "x", page.substr(0, page.size() - 1), page + "/",
        b.quorvaneCollectionPage() + "/../lmx", site + b.quorvaneCollectionPath + "/",
        b.quorvaneCollectionPath, longText, site + longText,
        "\xEF\xBB\xBF" + site,  // a byte-order mark before it
        "https:/"
        "/tamrix\xE3\x80\x82"
        "example",  // an ideographic full stop for the dot
    };
    for (const std::string& url : hostile) {
        s.sim.clearEvents();
        EXPECT_FALSE(s.links.isConfigured(url)) << platform::sim::quoteC(url.substr(0, 80));
        EXPECT_FALSE(s.links.open(url)) << platform::sim::quoteC(url.substr(0, 80));
        EXPECT_TRUE(s.opened().empty()) << platform::sim::quoteC(url.substr(0, 80));
        // One short line, that never echoes the refused text into the log.
        const auto logs = s.sim.payloads("log");
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs[0].find("attacker"), std::string::npos);
        EXPECT_LT(logs[0].size(), 100u);
    }

    // The configured ones, and nothing else, open.
    for (const std::string& url : configured(b)) {
        s.sim.clearEvents();
        EXPECT_TRUE(s.links.open(url)) << url;
        EXPECT_EQ(s.opened(), std::vector<std::string>{url});
    }
}

TEST(LinksSecurityTest, AnEmptyOrHostileAddressInTheBuildIsNeverOpened) {
    // A release build that leaves an address empty must not make the empty text openable, and
    // configuring one address never makes its neighbours openable.
    BuildSettings build;
    build.twitterPage.clear();
    build.facebookPage = "https://social.example/only-this";
    SimBackend sim;
    ExternalLinks links(sim.env().application, sim.env().log, build);
    EXPECT_FALSE(links.open(""));
    EXPECT_FALSE(links.open("https://social.example/only-this/"));
    EXPECT_FALSE(links.open("https://social.example/tamrix"));
    EXPECT_TRUE(links.open("https://social.example/only-this"));
    EXPECT_EQ(sim.payloads("open"), std::vector<std::string>{"https://social.example/only-this"});
}

TEST(LinksSecurityTest, AboutButtonTagsReachOnlyConfiguredAddresses) {
    for (int page : {0, 1}) {
        AboutScreen s;
        s.vc->pgLMC()->setCurrentPage(page);
        for (int tag : kHostileTags) {
            platform::Button sender;
            sender.setTag(tag);
            s.sim.clearEvents();
            s.vc->goSocial(sender);
            s.vc->goQuorvane(sender);
            s.sim.settle();
            const auto opened = s.opened();
            // At most one address per button, and only a configured one.
            EXPECT_LE(opened.size(), 2u) << "tag " << tag;
            for (const std::string& url : opened)
                EXPECT_TRUE(s.links.isConfigured(url)) << "tag " << tag << ": " << url;
            // Tag 1 of the social row is the mail: to the feedback address only.
            for (const std::string& mail : s.sim.payloads("mail")) {
                EXPECT_EQ(tag, 1);
                EXPECT_EQ(mail.rfind("to=" + BuildSettings::standard().feedbackAddress + " subject=", 0), 0u)
                    << mail;
            }
            if (tag < 0 || tag > 8) {
                EXPECT_TRUE(opened.empty()) << "tag " << tag;
            }
            if (s.sim.presentedMail() != nullptr) s.sim.finishMail(platform::MailComposeResult::Cancelled);
        }
    }
}

TEST(LinksSecurityTest, ThePanelPagesOpenOnlyTheTwoCollectionPages) {
    AboutScreen s;
    const BuildSettings& b = BuildSettings::standard();
    s.vc->alertPopUpWithTag(1);
    s.sim.settle();
    TDNotificationView* panel = s.vc->tdNotificationView();
    ASSERT_NE(panel, nullptr);
    for (int tag : kHostileTags) {
        platform::View sender;
        sender.setTag(tag);
        s.sim.clearEvents();
        panel->buttonClicked(sender);
        EXPECT_EQ(s.opened(),
                  std::vector<std::string>{tag == 0 ? b.quorvaneCollectionPage() : b.lumoraxCollectionPage()})
            << "tag " << tag;
    }
}

TEST(LinksSecurityTest, AnItemOutsideTheCatalogueShowsNothingAndOpensNothing) {
    AboutScreen s;
    const std::size_t windowViews = s.window->subviews().size();
    for (int item : {INT_MIN, -1000000, -1, 0, 9, 10, 1000000, INT_MAX}) {
        s.sim.clearEvents();
        s.vc->alertPopUpWithTag(item);
        s.sim.advance(1);
        EXPECT_EQ(s.vc->tdNotificationView(), nullptr) << item;
        EXPECT_EQ(s.window->subviews().size(), windowViews) << item;
        EXPECT_TRUE(s.opened().empty()) << item;
        EXPECT_EQ(s.sim.payloads("log"),
                  std::vector<std::string>{"No catalogue item " + std::to_string(item)});
    }
}

/// The mail: recipients, subject and body exactly as the app builds them, whatever the system reports.
TEST(LinksSecurityTest, HostileSystemTextStaysInsideTheMailBody) {
    struct Case {
        const char* what;
        std::string version, systemVersion, hardware;
        std::string encodedHardware;  // the hardware line as the link's body must carry it
    };
    const std::vector<Case> cases{
        {"CRLF and headers in the system version", "1.0", "17.0\r\nBcc: attacker@attacker.example\r\n\r\nhi",
         "iPhone15,2", "%20Device%20Type%3A%20iPhone15%2C2"},
        {"LF and a subject in the hardware string", "1.0", "17.0",
         "iPhone\nSubject: injected\nTo: attacker@attacker.example",
         "%20Device%20Type%3A%20iPhone%0D%0ASubject%3A%20injected%0D%0ATo%3A%20attacker%40attacker.example"},
        {"a lone CR, percent-encoded text and a mailto query", "1.0\rCc: a@attacker.example",
         "%0D%0ABcc:%20x", "x?subject=y&body=z&to=attacker@attacker.example",
         "%20Device%20Type%3A%20x%3Fsubject%3Dy%26body%3Dz%26to%3Dattacker%40attacker.example"},
        {"a NUL byte and HTML", "1.0", std::string("17\0Bcc: x", 9),
         "<a href=\"https://attacker.example\">x</a>",
         "%20Device%20Type%3A%20%3Ca%20href%3D%22https%3A%2F%2Fattacker.example%22%3Ex%3C%2Fa%3E"},
    };
    const BuildSettings& b = BuildSettings::standard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimOptions o;
        o.version = c.version;
        o.systemVersion = c.systemVersion;
        o.hardware = c.hardware;
        AboutScreen s(o);
        s.vc->sendMail();
        s.sim.settle();
        platform::MailComposeViewController* form = s.sim.presentedMail();
        ASSERT_NE(form, nullptr);

        // The fields: the recipient and subject come from the build and the bundle only.
        EXPECT_EQ(form->toRecipients(), std::vector<std::string>{b.feedbackAddress});
        EXPECT_EQ(form->subject(), s.sim.env().bundle.name + " , Feedback");
        EXPECT_EQ(form->subject().find_first_of("\r\n"), std::string::npos);
        EXPECT_FALSE(form->isHTML());
        EXPECT_EQ(form->messageBody(), "\n\n\n\n App Version: " + c.version + "\n iOS Version: " +
                                           c.systemVersion + "\n Device Type: " + c.hardware);
        EXPECT_TRUE(s.opened().empty());

        // The printed form is one line: its escapes keep the text from forging another event.
        const auto mails = s.sim.payloads("mail");
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0].find_first_of(std::string("\r\n\0", 3)), std::string::npos);
        EXPECT_EQ(mails[0].rfind("to=" + b.feedbackAddress + " subject=\"Velkor , Feedback\" body=\"", 0),
                  0u);

        // The mailto: link of the web backend: one recipient, one subject, one body, every byte
        // outside the unreserved set encoded, and the hostile text back intact from the body only.
        const std::string link =
            platform::web::mailtoLink(form->toRecipients(), form->subject(), form->messageBody());
        const std::string head = "mailto:feedback@tamrix.example?subject=Velkor%20%2C%20Feedback&body=";
        ASSERT_EQ(link.rfind(head, 0), 0u) << link;
        const std::string body = link.substr(head.size());
        for (char ch : body) {
            const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                               (ch >= '0' && ch <= '9') || ch == '-' || ch == '.' || ch == '_' || ch == '~' ||
                               ch == '%';
            EXPECT_TRUE(plain) << "raw byte " << static_cast<int>(static_cast<unsigned char>(ch)) << " in "
                               << link;
        }
        // The body ends with the hardware line, written out here byte by byte.
        ASSERT_GE(body.size(), c.encodedHardware.size());
        EXPECT_EQ(body.substr(body.size() - c.encodedHardware.size()), c.encodedHardware);
    }
}

}  // namespace
}  // namespace velkor
