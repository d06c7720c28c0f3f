#!/usr/bin/env python3
"""The module's speed beside batch mode's and a plain numpy implementation's, in one run.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_speed.py [EPOCHS]

Trains large.net (200 inputs, 100 outputs, 50 patterns) with the Delta rule at rate 0.002 for
EPOCHS epochs (default 500) and draws its flip curve (0:1:0.1, 20 trials a level, seed 1), three
ways: through the module, as the same batch command (build/bin/mnemra-razu, process start and
file writing included), and in numpy written the plain way (one pattern a step, as the rule
reads; the curve with numpy's own random draws, so only its time is comparable). Prints each
time, best of three, and the ratios to the module's. Every pass is given two threads
(MNEMRA_THREADS=2); numpy uses what its BLAS has.
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import time

import numpy as np

import mnemra_razu as mr

ROOT = pathlib.Path(__file__).resolve().parents[1]
LARGE = ROOT / "examples" / "large.net"
PROGRAM = os.environ.get("MNEMRA_RAZU_PROGRAM", str(ROOT / "build" / "bin" / "mnemra-razu"))
EPOCHS = int(sys.argv[1]) if len(sys.argv) > 1 else 500
RATE = 0.002


def best(work, times=3):
    spent = []
    for _ in range(times):
        start = time.perf_counter()
        work()
        spent.append(time.perf_counter() - start)
    return min(spent)


def module_epochs():
    mr.Memory(mr.load(LARGE)).train("delta", RATE, max_epochs=EPOCHS, progress=False)


def module_sweep(memory):
    memory.sweep("flip", (0, 1, 0.1), trials=20, seed=1, progress=False)


def batch(*extra):
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([PROGRAM, "--batch", str(LARGE), "--rule", "delta", "--rate", str(RATE), "--max-epochs",
                        str(EPOCHS), "--sse-csv", os.path.join(folder, "s.csv"),
                        *[a.replace("{dir}", folder) for a in extra]],
                       check=True, capture_output=True, env=dict(os.environ, MNEMRA_THREADS="2"))


def numpy_epochs(x, d):
    w = np.zeros((x.shape[1], d.shape[1]))
    for _ in range(EPOCHS):
        for p in range(x.shape[0]):
            error = d[p] - x[p] @ w
            w += RATE * np.outer(x[p], error)
    return w


def numpy_sweep(x, d, w):
    rng = np.random.default_rng(1)
    norms = np.linalg.norm(d, axis=1)
    for level in np.linspace(0, 1, 11):
        flips = int(round(level * x.shape[1]))
        for _ in range(20):
            for p in range(x.shape[0]):
                cue = x[p].copy()
                cue[rng.choice(x.shape[1], flips, replace=False)] *= -1
                r = cue @ w
                cosines = d @ r / (norms * (np.linalg.norm(r) or 1))
                int(np.argmax(cosines))


def main():
    os.environ["MNEMRA_THREADS"] = "2"
    problem = mr.load(LARGE)
    x, d = problem.inputs, problem.outputs
    trained = mr.Memory(problem).train("delta", RATE, max_epochs=EPOCHS, progress=False)
    w = numpy_epochs(x, d)
    rows = [
        ("training, module", best(module_epochs)),
        ("training, batch mode", best(lambda: batch())),
        ("training, numpy", best(lambda: numpy_epochs(x, d), times=1)),
    ]
    sweep_module = best(lambda: module_sweep(trained))
    sweep_batch = best(lambda: batch("--sweep", "flip", "--trials", "20", "--seed", "1", "--sweep-csv",
                                     "{dir}/c.csv")) - rows[1][1]
    rows += [
        ("flip curve, module", sweep_module),
        ("flip curve, batch mode (less its training)", sweep_batch),
        ("flip curve, numpy", best(lambda: numpy_sweep(x, d, w), times=1)),
    ]
    print(f"large.net, Delta {RATE}, {EPOCHS} epochs; flip 0:1:0.1, 20 trials a level")
    for name, seconds in rows:
        base = rows[0][1] if name.startswith("training") else rows[3][1]
        print(f"  {name:45s} {seconds:8.3f} s   {seconds / base:6.2f} x the module")


if __name__ == "__main__":
    main()
