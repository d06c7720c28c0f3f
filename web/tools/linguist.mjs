// Reads Qt Linguist translation sources (the program's translations/*.ts) into plain tables the
// page carries: { context: { source: translation | [numerus forms] } }. Only finished entries
// are taken, as lrelease takes them, so an unfinished or empty one falls back to the English
// source the way the desktop program does.

// The contexts whose texts the page says; the build embeds only these.
export const PAGE_CONTEXTS = [
  'DistMem',
  'ErrorReport',
  'ExamineWeights',
  'Experiments',
  'ExploreMemory',
  'Network1',
  'PlotSSEdata',
  'ProbeNetwork',
  'Report',
  'SaveResults',
  'Shell',
  'TestDAM',
  'WebPage',
  'TestFile',
  'ProblemEditor',
  'Theory',
  'editor::PatternGrid',
  'editor::CosineMap',
];

const ENTITIES = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

// The text of an element's content: entities decoded, <byte value="xd"/> as the character it
// names (Linguist writes a carriage return that way), any other markup dropped.
export function elementText(xml) {
  return xml
    .replace(/<byte\s+value="x?([0-9a-fA-F]+)"\s*\/>/g, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
    .replace(/<[^>]*>/g, '')
    .replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
      if (name[0] === '#')
        return String.fromCodePoint(name[1] === 'x' ? parseInt(name.slice(2), 16) : parseInt(name.slice(1), 10));
      return ENTITIES[name] ?? whole;
    });
}

function attribute(tag, name) {
  const m = new RegExp(`\\s${name}="([^"]*)"`).exec(tag);
  return m ? m[1] : null;
}

// One .ts file's text to { language, contexts }.
export function readLinguist(xml) {
  const ts = /<TS\b[^>]*>/.exec(xml);
  if (!ts) throw new Error('not a Qt Linguist file: no <TS> element');
  const language = attribute(ts[0], 'language') ?? '';
  const contexts = {};
  for (const context of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = /<name>([\s\S]*?)<\/name>/.exec(context[1]);
    if (!name) continue;
    const table = (contexts[elementText(name[1])] ??= {});
    for (const message of context[1].matchAll(/<message\b([^>]*)>([\s\S]*?)<\/message>/g)) {
      const body = message[2];
      const source = /<source>([\s\S]*?)<\/source>/.exec(body);
      const translation = /<translation\b([^>]*?)(?:\/>|>([\s\S]*?)<\/translation>)/.exec(body);
      if (!source || !translation) continue;
      const type = attribute(translation[0], 'type');
      if (type === 'unfinished' || type === 'vanished' || type === 'obsolete') continue;
      const content = translation[2] ?? '';
      let value;
      if (attribute(message[1], 'numerus') === 'yes') {
        value = [...content.matchAll(/<numerusform[^>]*>([\s\S]*?)<\/numerusform>/g)].map((m) => elementText(m[1]));
        if (value.length === 0 || value.some((form) => form === '')) continue;
      } else {
        value = elementText(content);
        if (value === '') continue;
      }
      table[elementText(source[1])] = value;
    }
  }
  return { language, contexts };
}
