#pragma once
// The page's functions for the pre-show check's probes (web/library/check.js implements
// them) and the numbers of their answers. Only platform/web/*.cpp include this.
extern "C" {
/// Probes again; the answers come back through vk_check_facts (at once and, later, for what the
/// browser answers asynchronously).
void vk_check_probe();
/// Asks for the motion permission; must run inside the handling of a tap.
void vk_check_request_motion();
}

namespace platform::web {
/// vk_check_facts' yes-no facts.
enum CheckAnswer { kCheckYes = 0, kCheckNo = 1, kCheckUnknown = 2 };
/// vk_check_facts' motion permission.
enum CheckMotion {
    kMotionNotNeeded = 0,
    kMotionNotAsked = 1,
    kMotionGranted = 2,
    kMotionDenied = 3,
    kMotionUnavailable = 4
};
enum CheckHost { kHostIos = 0, kHostAndroid = 1, kHostOther = 2 };
}  // namespace platform::web
