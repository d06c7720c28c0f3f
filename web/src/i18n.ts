// The program's texts in the student's language, looked up as the desktop looks them up: by the
// screen's context and the English source, which is also the text when no translation exists.

export type Language = 'en' | 'de' | 'fr';
export const LANGUAGES: readonly Language[] = ['en', 'de', 'fr'];

// context -> source -> translation, or the numerus forms of a text counted with %n
export type Table = Record<string, Record<string, string | string[]>>;

let tables: Partial<Record<Language, Table>> = {};
let current: Language = 'en';

export function setTables(t: Partial<Record<Language, Table>>): void {
  tables = t;
}

export function setLanguage(language: Language): void {
  current = language;
}

export function language(): Language {
  return current;
}

// Which numerus form a count takes, as Qt's rules for these languages have it.
export function numerusForm(lang: Language, n: number): number {
  if (lang === 'fr') return Math.abs(n) < 2 ? 0 : 1;
  return Math.abs(n) === 1 ? 0 : 1;
}

// %1 ... %99 each replaced by its argument, in one pass, so that an argument holding "%2" stays as
// it is (Qt's multi-argument arg() does the same).
export function fillArgs(text: string, args: readonly (string | number)[]): string {
  if (args.length === 0) return text;
  return text.replace(/%(\d{1,2})/g, (whole, digits: string) => {
    const k = Number(digits);
    return k >= 1 && k <= args.length ? String(args[k - 1]) : whole;
  });
}

// The current language's texts of the contexts the engine words its own sentences in, for
// the engine's setLanguage; none for English, where every source text is its own translation.
export function engineTexts(contexts: readonly string[] = ['Shell', 'Experiments']): Table {
  const table = current === 'en' ? undefined : tables[current];
  const texts: Table = {};
  if (table) for (const context of contexts) texts[context] = table[context] ?? {};
  return texts;
}

function lookup(context: string, source: string): string | string[] | undefined {
  if (current === 'en') return undefined;
  return tables[current]?.[context]?.[source];
}

export function tr(context: string, source: string, ...args: (string | number)[]): string {
  const found = lookup(context, source);
  const text = typeof found === 'string' ? found : source;
  return fillArgs(text, args);
}

// A text that counts: %n is the count, the form chosen by the language's rule.
export function trn(context: string, source: string, n: number, ...args: (string | number)[]): string {
  const found = lookup(context, source);
  let text = source;
  if (Array.isArray(found) && found.length > 0) text = found[Math.min(numerusForm(current, n), found.length - 1)];
  return fillArgs(text.replace(/%n/g, String(n)), args);
}

// The first of the browser's languages the program speaks; English when none is.
export function preferredLanguage(browser: readonly string[]): Language {
  for (const tag of browser) {
    const primary = tag.toLowerCase().split(/[-_]/)[0];
    if ((LANGUAGES as readonly string[]).includes(primary)) return primary as Language;
  }
  return 'en';
}
