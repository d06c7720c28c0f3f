// The chart's note on a history that stopped at its capacity: the engine is asked with the chart
// screen's sentence, its answer is shown or the line hidden, and an answer that comes after the
// problem or the network changed never brings back the note of the history before.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadTs } from './load-ts.mjs';

const { HistoryNote } = await loadTs('history-note.ts');

// An engine whose answers the test releases one by one, in any order.
function slowEngine() {
  const asked = [];
  return {
    asked,
    historyLimitNote(sentence) {
      return new Promise((resolve, reject) => asked.push({ sentence, resolve, reject }));
    },
  };
}

const element = () => ({ textContent: '', hidden: true });
const settle = () => new Promise((resolve) => setImmediate(resolve));
const sentence = 'The history holds the first %1 printouts; epochs after %2 are not charted.';
const note = 'The history holds the first 2000 printouts; epochs after 1999 are not charted.';

test('the note is the engine\'s answer to the chart screen\'s sentence; an empty answer hides the line', async () => {
  const engine = slowEngine();
  const line = element();
  const history = new HistoryNote(engine, line);
  const shown = history.refresh();
  assert.equal(engine.asked[0].sentence, sentence);
  engine.asked[0].resolve(note);
  await shown;
  assert.deepEqual(line, { textContent: note, hidden: false });
  const again = history.refresh();
  engine.asked[1].resolve('');
  await again;
  assert.deepEqual(line, { textContent: '', hidden: true });
});

test('a late answer is not shown over a later one, nor after the history was cleared', async () => {
  const engine = slowEngine();
  const line = element();
  const history = new HistoryNote(engine, line);
  const first = history.refresh();
  const second = history.refresh();
  engine.asked[1].resolve('');
  engine.asked[0].resolve(note);
  await Promise.all([first, second]);
  assert.deepEqual(line, { textContent: '', hidden: true }, 'the answer to the older question came last');

  const beforeReset = history.refresh();
  history.clear();
  engine.asked[2].resolve(note);
  await beforeReset;
  assert.deepEqual(line, { textContent: '', hidden: true }, 'a note of the history before the reset');

  // A failed question leaves the line as it was.
  const shown = history.refresh();
  engine.asked[3].resolve(note);
  await shown;
  const failed = history.refresh();
  engine.asked[4].reject(new Error('the worker stopped'));
  await failed;
  await settle();
  assert.deepEqual(line, { textContent: note, hidden: false });
});
