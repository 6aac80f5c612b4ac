// Before main runs: the page's stage, brightness overlay and each job's set-up, so that the app
// can ask for the window's size while it launches. The launch does not wait for the bundled
// typeface: the app measures text from metrics compiled in, and velkor.css declares the face with
// font-display: block, so a text drawn before the font file is in stays unseen for a moment
// rather than showing in another face.
Module['preRun'] = [function () {
  VK.init();
}];
