// Before main runs: the page's stage, brightness overlay and measuring element, so that the app
// can ask for the window's size and measure text while it launches.
Module['preRun'] = [function () { VK.init(); }];
