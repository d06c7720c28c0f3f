// What follows from the one map of calls (EngineCalls in api.ts): their names, their arguments
// and answers, the client's methods, and the kinds of call the worker serves apart.

import type { EngineCalls } from './api';
import type { Progress, Signal } from './call-kinds';

export type { ClientOf, Progress, Signal } from './call-kinds';

export type Method = keyof EngineCalls;
export type Args<M extends Method> = Parameters<EngineCalls[M]>;
export type Answer<M extends Method> = ReturnType<EngineCalls[M]>;

// The calls that are signals, and those that report their progress (with what they report).
export type SignalMethod = { [M in Method]: Answer<M> extends Signal ? M : never }[Method];
type LastOf<T extends unknown[]> = T extends [...unknown[], infer L] ? L : never;
export type ProgressOf<M extends Method> = LastOf<Args<M>> extends Progress<infer P> ? P : never;
export type ReportingMethod = { [M in Method]: [ProgressOf<M>] extends [never] ? never : M }[Method];
// The other calls: a request and one answer.
export type AnsweringMethod = Exclude<Method, SignalMethod>;

// A call's arguments as a message carries them: a listener stays behind.
export type SentArgs<M extends Method> = M extends ReportingMethod
  ? Args<M> extends [...infer Before, Progress<ProgressOf<M>>]
    ? Before
    : never
  : Args<M>;

// The signals by name, for the code that must tell them from the other calls as it runs.
export const Signals: Record<SignalMethod, true> = { stop: true, cancelCurve: true, cancelCapacity: true, cancelGeneralisation: true };
