// The chart's note that the SSE history stopped at its capacity while the run went on, in the
// chart screen's words. The engine decides whether it did and fills in the numbers; the page only
// asks, in the student's language, and shows the answer.

import type { EngineClient } from './engine/api';
import { tr } from './i18n';

// While a run goes on the history may fill up between two printouts the page hears of: it asks
// again this often (the worker answers between two slices of the run).
const ASK_WHILE_RUNNING_MS = 1000;

export class HistoryNote {
  private asked = 0; // the latest question: an older answer that comes late is not shown
  private timer = 0;

  constructor(
    private readonly engine: EngineClient,
    private readonly element: HTMLElement,
  ) {}

  // Asks the engine for the note as the history now stands, and shows it (or hides the line).
  async refresh(): Promise<void> {
    const question = ++this.asked;
    let note: string;
    try {
      note = await this.engine.historyLimitNote(
        tr('PlotSSEdata', 'The history holds the first %1 printouts; epochs after %2 are not charted.'),
      );
    } catch {
      // The run's own messages say what went wrong with the engine; the note stays as it was.
      return;
    }
    if (question !== this.asked) return;
    if (this.element.textContent !== note) this.element.textContent = note;
    this.element.hidden = note === '';
  }

  // A new problem or a new network: no history, so no note (and no late answer shows one).
  clear(): void {
    ++this.asked;
    this.element.textContent = '';
    this.element.hidden = true;
  }

  // A run started (true) or ended (false): the note is asked for now and then while it goes on,
  // and once more at its end.
  running(on: boolean): void {
    window.clearInterval(this.timer);
    this.timer = 0;
    if (on) this.timer = window.setInterval(() => void this.refresh(), ASK_WHILE_RUNNING_MS);
    void this.refresh();
  }
}
