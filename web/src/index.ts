// The page's bundle: the one place where importing starts something. The engine's writers of
// numbers and texts come first, so that every number the page shows from its first frame on is
// the engine's.
import { loadTexts } from 'mnemra:texts';
import { startPage } from './main';

void loadTexts().then(() => startPage());
