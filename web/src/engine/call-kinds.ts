// The kinds of call the one map (EngineCalls in api.ts) is written in: a listener that hears a
// call's progress, the answer of a signal, and the page's methods for a map. They depend on no
// map, so that the map and what follows from it (calls.ts) each import them without a loop.

// A listener the worker calls while the call goes on (a run's printouts, a curve's progress);
// it stays on the page, and the call's last argument names what it hears.
export type Progress<T> = (progress: T) => void;

// The answer of a call that has none: it only reaches the work between two slices (Stop, Cancel).
export interface Signal {
  readonly signal: true;
}

// The page's methods for a map of calls: a promise of the answer, nothing for a signal.
export type ClientOf<Calls> = {
  [M in keyof Calls]: Calls[M] extends (...args: infer A) => infer R
    ? (...args: A) => [R] extends [Signal] ? void : Promise<R>
    : never;
};
