// The cross-engine flows in WebKit (WebKitGTK's MiniBrowser through WebKitWebDriver, under Xvfb),
// posed as an iPhone: see engines/suite.mjs and engines/flows.mjs.
import { engineSuite } from './engines/suite.mjs';

engineSuite('webkit');
