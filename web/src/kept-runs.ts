// The runs kept beside the current one on the SSE chart, as the chart screen keeps them: "Keep
// This Run" with a label the student may edit, up to eight runs drawn as lines over the current
// run's bars, each removable, and all of them with the current one in one long CSV. The engine
// keeps the runs and writes the CSV; this part only shows them and passes the student's clicks on.

import type { EngineClient, KeptRunValue, KeptRunWords, NumberMarks } from './engine/api';
import { MaxKeptRuns } from './engine/api';
import type { ChartOverlay } from './chart';
import { KEPT_RUN_COLOURS } from './chart';
import { tr } from './i18n';
import { plainInteger } from './numbers';
import { requestFailureText } from './wording';

export interface KeptRunsPage {
  engine: EngineClient;
  marks: () => NumberMarks;
  running: () => boolean;
  hasHistory: () => boolean; // the current run has printouts to keep
  onAnotherFile: () => boolean; // the current network went on from another file's weights
  // Lines drawn beside the kept runs that are no run (the least possible SSE), after them.
  otherLines?: () => KeptRunValue[];

  redraw: () => void;
  save: (fileName: string, text: string) => void;
  baseName: () => string;
}

// A kept run's words in the student's language, the chart screen's own texts.
export function keptRunWords(): KeptRunWords {
  return {
    oneEpoch: tr('PlotSSEdata', '%1, 1 epoch'),
    epochs: tr('PlotSSEdata', '%1, %2 epochs'),
    divergedAt: tr('PlotSSEdata', '%1, diverged at epoch %2'),
  };
}

const byId = <T extends HTMLElement>(id: string): T => {
  const element = document.getElementById(id);
  if (!element) throw new Error(`the page has no element #${id}`);
  return element as T;
};

export class KeptRuns {
  private runs: KeptRunValue[] = [];
  private currentLabel = '';
  private message: (() => string) | null = null;

  constructor(private readonly page: KeptRunsPage) {
    byId<HTMLButtonElement>('keep-run').addEventListener('click', () => this.asked(this.keep()));
    byId<HTMLInputElement>('kept-label').addEventListener('keydown', (e) => {
      if (e.key === 'Enter') this.asked(this.keep());
    });
    byId<HTMLButtonElement>('save-runs').addEventListener('click', () => this.asked(this.save()));
    this.show();
  }

  get count(): number {
    return this.runs.length;
  }

  // What the chart draws over the current run: the kept runs with the legend's words.
  overlay(): ChartOverlay | undefined {
    const runs = [...this.runs, ...(this.page.otherLines?.() ?? [])];
    if (runs.length === 0) return undefined;
    return {
      runs,
      currentLine: tr('PlotSSEdata', 'Bars: this run (%1)', this.currentLabel),
      note: this.page.onAnotherFile()
        ? tr('WebPage', 'This run went on from the weights another file left, not from zero weights as a new network does.')
        : tr('PlotSSEdata', 'Every run that starts a new network starts from zero weights: the runs differ only by their settings.'),
    };
  }

  // After a run ends or the network is reset: the box offers the run's own label again.
  async runChanged(): Promise<void> {
    this.currentLabel = await this.ownLabel();
    byId<HTMLInputElement>('kept-label').value = this.currentLabel;
    this.show();
    this.page.redraw();
  }

  // After a problem was loaded: the engine has let go of the runs of other sizes.
  async problemChanged(): Promise<void> {
    const before = this.runs.length;
    this.runs = await this.page.engine.keptRuns();
    const dropped = before - this.runs.length;
    if (dropped > 0)
      this.say(() =>
        dropped === 1
          ? tr('PlotSSEdata', '1 kept run was dropped: the new problem has other sizes.')
          : tr('PlotSSEdata', '%1 kept runs were dropped: the new problem has other sizes.', plainInteger(dropped)),
      );
    else this.say(null);
    await this.runChanged();
  }

