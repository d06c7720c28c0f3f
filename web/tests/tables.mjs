// What the page's wording tests share: the program's own translation tables, as the page embeds
// them, and the number marks of an English and a German region.
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { readLinguist } from '../tools/linguist.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const table = (language) => readLinguist(readFileSync(join(root, 'translations', `mnemra-razu_${language}.ts`), 'utf8')).contexts;

// The tables for i18n.setTables: German and French (English is the source).
export const programTables = () => ({ de: table('de'), fr: table('fr') });

export const EN = { decimal: '.', group: ',', minus: '-', exponential: 'e' };
export const DE = { decimal: ',', group: '.', minus: '-', exponential: 'e' };
