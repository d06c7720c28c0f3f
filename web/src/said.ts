// What a screen reader hears of the page's readouts. A readout that follows the pointer, or a run
// as it goes, is shown and is no live region: a screen reader reads every change of a live
// region, and would read each pointer move and each slice of a run. What the student asked for --
// a key that moved a cursor, a cue value clicked -- is said once, in a visually hidden polite
// region beside the readout; the end of a run is said by the run's own region.

// Puts a text in an element unless it already holds it: a live region written again with the
// same words may be read again.
export function showText(element: HTMLElement, text: string): void {
  if (element.textContent !== text) element.textContent = text;
}

export class Readout {
  constructor(
    readonly shown: HTMLElement,
    private readonly said: HTMLElement,
  ) {}

  // The pointer, a run or a redraw: shown, not said.
  show(text: string): void {
    showText(this.shown, text);
  }

  // A deliberate move: said once, in the readout's words unless others are given (several
  // readouts said as one sentence).
  say(text = this.shown.textContent ?? ''): void {
    this.said.textContent = text;
  }

  // What was said is gone: the language changed, or the readout names nothing any more.
  hush(): void {
    showText(this.said, '');
  }
}
