// The page's bundle: the one place where importing starts something.
import { startPage } from './main';

startPage();
