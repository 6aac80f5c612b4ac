#pragma once
// The distances and times that decide what a finger meant, in points and seconds. One place so
// that the recognizers, the controls, the scroll views and the window agree.
namespace platform::touch {

/// A tap fails once the finger is farther than this from where it went down (exactly this far
/// is still a tap).
inline constexpr double kTapSlop = 10;
/// A pan begins once the finger is at least this far from where it went down.
inline constexpr double kPanThreshold = 10;
/// A swipe recognizes once the finger has gone at least this far along its direction, with less
/// movement across it than along it (a 45° drag is not a swipe).
inline constexpr double kSwipeDistance = 40;
/// A scroll view takes the touch once the finger has gone farther than this along an axis it
/// scrolls, and farther along it than across it.
inline constexpr double kScrollSlop = 10;
/// A touch on content inside a scroll view reaches the content after this long, unless the scroll
/// view takes it first (a touch that lifts sooner reaches it as it lifts).
inline constexpr double kContentTouchDelay = 0.15;
/// A slider's thumb, and how far around it a finger still picks it up.
inline constexpr double kSliderThumbSize = 28;
inline constexpr double kSliderThumbMargin = 10;

}  // namespace platform::touch
