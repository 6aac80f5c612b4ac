#pragma once
// The page's functions for the pre-show check's probes (web/library/check.js implements
// them). Their answers' numbers are part of the wire protocol (wire_protocol.hpp: CheckAnswer,
// CheckMotion). Only platform/web/*.cpp include this.
extern "C" {
/// Probes again; the answers come back through vk_check_facts (at once and, later, for what the
/// browser answers asynchronously).
void vk_check_probe();
/// Asks for the motion permission; must run inside the handling of a tap.
void vk_check_request_motion();
}
