// The page's elements by id: a missing one is the page's own fault and says which.
export const $ = <T extends HTMLElement = HTMLElement>(id: string): T => {
  const element = document.getElementById(id);
  if (!element) throw new Error(`the page has no element #${id}`);
  return element as T;
};
export const input = (id: string): HTMLInputElement => $<HTMLInputElement>(id);
export const button = (id: string): HTMLButtonElement => $<HTMLButtonElement>(id);
export const dark = (): boolean => window.matchMedia?.('(prefers-color-scheme: dark)').matches ?? false;
