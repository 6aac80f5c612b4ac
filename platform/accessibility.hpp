#pragma once
// What a view is to assistive technology (a screen reader, a keyboard): its role, its label and
// value, whether it and its subviews are left out, whether it shuts out everything else.
//
// Contract:
// - A view's role is the one set on it, else its kind's: a button is a Button, a switch a Switch,
//   a slider a Slider; anything else has none (a label is read as its text, a picture without a
//   role is decoration).
// - Its label is the one set on it, else what it shows: a button's title, a label's text.
// - Hidden (AccessibilityHiding::Hidden) leaves the view and all its subviews out. A view that is
//   hidden or fully transparent in the model is left out too, whatever it says: the closed menu's
//   entries are there for no one.
// - A modal view (AccessibilityModality::Modal) that can be seen leaves out everything that is
//   not inside it. A modal view that is also hidden leaves nothing at all: the dark performance
//   screen is both, so that nothing can read out what it shows. Where two modal views show, the
//   front-most counts (a panel opened over another).
// - Activating a view (Enter or Space on a keyboard, a double tap of a screen reader) does what
//   a finger's tap does to it, through the same actions; adjusting a slider moves it one step
//   as a finger's drag and release would. A disabled control does nothing.

namespace platform {

enum class AccessibilityRole { None, Button, Switch, Slider, Heading, Image };

/// Whether a view and its subviews are left out of what assistive technology is told.
enum class AccessibilityHiding { Exposed, Hidden };

/// Whether a view, while it can be seen, leaves out everything outside it.
enum class AccessibilityModality { Modeless, Modal };

/// The way an adjustable view (a slider) is moved.
enum class AccessibilityAdjustment { Decrement, Increment };

}  // namespace platform
