// The page's start: the engine's writers of numbers and texts first, so that every number the
// page shows from its first frame on is the engine's, then the page itself.
import { loadTexts } from 'mnemra:texts';

void loadTexts().then(() => import('./main'));
