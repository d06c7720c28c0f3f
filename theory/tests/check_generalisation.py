#!/usr/bin/python3
"""The generalisation curve checked by an independent computation: numpy draws its own
prototypes and exemplars (the same kind: +-1 prototypes, each exemplar value negated with the
noise's chance), trains its own Hebb memory, its own pattern-by-pattern Delta memory and takes the
least-squares memory from numpy's pseudo-inverse, over its own trials. Its mean cosines must lie
within the program's spread (the standard deviation over trials the CSV gives) of the program's.

    check_generalisation.py PROGRAM FOLDER
runs PROGRAM --generalisation with the settings below into FOLDER and compares."""
import csv
import subprocess
import sys

import numpy as np

SETTINGS = dict(inputs=40, outputs=10, prototypes=4, noise=0.3, fresh=10, rate=0.01, epochs=100,
                trials=20, seed=5)
COUNTS = [2, 5, 10, 16, 32]
NUMPY_TRIALS = 400


def program_curve(program, folder):
    out = f"{folder}/generalisation.csv"
    s = SETTINGS
    command = [program, "--generalisation", "--inputs", str(s["inputs"]), "--outputs", str(s["outputs"]),
               "--prototypes", str(s["prototypes"]), "--noise", str(s["noise"]), "--fresh", str(s["fresh"]),
               "--rate", str(s["rate"]), "--epochs", str(s["epochs"]), "--trials", str(s["trials"]),
               "--seed", str(s["seed"]), "--per-prototype", ",".join(map(str, COUNTS)),
               "--generalisation-csv", out]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    with open(out, newline="") as f:
        return list(csv.DictReader(f))


def cosines(responses, desired):
    """Mean over the last-but-one axis of the cosine of each row pair, per trial."""
    dots = np.sum(responses * desired, axis=-1)
    norms = np.linalg.norm(responses, axis=-1) * np.linalg.norm(desired, axis=-1)
    return np.mean(np.where(norms > 0, dots / np.where(norms > 0, norms, 1), 0.0), axis=-1)


def numpy_curve():
    s = SETTINGS
    n, m, k, f, t = s["inputs"], s["outputs"], s["prototypes"], s["fresh"], NUMPY_TRIALS
    rng = np.random.default_rng(20261214)
    curve = {}
    for e in COUNTS:
        prototypes = rng.choice([-1.0, 1.0], size=(t, k, n))
        desired = rng.choice([-1.0, 1.0], size=(t, k, m))

        def exemplars(count):
            x = np.repeat(prototypes, count, axis=1)
            return np.where(rng.random(x.shape) < s["noise"], -x, x)

        x = exemplars(e)                                       # t x kE x n
        d = np.repeat(desired, e, axis=1)                      # t x kE x m
        xf, df = exemplars(f), np.repeat(desired, f, axis=1)
        memories = {
            "hebb": np.einsum("tpm,tpn->tmn", d, x),
            "least-squares": np.einsum("tpm,tnp->tmn", d, np.linalg.pinv(x)),
        }
        w = np.zeros((t, m, n))
        for _ in range(s["epochs"]):
            for p in range(k * e):
                error = d[:, p, :] - np.einsum("tmn,tn->tm", w, x[:, p, :])
                w += s["rate"] * np.einsum("tm,tn->tmn", error, x[:, p, :])
        memories["delta"] = w
        for rule, w in memories.items():
            proto = cosines(np.einsum("tmn,tkn->tkm", w, prototypes), desired)
            fresh = cosines(np.einsum("tmn,tkn->tkm", w, xf), df)
            curve[(e, rule)] = (proto.mean(), fresh.mean())
    return curve


def main():
    program, folder = sys.argv[1], sys.argv[2]
    rows = program_curve(program, folder)
    expected = numpy_curve()
    failures = 0
    for row in rows:
        key = (int(row["per_prototype"]), row["rule"])
        ours = expected[key]
        for what, mean, sd, other in (("prototype", row["prototype_mean"], row["prototype_sd"], ours[0]),
                                      ("fresh", row["fresh_mean"], row["fresh_sd"], ours[1])):
            mean, sd = float(mean), float(sd)
            good = abs(mean - other) <= sd
            failures += not good
            print(f"{'ok ' if good else 'BAD'} E={key[0]:3d} {key[1]:14s} {what:9s} program {mean:.4f} "
                  f"(sd {sd:.4f}) numpy {other:.4f}")
    if len(rows) != len(expected):
        print(f"BAD the program wrote {len(rows)} rows, numpy made {len(expected)}")
        failures += 1
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
