// The editor's undo and redo: the problems before and after each edit, as the desktop editor's
// undo stack keeps them. An edit that changes no value's bits is no step; a new edit forgets what
// was undone; at most Limit steps are kept, the oldest going first. No DOM here: the tests run it
// in node.

import type { EditorProblem } from './engine/api';

// The desktop editor keeps as many.
export const UndoLimit = 50;

export function sameBits(a: EditorProblem, b: EditorProblem): boolean {
  if (a.inputs !== b.inputs || a.outputs !== b.outputs || a.patterns !== b.patterns || a.secondHeaderValue !== b.secondHeaderValue) return false;
  if (a.values.length !== b.values.length) return false;
  // Object.is tells -0 from 0, as the file does.
  for (let k = 0; k < a.values.length; ++k) if (!Object.is(a.values[k], b.values[k])) return false;
  return true;
}

export class EditHistory {
  private done: EditorProblem[] = [];
  private undone: EditorProblem[] = [];

  constructor(private now: EditorProblem, private readonly limit = UndoLimit) {}

  get problem(): EditorProblem {
    return this.now;
  }

  canUndo(): boolean {
    return this.done.length > 0;
  }

  canRedo(): boolean {
    return this.undone.length > 0;
  }

  // A problem to start from: no steps to undo or redo.
  reset(problem: EditorProblem): void {
    this.now = problem;
    this.done = [];
    this.undone = [];
  }

  // The problem after an edit; always: a step even when no value changed (a pattern duplicated
  // or moved, as the desktop counts them). Says whether it was a step.
  push(problem: EditorProblem, always = false): boolean {
    if (!always && sameBits(problem, this.now)) return false;
    this.done.push(this.now);
    if (this.done.length > this.limit) this.done.shift();
    this.undone = [];
    this.now = problem;
    return true;
  }

  undo(): boolean {
    const before = this.done.pop();
    if (before === undefined) return false;
    this.undone.push(this.now);
    this.now = before;
    return true;
  }

  redo(): boolean {
    const after = this.undone.pop();
    if (after === undefined) return false;
    this.done.push(this.now);
    this.now = after;
    return true;
  }
}