  // While a run goes on its history is not to be kept, nor the list changed under it.
  runControls(): void {
    const running = this.page.running();
    byId<HTMLButtonElement>('keep-run').disabled = running;
    for (const remove of byId('kept-list').querySelectorAll<HTMLButtonElement>('button')) remove.disabled = running;
    byId<HTMLButtonElement>('save-runs').disabled = running || this.runs.length === 0 || !this.page.hasHistory();
  }

  // The words of the panel again, in the language just chosen, and the run's own label in them;
  // a label the student typed stays as typed, and the runs kept keep theirs.
  retranslate(): void {
    this.show();
    this.asked(this.relabel());
  }

  // The current run's label as the engine words it, once the run has ended with a history: a
  // fresh network's would name no rule and no epochs, and a run's under way would be a snapshot
  // that its end makes stale.
  private async ownLabel(): Promise<string> {
    if (!this.page.hasHistory()) return '';
    return this.page.engine.currentRunLabel(this.page.marks(), keptRunWords());
  }

  private async relabel(): Promise<void> {
    // The run's end words its label again in the language then chosen.
    if (this.page.running()) return;
    const box = byId<HTMLInputElement>('kept-label');
    const own = box.value === this.currentLabel;
    this.currentLabel = await this.ownLabel();
    if (own) box.value = this.currentLabel;
    this.page.redraw();
  }

  private async keep(): Promise<void> {
    if (this.runs.length >= MaxKeptRuns) {
      this.say(() => tr('PlotSSEdata', 'The chart keeps %1 runs at the most; remove one first.', plainInteger(MaxKeptRuns)));
      return;
    }
    if (this.page.running() || !this.page.hasHistory()) {
      this.say(() => tr('PlotSSEdata', 'This run has no SSE history to keep yet.'));
      return;
    }
    const answer = await this.page.engine.keepRun(byId<HTMLInputElement>('kept-label').value, this.page.marks(), keptRunWords());
    this.runs = answer.runs;
    if (!answer.kept) this.say(() => tr('PlotSSEdata', 'This run has no SSE history to keep yet.'));
    else this.say(null);
    this.show();
    this.page.redraw();
  }

  private async remove(index: number): Promise<void> {
    this.runs = await this.page.engine.removeKeptRun(index);
    this.say(null);
    this.show();
    this.page.redraw();
    // The focus stays in the list, on the run that took the removed one's place, or on Keep.
    const buttons = byId('kept-list').querySelectorAll<HTMLButtonElement>('button');
    (buttons[Math.min(index, buttons.length - 1)] ?? byId<HTMLButtonElement>('keep-run')).focus();
  }

  private async save(): Promise<void> {
    const text = await this.page.engine.keptRunsCsv(this.page.marks(), keptRunWords());
    this.page.save(`${this.page.baseName()}-sse-runs.csv`, text);
  }

  // A request of the panel's that the engine could not answer is said in the panel.
  private asked(request: Promise<void>): void {
    request.catch((e: unknown) => this.say(() => requestFailureText(e)));
  }

  private say(words: (() => string) | null): void {
    this.message = words;
    const box = byId('kept-message');
    box.hidden = words === null;
    box.textContent = words ? words() : '';
  }

  private show(): void {
    const list = byId('kept-list');
    list.replaceChildren();
    this.runs.forEach((run, k) => {
      const item = document.createElement('li');
      const swatch = document.createElement('span');
      swatch.className = 'swatch';
      swatch.style.background = KEPT_RUN_COLOURS[k % KEPT_RUN_COLOURS.length];
      swatch.setAttribute('aria-hidden', 'true');
      const name = document.createElement('span');
      name.className = 'kept-name';
      name.id = `kept-name-${k}`;
      name.textContent = `${k + 1}. ${run.label}`;
      const remove = document.createElement('button');
      remove.type = 'button';
      remove.textContent = tr('PlotSSEdata', 'Remove A Run');
      remove.setAttribute('aria-describedby', name.id);
      remove.addEventListener('click', () => this.asked(this.remove(k)));
      item.append(swatch, name, remove);
      list.append(item);
    });
    this.runControls();
    if (this.message) byId('kept-message').textContent = this.message();
  }
}
