#pragma once
// Every text the app shows, by key, with its English: the list the string table is made from.
//
// Contract:
// - X(Key, "English"): the key is the name code asks by (TextKey::Key), the English is the text
//   exactly as the app shows it in English, which is also what another language falls back to.
// - A text may hold placeholders, {name}, which format() fills; a text is never put together by
//   adding pieces in code, so that each language can order its sentence as it needs.
// - A count's text comes in two keys, KeyOne and KeyOther, the form of one and the form of
//   several; the language's rule picks one (platform-free: strings/language.hpp).
// - Names are not texts: the app's name, the maker's, the catalogue's collections and items, a
//   card's artwork name, the log's lines (diagnostics, for the developer) stay as they are.
// The list keeps its hand-made lines.
// clang-format off
#define VELKOR_TEXTS(X)                                                                            \
    /* the main screen and the menu */                                                             \
    X(AppName, "VELKOR")                                                                           \
    X(Start, "START")                                                                              \
    X(Menu, "MENU")                                                                                \
    X(Back, "BACK")                                                                                \
    X(CloseTitle, "X")                                                                             \
    X(Close, "Close")                                                                              \
    X(MenuInstructions, "INSTRUCTIONS")                                                            \
    X(MenuSettings, "SETTINGS")                                                                    \
    X(MenuAbout, "ABOUT")                                                                          \
    X(MenuRate, "RATE VELKOR")                                                                     \
    X(MenuQuorvane, "QUORVANE")                                                                    \
    /* Settings */                                                                                 \
    X(PreShowCheck, "PRE-SHOW CHECK")                                                              \
    X(PreShowCheckHint, "Sensors, trigger, screen and storage of this phone; and the trainer.")    \
    X(ShowOptions, "SHOW OPTIONS")                                                                 \
    X(ShowOptionsHint, "Private warnings and other choices for a show: each off until you turn it on.") \
    X(ZeroTouch, "Zero Touch")                                                                     \
    X(ZeroTouchHint, "Velkor locks onto the card by itself: no tap reveals it.")                   \
    X(RevealDelay, "Reveal Delay")                                                                 \
    X(RevealDelayHint, "From the lock to the revelation.")                                         \
    X(LockingDelay, "Locking Delay")                                                               \
    X(LockingDelayHint, "How long the card must stay the same before Velkor locks onto it.")       \
    X(TapticNotification, "Taptic Notification")                                                   \
    X(TapticHint, "A short vibration at the moment the card locks.")                               \
    X(SuitSensitivity, "Suit Sensitivity")                                                         \
    X(SuitSensitivityHint,                                                                         \
      "How far a turn must go to reach Hearts or Clubs: Low is a wide turn, High a small one.")    \
    X(PracticeMode, "Practice Mode")                                                               \
    X(PracticeModeHint, "Shows the card being selected in a corner while you rehearse.")           \
    X(RealCardRevelation, "Real Card Revelation")                                                  \
    X(RealCardHint, "After the reveal, one more trigger turns the card into one you can move.")    \
    X(SecretProtection, "Secret Protection")                                                       \
    X(ProtectionHint,                                                                              \
      "Asks for Face ID, Touch ID or your passcode before Instructions or Settings open.")         \
    X(NoVibrationReason, "No vibration on this device.")                                           \
    X(NoDeviceLockReason, "No device lock available here.")                                        \
    X(LinkArrow, ">")                                                                              \
    /* a delay's stop: {n} is the seconds, two digits */                                           \
    X(SecondsOne, "{n} sec")                                                                       \
    X(SecondsOther, "{n} secs")                                                                    \
    X(SensitivityLow, "Low")                                                                       \
    X(SensitivityNormal, "Normal")                                                                 \
    X(SensitivityHigh, "High")                                                                     \
    /* Instructions */                                                                             \
    X(Step1Title, "1. The Secret")                                                                 \
    X(Step1Text,                                                                                   \
      "A spectator thinks of any card and the phone names it. The secret is in your hands: while " \
      "the spectator concentrates, the way you hold the phone tells Velkor the card. The tilt of "  \
      "the phone chooses the value, the turn of the phone chooses the suit. Nobody sees you press " \
      "anything.")                                                                                 \
    X(Step2Title, "2. The Value: Tilt")                                                            \
    X(Step2Text,                                                                                   \
      "Picture the thirteen values laid out on the screen like a keypad, with the 7 in the "       \
      "middle. Lying flat, the phone reads 7. To choose another value, tip the phone toward its "   \
      "cell by lowering that edge or corner: a gentle tip (about 5 to 14 degrees) reaches the "     \
      "cells next to the 7, a clear tip (15 degrees or more) the cells at the edge. Top edge "      \
      "down: 4, then 2. Bottom edge down: 10, then Queen. Left edge down: 6, then 5. Right edge "   \
      "down: 8, then 9. A corner down: Ace (top left), 3 (top right), Jack (bottom left) or King "  \
      "(bottom right).")                                                                           \
    X(Step3Title, "3. The Suit: Turn")                                                             \
    X(Step3Text,                                                                                   \
      "When the performance starts, Velkor notes the direction the phone points. Keep pointing "    \
      "that way, or turn slightly to the left, for Diamonds; turn slightly to the right for "       \
      "Spades. Turn further to the left for Hearts and further to the right for Clubs. Turn the "   \
      "phone flat, as on a turntable, and keep the tilt of the value. How far \"slightly\" "        \
      "reaches is the Suit Sensitivity in Settings: 45 degrees on Low, 30 on Normal, 15 on High.")  \
    X(Step3AheadText,                                                                              \
      "When the performance starts, Velkor notes the direction the phone points. Keep pointing "    \
      "that way, or turn a little either way, for Diamonds; turn to the right for Spades, further " \
      "for Clubs, and to the left for Hearts. Turn the phone flat, as on a turntable, and keep the " \
      "tilt of the value. A band is as wide as the Suit Sensitivity in Settings: 45 degrees on "    \
      "Low, 30 on Normal, 15 on High.")                                                            \
    X(Step4Title, "4. Start the Performance")                                                      \
    X(Step4Text,                                                                                   \
      "Ask your audience to name or pick a card from a deck and to concentrate on it. Tap Start: "  \
      "the screen goes dark. While they are choosing, cover the proximity sensor at the top of "    \
      "the screen with a finger for a moment, as if you were simply holding the phone. Velkor is "  \
      "now activated and notes the direction the phone points. On a device without a proximity "   \
      "sensor, slide a finger across the dark screen instead.")                                    \
    X(Step4TabletText,                                                                             \
      "Prompt your audience to name or pick a card from a deck of cards and concentrate on their "  \
      "choice. While they are making their choice, make a quick pan gesture on the screen. Velkor " \
      "is now activated!")                                                                         \
    X(Step5Title, "5. Reveal with a Touch")                                                        \
    X(Step5Text,                                                                                   \
      "Tilt and turn the phone to the spectator's card and hold it there. Then tap the dark "       \
      "screen where the card should appear: it grows out of the very spot you touched and the "     \
      "screen lights up again. This is how Velkor reveals while Zero Touch is off.")               \
    X(Step6Title, "6. Zero Touch")                                                                 \
    X(Step6Text,                                                                                   \
      "With Zero Touch on in Settings you never touch the screen. Once a second Velkor reads the "  \
      "card you are holding; when it has stayed the same for the Locking Delay (9 seconds at "      \
      "first), Velkor locks onto it and the card appears by itself about a Reveal Delay later (15 " \
      "seconds at first). Every change of tilt or turn starts the locking count again, so move to " \
      "the card first and then hold still. Once it has locked, put the phone down or hand it "      \
      "over.")                                                                                     \
    X(Step7Title, "7. The Vibration")                                                              \
    X(Step7Text,                                                                                   \
      "Turn on Taptic Notification to feel a short vibration at the moment Velkor locks onto the "  \
      "card, so that you know when you may stop holding still. It works together with Zero Touch, " \
      "on phones that can vibrate.")                                                               \
    X(Step8Title, "8. Practice Mode")                                                              \
    X(Step8Text,                                                                                   \
      "Practice Mode teaches you the tilts and turns. The screen stays lit and a small picture in " \
      "the top left corner shows, every second, the card you are selecting. It starts at the 7 of " \
      "Diamonds, the card of a flat phone that has not turned. Switch it off before you perform "   \
      "for an audience.")                                                                          \
    X(Step9Title, "9. The Real Card")                                                              \
    X(Step9Text,                                                                                   \
      "You can make the illusion even stronger with the \"Real Card Revelation\" effect in "        \
      "Settings. After the spectator's card has been revealed, cover the proximity sensor one "     \
      "more time (or, on a device without one, slide a finger across the screen): the card's "      \
      "background turns white and the card can be moved around with a finger, as if it were "      \
      "lying on the table.")                                                                       \
    X(Step9TabletText,                                                                             \
      "You can make Velkor's illusion even more powerful by enabling the \"Real Card Revelation\" " \
      "effect in the \"Settings\" menu. After the spectator's card has been revealed, make a quick " \
      "pan gesture on the screen one more time. The card's background will become white and the "  \
      "card can be moved around!")                                                                 \
    X(Step10Title, "10. Start Again")                                                              \
    X(Step10Text,                                                                                  \
      "Shake the phone at any moment to start over: it gives a short buzz, the screen goes dark "   \
      "again and Velkor waits for a new trigger, noting the direction afresh when it comes. To "    \
      "leave the performance for the main screen, hold two fingers still on the dark screen for a " \
      "second and a half; where there is a back button or gesture, going back does the same.")     \
    X(Step11Title, "11. Keep It Secret")                                                           \
    X(Step11Text,                                                                                  \
      "Turn on Secret Protection in Settings and Velkor asks for your Face ID, Touch ID or "        \
      "passcode before it opens Instructions or Settings, so that no curious spectator learns the " \
      "method.")                                                                                   \
    /* About */                                                                                    \
    X(VersionLine, "\xC2\xA9{year} Tamrix {app} v{version}")                                       \
    X(LinkWebsite, "Website")                                                                      \
    X(LinkFacebook, "Facebook")                                                                    \
    X(LinkTwitter, "Twitter")                                                                      \
    X(LinkFeedback, "Send Feedback")                                                               \
    X(LinkLumorax, "Lumorax Collection")                                                           \
    X(Thanks,                                                                                      \
      "Thank you for performing with Velkor! Thanks to the magicians who tested every tilt and "    \
      "turn, and to every performer who keeps the secret. Tell us how your audiences react: we "    \
      "read every message.")                                                                       \
    X(Rights,                                                                                      \
      "Velkor \xC2\xA9 Tamrix. All rights reserved. The method of this trick, its artwork and its " \
      "texts may not be copied, sold or shown without the maker's permission.")                    \
    X(QuorvaneCollection, "Quorvane\rCollection")                                                  \
    X(LumoraxCollection, "Lumorax\rCollection")                                                    \
    X(ComingSoon, "Coming Soon...")                                                                \
    X(CataloguePage, "Catalogue page {page} of {pages}")                                           \
    /* the feedback mail */                                                                        \
    X(MailSubject, "{app} , Feedback")                                                             \
    X(MailBody,                                                                                    \
      "\n\n\n\n App Version: {version}\n {system} Version: {systemVersion}\n Device Type: {device}") \
    /* the item panel */                                                                           \
    X(PanelPage, "Page {page} of {pages}")                                                         \
    /* SHOW OPTIONS and the stack */                                                               \
    X(OptionNearBorder, "Near-Border Warning")                                                                 \
    X(OptionNearBorderHint,                                                                              \
      "Zero Touch: two short vibrations at the lock when the tilt was within 1.5 degrees of a cell's border or the turn within 5 degrees of a suit's (or no compass): shake and enter it again.") \
    X(OptionDiamondsAhead, "Diamonds Straight Ahead")                                                                 \
    X(OptionDiamondsAheadHint,                                                                              \
      "Pointing where you started is the middle of Diamonds, not its edge: every suit band moves half a band to the right.") \
    X(OptionPhotoReveal, "Photo Reveal")                                                                 \
    X(OptionPhotoRevealHint,                                                                              \
      "The card shows as an ordinary photo of a card on a table, in a plain photo viewer, as if you had opened a picture. No real card.") \
    X(OptionScratchReveal, "Scratch Reveal")                                                                 \
    X(OptionScratchRevealHint,                                                                              \
      "The screen stays dark: the spectator's finger rubs the card into view where it moves, and the card comes in whole once half of it is rubbed. No real card.") \
    X(OptionSlowDevelop, "Slow Develop Reveal")                                                                 \
    X(OptionSlowDevelopHint,                                                                              \
      "The card develops over eight seconds, like an instant photo, from the lock or the tap. No real card.") \
    X(OptionMemorisedDeck, "Memorised Deck")                                                                 \
    X(OptionMemorisedDeckHint,                                                                              \
      "The card you enter stands for its position (hearts ace to king 1 to 13, diamonds 14 to 26, spades 27 to 39, clubs 40 to 52): the card at that position in your stack is revealed. The stack is a new deck's order until you enter yours.") \
    X(LanguageTitle, "Language")                                                                   \
    X(LanguageHint, "The app's language, from its next launch: the phone's, or the one you choose.") \
    X(LanguagePhone, "The phone's: {language}")                                                    \
    X(EditStack, "EDIT STACK")                                                                     \
    X(YourStack, "YOUR STACK")                                                                     \
    X(StartOver, "START OVER")                                                                     \
    X(Undo, "UNDO")                                                                                \
    X(StackEntering,                                                                               \
      "Tap the cards of your stack from the top: {n} of 52. It is kept at the 52nd; UNDO takes the last back.") \
    X(StackStored, "Each card's number is its place in your stack.")                               \
    X(StackNewDeck, "A new deck's order. START OVER to tap yours in order.")                       \
    X(StackDamaged, " (The stored stack was damaged.)")                                            \
    /* the cards as the check and the trainer name them */                                         \
    X(ValueAce, "Ace") X(Value2, "2") X(Value3, "3") X(Value4, "4") X(Value5, "5") X(Value6, "6")  \
    X(Value7, "7") X(Value8, "8") X(Value9, "9") X(Value10, "10") X(ValueJack, "Jack")             \
    X(ValueQueen, "Queen") X(ValueKing, "King")                                                    \
    X(SuitHearts, "Hearts") X(SuitDiamonds, "Diamonds") X(SuitSpades, "Spades") X(SuitClubs, "Clubs") \
    /* a suit in one letter, under the trainer's bars and round its dial */                         \
    X(MarkHearts, "H") X(MarkDiamonds, "D") X(MarkSpades, "S") X(MarkClubs, "C")                   \
    X(CardName, "{value} of {suit}")                                                               \
    /* the pre-show check */                                                                       \
    X(CheckReady, "Ready for the show")                                                            \
    X(ThingsToFixOne, "{n} thing to fix")                                                          \
    X(ThingsToFixOther, "{n} things to fix")                                                       \
    X(RowMotion, "Motion access")                                                                  \
    X(RowAccelerometer, "Accelerometer")                                                           \
    X(RowCalibration, "Flat phone")                                                                \
    X(RowCompass, "Compass")                                                                       \
    X(RowTrigger, "Trigger")                                                                       \
    X(RowWakeLock, "Screen stays on")                                                              \
    X(RowInstalled, "Installed")                                                                   \
    X(RowOffline, "Works offline")                                                                 \
    X(RowPersist, "Storage kept")                                                                  \
    X(RowStorage, "Settings storage")                                                              \
    X(RowVibration, "Vibration")                                                                   \
    X(RowAuthenticatorIos, "Face ID / Touch ID")                                                   \
    X(RowAuthenticatorAndroid, "Screen lock / fingerprint")                                        \
    X(RowAuthenticatorDesktop, "Device sign-in")                                                   \
    X(AllowMotion, "ALLOW MOTION")                                                                 \
    X(Train, "TRAIN")                                                                              \
    X(TriggerBox, "Trigger: slide a finger here, or cover the sensor")                             \
    X(TriggerBoxSensor, "Trigger: cover the sensor once")                                          \
    X(TriggerBoxFinger, "Trigger: slide a finger across here once")                                \
    X(TiltAt, "Tilt: {where}")                                                                     \
    X(TiltNone, "Tilt: no reading yet")                                                            \
    X(TiltNoneYet, "Tilt: none yet")                                                               \
    /* the check's rows: what was measured, and what to do about it */                             \
    X(CheckAsking, "asking\u2026")                                                                 \
    X(CheckWait, "Wait a moment.")                                                                 \
    X(CheckRefused, "refused")                                                                     \
    X(CheckUnknown, "unknown")                                                                     \
    X(CheckNotAvailable, "not available")                                                          \
    /* the mark between a number's whole part and its decimals ("0.6") */                          \
    X(DecimalMark, ".")                                                                            \
    X(MotionNotAsked, "not asked yet")                                                             \
    X(MotionNoSensors, "no motion sensors")                                                        \
    X(MotionAllowedSilent, "allowed, but no readings arrive")                                      \
    X(MotionAllowedWaiting, "allowed, waiting for readings")                                       \
    X(MotionAllowedArriving, "allowed, readings arrive")                                           \
    X(MotionUnaskedSilent, "no question needed, but no readings arrive")                           \
    X(MotionUnaskedWaiting, "no question needed, waiting for readings")                            \
    X(MotionUnaskedArriving, "no question needed, readings arrive")                                \
    X(MotionFixIosNotAsked, "Tap ALLOW MOTION, then Allow.")                                       \
    X(MotionFixIosAsking, "Answer the question on screen: Allow.")                                 \
    X(MotionFixIosDenied, "Close this tab or the app, open it again, tap ALLOW MOTION, then Allow.") \
    X(MotionFixIosSilent, "No readings come: close this tab or the app and open it again.")        \
    X(MotionFixAndroid,                                                                            \
      "Chrome: the three-dot menu, Settings, Site settings, Motion sensors: allow this site, then reload.") \
    X(MotionFixDesktop,                                                                            \
      "This computer sends no motion: rehearse with the sensor pad, check on the phone you perform with.") \
    X(AccelRate, "{rate} readings/s")                                                              \
    X(AccelRateWaiting, "{rate} readings/s, waiting")                                              \
    X(AccelTilt, "{detail}, tilt {cell}")                                                          \
    X(AccelSlowFix, "Readings come slowly: close other apps and tabs.")                            \
    X(AccelNoneFix, "No tilt readings. {fix}")                                                     \
    X(FlatNoReadings, "no readings")                                                               \
    X(FlatNoReadingsFix, "Needs tilt readings: see Accelerometer.")                                \
    X(FlatWaiting, "waiting for a still phone")                                                    \
    X(FlatLayFix, "Lay the phone flat, screen up, and keep it still.")                             \
    X(FlatUp, "z {z} g, sign as expected")                                                         \
    X(FlatDown, "z {z} g, face down or axes mirrored")                                             \
    X(FlatDownFix, "Lay the phone screen up; if it is, the tilt would read mirrored: use another browser.") \
    X(FlatTilted, "z {z} g, not flat")                                                             \
    X(CompassWaiting, "waiting for headings")                                                      \
    X(CompassNone, "no headings")                                                                  \
    X(CompassNoneFix, "No compass readings. {fix}")                                                \
    X(CompassSilent, "no headings for 2 s")                                                        \
    X(CompassSilentFix,                                                                            \
      "Move the phone in a figure eight; if no headings come, this phone or browser has no compass.") \
    X(CompassStill, "live, jitter: keep the phone still")                                          \
    X(CompassJitter, "live, jitter {jitter}\u00b0")                                                \
    X(CompassNoAccuracyStill, "live, accuracy none, jitter: keep the phone still")                 \
    X(CompassNoAccuracyJitter, "live, accuracy none, jitter {jitter}\u00b0")                       \
    X(CompassAccuracyStill, "live, accuracy \u00b1{accuracy}\u00b0, jitter: keep the phone still") \
    X(CompassAccuracyJitter, "live, accuracy \u00b1{accuracy}\u00b0, jitter {jitter}\u00b0")       \
    X(CompassCalibrateFix, "Calibrate the compass: move the phone in a figure eight.")             \
    X(CompassStillFix, "Lay the phone still to measure the compass.")                              \
    X(CompassWandersFix,                                                                           \
      "The compass wanders: move away from magnets and metal tables, then calibrate (figure eight).") \
    X(CompassWaversFix, "The compass wavers: move away from metal, speakers and magnets.")         \
    X(TriggerProximityTried, "proximity sensor, tried")                                            \
    X(TriggerProximityUntried, "proximity sensor, not tried")                                      \
    X(TriggerProximityFix, "Cover the proximity sensor at the top of the screen once.")            \
    X(TriggerFingerTried, "finger movement, tried")                                                \
    X(TriggerFingerUntried, "finger movement, not tried")                                          \
    X(TriggerFingerFix, "Slide a finger across the trigger box once.")                             \
    X(WakeOn, "the screen stays on")                                                               \
    X(WakeUnsupported, "not supported")                                                            \
    X(WakeFixIos,                                                                                  \
      "The screen may sleep mid-show: set Auto-Lock to Never (Settings, Display & Brightness) for the show.") \
    X(WakeFixAndroid,                                                                              \
      "The screen may sleep mid-show: set Screen timeout to its longest (Settings, Display) for the show.") \
    X(WakeFixDesktop,                                                                              \
      "The screen may sleep mid-show: turn screen sleep off in the system's power settings for the show.") \
    X(InstalledYes, "installed")                                                                   \
    X(InstalledBrowser, "in the browser")                                                          \
    X(InstallFixIos, "Install: Share, then Add to Home Screen; open it from there.")               \
    X(InstallFixAndroid, "Install: the browser's three-dot menu, then Install app; open it from there.") \
    X(InstallFixDesktop,                                                                           \
      "Install it with the install icon in the address bar, or the browser's menu; open it from there.") \
    X(OfflineKept, "every file kept")                                                              \
    X(OfflineNotYet, "not every file kept yet")                                                    \
    X(OfflineNotYetFix, "Stay online a moment with the app open, then check again.")               \
    X(OfflineCountingFix, "The browser is counting the kept files: wait a moment.")                \
    X(OfflineNone, "no offline support")                                                           \
    X(OfflineNoneFix, "This browser cannot keep the app offline: keep a connection for the show.") \
    X(OfflineUnknownFix, "Keep a connection for the show.")                                        \
    X(PersistGranted, "granted")                                                                   \
    X(PersistNotGranted, "not granted")                                                            \
    X(PersistFix, "The browser may clear settings when space runs low: install the app.")          \
    X(PersistAskingFix, "Answer the browser's question about keeping data (Allow), if it shows one.") \
    X(StorageOk, "readable and writable")                                                          \
    X(StorageUnreadable, "unreadable")                                                             \
    X(StorageReadOnly, "read only")                                                                \
    X(StorageUnreadableFixIos, "Settings cannot be read: allow this site's storage, leave Private Browsing.") \
    X(StorageUnreadableFixAndroid, "Settings cannot be read: allow this site's storage, leave the Incognito tab.") \
    X(StorageUnreadableFixDesktop, "Settings cannot be read: allow this site's storage, leave the private window.") \
    X(StorageReadOnlyFixIos, "Settings will not be kept: free some space or leave Private Browsing.") \
    X(StorageReadOnlyFixAndroid, "Settings will not be kept: free some space or leave the Incognito tab.") \
    X(StorageReadOnlyFixDesktop, "Settings will not be kept: free some space or leave the private window.") \
    X(VibrationYes, "available: Taptic Notification vibrates")                                     \
    X(VibrationFix, "Taptic Notification will not vibrate here: count the locking delay yourself.") \
    X(VibrationIdle, "not available: Taptic Notification would stay silent")                       \
    X(AuthYes, "available: Secret Protection asks")                                                \
    X(AuthFixIos,                                                                                  \
      "Secret Protection cannot ask here: Instructions and Settings open to anyone. Set up Face ID or Touch ID (Settings, Face ID & Passcode).") \
    X(AuthFixAndroid,                                                                              \
      "Secret Protection cannot ask here: Instructions and Settings open to anyone. Set a screen lock with a fingerprint (Settings, Security).") \
    X(AuthFixDesktop,                                                                              \
      "Secret Protection cannot ask here: Instructions and Settings open to anyone. Set up the computer's sign-in (Touch ID, Windows Hello).") \
    X(AuthIdle, "not available: Secret Protection would not ask")                                  \
    /* the trainer */                                                                              \
    X(TrainerTitle, "Trainer")                                                                     \
    X(TrainerScore, "Score {right} of {tries}")                                                    \
    X(TrainerGo, "GO")                                                                             \
    X(TrainerNew, "NEW")                                                                           \
    X(TrainerReset, "RESET HISTORY")                                                               \
    X(TrainerResetConfirm, "TAP AGAIN TO CLEAR {n} TRIES")                                         \
    X(TrainerAsk, "Enter the {card}")                                                              \
    X(TrainerAskEntering, "Enter the {card}: trigger, tilt and turn")                              \
    X(TrainerAskPosition, "Enter position {position}, the {card}")                                 \
    X(TrainerAskPositionEntering, "Enter position {position}, the {card}: trigger, tilt and turn") \
    X(TrainerReadRight, "Read the {read}: right (asked the {asked})")                              \
    X(TrainerReadWrong, "Read the {read}: wrong (asked the {asked})")                              \
    X(TrainerReadNothing, "nothing")                                                               \
    X(TrainerMargins, "Value: {value}. Suit: {suit}.")                                             \
    X(TrainerNoTilt, "no tilt read")                                                               \
    X(TrainerNoTurn, "no turn read")                                                               \
    X(TrainerFirstTry, "Tap GO, then enter the card as in a show.")                                \
    X(TrainerPick, "Or pick it: tap a cell and a suit.")                                           \
    X(TrainerDialCaption, "Turn: the start at the top")                                            \
    X(TrainerAccuracyCaption, "Accuracy by value and by suit")                                     \
    X(TrainerNoTries, "No tries kept yet.")                                                        \
    X(TrainerTriesKept, "{right} right of the last {tries} tries kept.")                           \
    X(TrainerMostConfused, " Most confused: {asked} read as {read} \u00d7{times}")                \
    X(TrainerAlsoConfused, ", {asked} read as {read} \u00d7{times}")                \
    /* the trainer's advice on a try: {deg} is the angle with its degree sign ("3°"), {cell} a */  \
    /* value ("8", "Queen"), {suit} and the others a suit */                                        \
    X(AdviceAwayFurther, "{deg} further away from you")                                            \
    X(AdviceAway, "{deg} away from you")                                                           \
    X(AdviceTowardFurther, "{deg} further toward you")                                             \
    X(AdviceToward, "{deg} toward you")                                                            \
    X(AdviceRightFurther, "{deg} further to the right")                                            \
    X(AdviceRight, "{deg} to the right")                                                           \
    X(AdviceLeftFurther, "{deg} further to the left")                                              \
    X(AdviceLeft, "{deg} to the left")                                                             \
    X(AdviceTilt, "tilt {move} (read the {cell})")                                                 \
    X(AdviceTiltBoth, "tilt {first} and {second} (read the {cell})")                               \
    X(AdviceCell, "the {cell}")                                                                    \
    X(AdviceInsideCell, "{deg} inside the {cell}")                                                 \
    X(AdviceInsideCellNearest, "{deg} inside the {cell}, nearest the {across}")                    \
    X(AdviceInsideSuit, "{deg} inside {suit}, nearest {other}")                                    \
    X(AdviceTurnLeft, "{deg} inside {suit}: turn left")                                            \
    X(AdviceTurnRight, "{deg} inside {suit}: turn right")                                          \
    X(AdviceTurnLeftInto, "{deg} inside {suit}: turn left into {asked}")                           \
    X(AdviceTurnRightInto, "{deg} inside {suit}: turn right into {asked}")
// clang-format on
