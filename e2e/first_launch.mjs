// The settings as the browser tests expect the page to keep them, written out once for every test
// that checks them: each of the eleven keys and what a first launch stores under it, in the form
// the page keeps in the browser's storage (under "velkor." and the key, the value behind its
// kind's letter). Written here by hand, never read from the app, which is what the tests check.

/** What a first launch stores under every setting; null for the two brightness notes, which hold
 * whatever brightness the screen had. */
export const FIRST_LAUNCH = Object.freeze({
  enableZeroTouch: 'b:0',
  enablePracticeMode: 'b:0',
  enableTapticNotification: 'b:0',
  enableRealReveal: 'b:0',
  Secret_Protection: 'b:0',
  CardRevealingDelay: 'f:15',
  CardLockingDelay: 'f:9',
  CardValueSensitivity: 'f:30',
  launchCount: 'i:1',
  obrightness: null,
  cbrightness: null,
});

/** The eleven settings' keys. */
export const SETTING_KEYS = Object.freeze(Object.keys(FIRST_LAUNCH));

/** The first launch's values that are the same on every phone: all but the brightness notes. */
export const firstLaunchValues = () =>
  Object.fromEntries(Object.entries(FIRST_LAUNCH).filter(([, value]) => value !== null));
