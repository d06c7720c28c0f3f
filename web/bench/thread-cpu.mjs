// CPU time of threads of a browser's processes, read from Linux's /proc: on a machine shared with
// other work a thread's CPU time still says how much work it did, where its wall time says how
// long the rest of the machine kept it waiting. Linux only; null where /proc does not say.
import { readFileSync, readdirSync } from 'node:fs';

const ticksPerSecond = 100; // USER_HZ, the unit of utime and stime on every Linux of today

function statFields(path) {
  try {
    const text = readFileSync(path, 'utf8');
    // The name in parentheses may hold blanks: the fields after it are counted from its end.
    return text.slice(text.lastIndexOf(')') + 2).split(' ');
  } catch {
    return null;
  }
}

// The process and every process below it.
function descendants(pid) {
  const children = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const fields = statFields(`/proc/${entry}/stat`);
    if (!fields) continue;
    const parent = Number(fields[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(entry));
  }
  const all = [pid];
  for (let n = 0; n < all.length; ++n) all.push(...(children.get(all[n]) ?? []));
  return all;
}

const milliseconds = (fields) => (1000 * (Number(fields[11]) + Number(fields[12]))) / ticksPerSecond; // utime, stime

// Milliseconds of CPU time of one thread (tid) of the process pid, null when /proc does not say;
// a process's first thread has the process's own number.
export function taskCpuMilliseconds(pid, tid = pid) {
  const fields = statFields(`/proc/${pid}/task/${tid}/stat`);
  return fields ? milliseconds(fields) : null;
}

// Milliseconds of CPU time of every thread of the process pid and its descendants, those that
// ended included (their children's time is added to the parent's fields once they were waited for).
export function treeCpuMilliseconds(pid) {
  let total = 0;
  for (const process of descendants(pid)) {
    const fields = statFields(`/proc/${process}/stat`);
    if (fields) total += milliseconds(fields);
  }
  return total;
}

// Milliseconds of CPU time (user and system) of every thread named `name` (as /proc's comm holds
// it, at most 15 characters) in the process pid and its descendants, summed; null when there is none.
export function threadCpuMilliseconds(pid, name) {
  let total = 0;
  let found = false;
  for (const process of descendants(pid)) {
    let tasks;
    try {
      tasks = readdirSync(`/proc/${process}/task`);
    } catch {
      continue;
    }
    for (const task of tasks) {
      let comm;
      try {
        comm = readFileSync(`/proc/${process}/task/${task}/comm`, 'utf8').trim();
      } catch {
        continue;
      }
      if (comm !== name) continue;
      const fields = statFields(`/proc/${process}/task/${task}/stat`);
      if (!fields) continue;
      total += milliseconds(fields);
      found = true;
    }
  }
  return found ? total : null;
}

// The process whose command line holds the argument marker (a switch of one's own given to the
// browser at its launch, which it ignores), or null.
export function processWithArgument(marker) {
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (readFileSync(`/proc/${entry}/cmdline`, 'utf8').split('\0').includes(marker)) return Number(entry);
    } catch {
      // gone meanwhile
    }
  }
  return null;
}
