// The cross-engine flows in Gecko (Firefox ESR through puppeteer-core over WebDriver BiDi),
// posed as Android: see engines/suite.mjs and engines/flows.mjs.
import { engineSuite } from './engines/suite.mjs';

engineSuite('gecko');
