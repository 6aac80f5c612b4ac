/*
 * Pins the whole link mailtoLink returns for given recipients, subject and body, so that the
 * encoding and the order of the parts are both checked.
 */
#include "platform/web/mailto_link.hpp"

#include <gtest/gtest.h>

namespace platform::web {
namespace {

TEST(MailtoLink, EveryFieldIsPercentEncoded) {
    const std::string link =
        mailtoLink({"feedback@tamrix.example"}, "Velkor , Feedback",
                   "\n\n\n\n App Version: 2.0\n iOS Version: 17.1\n Device Type: iPhone15,2");
    EXPECT_EQ(link,
              "mailto:feedback@tamrix.example?subject=Velkor%20%2C%20Feedback&body=%0D%0A%0D%0A%0D%0A%0D%0A%"
              "20App%20"
              "Version%3A%202.0%0D%0A%20iOS%20Version%3A%2017.1%0D%0A%20Device%20Type%3A%20iPhone15%2C2");
}

TEST(MailtoLink, NoFieldCanEndAnotherOrAddAHeader) {
    // The ? and & inside the fields come out as %3F and %26. The body's CR LF gives one %0D%0A and
    // the lone CR another.
    const std::string link = mailtoLink({"a@b.example?cc=x@y", "c&d@e.example"}, "s&body=x", "é#%\r\n\r");
    EXPECT_EQ(
        link,
        "mailto:a@b.example%3Fcc%3Dx@y,c%26d@e.example?subject=s%26body%3Dx&body=%C3%A9%23%25%0D%0A%0D%0A");
}

}  // namespace
}  // namespace platform::web
