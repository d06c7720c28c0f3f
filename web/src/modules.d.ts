// Tables the build embeds in the page.
declare module 'mnemra:translations' {
  import type { Table } from './i18n';
  const tables: { de: Table; fr: Table };
  export default tables;
}
declare module 'mnemra:examples' {
  // file name -> the file's text
  const examples: Record<string, string>;
  export default examples;
}
declare module 'mnemra:engine' {
  import type { EngineClient } from './engine/api';
  export const engineIsFake: boolean;
  export function openEngine(): EngineClient;
}
