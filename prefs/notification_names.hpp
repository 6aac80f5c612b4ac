#pragma once
// The names of the app-wide notifications, compared case-sensitively.
//
// Contract: every notification the app posts carries the main screen controller as its
// sender and no payload; observers register without a sender filter and decide by the
// name alone. The proximity name is the platform's own and is posted by the device.
namespace velkor::notifications {

/// Arms the performance view; posted when the start animation completes.
inline constexpr char kLock[] = "lock";
/// Brings both tutorial pages back to their top-left corner before a sub-menu opens.
inline constexpr char kScroll[] = "Scroll";
inline constexpr char kInstructions[] = "Instructions";
inline constexpr char kSettings[] = "Settings";
inline constexpr char kAbout[] = "About";
/// Shows the app-collection page of the About screen.
inline constexpr char kQuorvane[] = "Quorvane";
/// Closes whichever sub-menu is open; every hosted controller hides its elements.
inline constexpr char kHideElements[] = "HideElements";
/// Opens the pre-show check over the Settings page; posted by the Settings page's row, with the
/// tutorial controller as its sender.
inline constexpr char kPreShowCheck[] = "PreShowCheck";
/// Opens the SHOW OPTIONS page over the Settings page; posted by the Settings page's row below
/// PRE-SHOW CHECK, with the tutorial controller as its sender.
inline constexpr char kShowOptions[] = "ShowOptions";
/// A show option was changed by its switch; posted by the SHOW OPTIONS page, with its controller
/// as the sender, after the store holds the new value.
inline constexpr char kShowOptionChanged[] = "ShowOptionChanged";
/// Opens the YOUR STACK page (the memorised deck's order); posted by SHOW OPTIONS' EDIT STACK.
inline constexpr char kEditStack[] = "EditStack";

}  // namespace velkor::notifications
