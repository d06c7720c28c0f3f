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
// The engine's writers of numbers and designed texts on the page's own thread: loaded once
// before the page starts (loadTexts), then answering at once.
declare module 'mnemra:texts' {
  import type { TextsModule } from '../engine/mnemra-texts.mjs';
  export function loadTexts(): Promise<void>;
  export function engineTexts(): TextsModule;
}
