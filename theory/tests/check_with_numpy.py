#!/usr/bin/python3
"""Batch mode's theory outputs on every example against numpy's own computation.

    check_with_numpy.py PROGRAM EXAMPLES_DIR

For each training file: the least-squares weights against D pinv(X) (numpy's SVD, the same rank
tolerance), its responses and least SSE, every eigenvalue of X^T X against numpy's eigvalsh, both
rate bounds, and the SSE history of a whole-epoch Delta run (measured by the program) and the
predicted curve beside it against the same run made here with matrix products. Tolerances are
1e-12 relative to the scale each quantity lives on (said at each check), since a difference of
rounding is relative to the sizes summed, not to a result that may itself be near zero.
"""
import csv
import glob
import os
import re
import subprocess
import sys
import tempfile

import numpy as np

failures = []


def fail(name, what):
    failures.append(f"{name}: {what}")


def load(path):
    numbers = [float(t) for t in re.split(r"[,\s]+", open(path).read().strip()) if t]
    m, _, n, p = (int(v) for v in numbers[:4])
    values = numbers[4:]
    x = np.array(values[: n * p]).reshape(p, n).T  # inputs as columns, N x P
    d = np.array(values[n * p : n * p + m * p]).reshape(p, m).T  # desired outputs, M x P
    return x, d


def read_csv(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


def run(program, args):
    done = subprocess.run([program] + args + ["--lang", "en"], capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(args)}: status {done.returncode}: {done.stderr}")


def number_after(text, label):
    found = re.search(re.escape(label) + r"\s*([-+]?(?:\d+(?:\.\d*)?(?:[eE][-+]?\d+)?|inf))", text)
    if not found:
        raise RuntimeError(f"no '{label}' in the report:\n{text}")
    return float(found.group(1))


def whole_epoch_run(x, d, rate, epochs):
    w = np.zeros((d.shape[0], x.shape[0]))
    sse = []
    for _ in range(epochs):
        w = w + rate * (d - w @ x) @ x.T
        sse.append(float(((d - w @ x) ** 2).sum()))
    return sse


def pattern_epoch_factor(x, rate, rank):
    n, p = x.shape
    if rank == 0:
        return 0.0
    m = np.eye(n)
    for q in range(p):
        m = m @ (np.eye(n) - rate * np.outer(x[:, q], x[:, q]))
    u = np.linalg.svd(x)[0][:, :rank]
    return float(np.abs(np.linalg.eigvals(u.T @ m @ u)).max() ** 2)


def check_factors(name, report, x, rate, counted):
    found = re.search(r"At rate (\S+) an epoch multiplies the SSE, in the long run, by at most (\S+) for "
                      r"whole-epoch updates .*? and by (\S+) pattern by pattern", report)
    if not found:
        fail(name, "no epoch factors in the report")
        return
    if float(found.group(1)) != rate:
        fail(name, f"factors at rate {found.group(1)} against {rate!r}")
    whole = float(max((1 - rate * counted) ** 2)) if len(counted) else 0.0
    if abs(float(found.group(2)) - whole) > 1e-12 * max(whole, 1.0):
        fail(name, f"whole-epoch factor {found.group(2)} against {whole!r}")
    pattern = pattern_epoch_factor(x, rate, len(counted))
    if abs(float(found.group(3)) - pattern) > 1e-9 * max(pattern, 1.0):
        fail(name, f"pattern-by-pattern factor {found.group(3)} against {pattern!r}")


def check_lesson_factors(program, examples, out):
    """Lesson 3's factors on large.net, pattern by pattern: 0.7532 at rate 0.002, 0.708 at
    0.009, 1.52 at 0.011 (numpy's), each checked to the digits quoted and to 1e-9."""
    path = os.path.join(examples, "large.net")
    x, _ = load(path)
    n, p = x.shape
    tolerance = max(2.0**-26, max(n, p) * 2.0**-52)
    rank = np.linalg.matrix_rank(x, tol=tolerance * np.linalg.svd(x, compute_uv=False).max())
    for rate, quoted, digits in ((0.002, 0.7532, 4), (0.009, 0.708, 3), (0.011, 1.52, 2)):
        report_file = os.path.join(out, f"large.{rate}.txt")
        run(program, ["--batch", path, "--rule", "delta", "--rate", repr(rate), "--max-epochs", "1",
                      "--least-squares", report_file])
        report = open(report_file).read()
        found = re.search(r"and by (\S+) pattern by pattern", report)
        expected = pattern_epoch_factor(x, rate, rank)
        if not found:
            fail("large.net", f"no pattern-by-pattern factor at rate {rate}")
            continue
        got = float(found.group(1))
        if abs(got - expected) > 1e-9 * expected or round(got, digits) != quoted:
            fail("large.net", f"pattern-by-pattern factor at {rate}: {got!r} against numpy's {expected!r} "
                              f"(lesson: {quoted})")


def check(program, path, out):
    name = os.path.basename(path)
    x, d = load(path)
    n, p = x.shape
    tolerance = max(2.0**-26, max(n, p) * 2.0**-52)
    gram = x.T @ x
    eigenvalues = np.sort(np.linalg.eigvalsh(gram))[::-1]
    largest = eigenvalues[0]
    epoch_bound = 2.0 / largest
    pattern_bound = 2.0 / max((x * x).sum(axis=0))
    zero_sse = float((d * d).sum())

    # The least-squares memory and its report.
    w_np = d @ np.linalg.pinv(x, rcond=tolerance)
    files = {k: os.path.join(out, f"{name}.{k}") for k in ("txt", "w", "y", "e", "p", "p2", "s", "ls")}
    rate = 0.5 * epoch_bound
    run(program, ["--batch", path, "--rule", "delta", "--rate", repr(rate), "--update", "epoch",
                  "--max-epochs", "60", "--print", "1", "--least-squares", files["txt"],
                  "--least-squares-csv", files["w"], "--least-squares-responses", files["y"],
                  "--eigenvalues-csv", files["e"], "--predicted-csv", files["p"]])
    w = np.zeros_like(w_np)
    for row in read_csv(files["w"]):
        w[int(row["output"]) - 1, int(row["input"]) - 1] = float(row["weight"])
    # Weights: relative to the largest least-squares weight (a small weight beside a large one is
    # summed from terms of the large one's size).
    scale = max(np.abs(w_np).max(), 1e-300)
    if np.abs(w - w_np).max() > 1e-12 * scale:
        fail(name, f"weights differ by {np.abs(w - w_np).max():.3g} (largest weight {scale:.3g})")
    responses = w_np @ x
    for row in read_csv(files["y"]):
        k, q = int(row["output"]) - 1, int(row["pattern"]) - 1
        if abs(float(row["response"]) - responses[k, q]) > 1e-12 * max(np.abs(d).max(), 1e-300):
            fail(name, f"response of pattern {q + 1}, output {k + 1}: {row['response']} against {responses[k, q]!r}")
        if float(row["desired"]) != d[k, q]:
            fail(name, f"desired output of pattern {q + 1} read as {row['desired']}")
    report = open(files["txt"]).read()
    least_sse = float(((d - responses) ** 2).sum())
    # The least SSE: relative to the SSE of zero weights, the sum it is the rest of.
    got = number_after(report, "Least SSE:")
    if abs(got - least_sse) > 1e-12 * zero_sse:
        fail(name, f"least SSE {got!r} against {least_sse!r}")
    rank = np.linalg.matrix_rank(x, tol=tolerance * np.linalg.svd(x, compute_uv=False).max()) if n and p else 0
    if int(number_after(report, "Rank of the inputs:")) != rank:
        fail(name, f"rank against numpy's {rank}")

    # A sweep on the least-squares weights: at level 0 nothing is damaged, so its mean cosine is
    # that of the least-squares responses to the patterns themselves (0 for a zero vector).
    run(program, ["--batch", path, "--sweep", "flip", "--levels", "0:0:1", "--trials", "1",
                  "--sweep-csv", files["s"], "--least-squares-sweep-csv", files["ls"]])
    cosines = []
    for q in range(p):
        a, b = responses[:, q], d[:, q]
        norms = np.linalg.norm(a) * np.linalg.norm(b)
        cosines.append(float(a @ b / norms) if norms > 0 else 0.0)
    got = float(read_csv(files["ls"])[0]["mean_cosine"])
    if p and abs(got - np.mean(cosines)) > 1e-12:
        fail(name, f"mean cosine of the least-squares weights {got!r} against {np.mean(cosines)!r}")

    # The eigenvalues: relative to the largest (the rounding of every one is of its size).
    got = [float(row["eigenvalue"]) for row in read_csv(files["e"])]
    if len(got) != p or np.abs(np.array(got) - eigenvalues).max() > 1e-12 * largest:
        fail(name, f"eigenvalues {got} against {list(eigenvalues)}")
    if abs(number_after(report, "largest") - largest) > 1e-12 * largest:
        fail(name, f"largest eigenvalue {number_after(report, 'largest')!r} against {largest!r}")
    if rank > 0:
        # The smallest non-zero eigenvalue is known to 1e-12 of the largest, so the condition
        # number, largest / smallest, to 1e-12 of its own square.
        condition = largest / eigenvalues[rank - 1]
        got = number_after(report, "condition number")
        if abs(got - condition) > 1e-12 * condition * condition:
            fail(name, f"condition number {got!r} against {condition!r}")
    bounds = re.search(r"Rate bounds of the Delta rule: (\S+) pattern by pattern .*?\), (\S+) for whole-epoch", report)
    if not bounds:
        fail(name, "no rate bounds in the report")
    else:
        if abs(float(bounds.group(1)) - pattern_bound) > 1e-12 * pattern_bound:
            fail(name, f"pattern bound {bounds.group(1)} against {pattern_bound!r}")
        if abs(float(bounds.group(2)) - epoch_bound) > 1e-12 * epoch_bound:
            fail(name, f"epoch bound {bounds.group(2)} against {epoch_bound!r}")

    # The epochs' factors at the run's rate: the whole epoch's max (1 - rate lambda)^2 over the
    # eigenvalues that count, and the pattern-by-pattern epoch map's squared spectral radius on the
    # span of the inputs, from numpy's general eigenvalues of that map.
    check_factors(name, report, x, rate, eigenvalues[:rank])

    # The predicted curve and the measured run, below the epoch's bound and above it, where the
    # SSE grows every epoch: relative to the larger of the value and the SSE of zero weights.
    for csv_file, fraction, epochs in ((files["p"], 0.5, 60), (files["p2"], 1.1, 40)):
        if fraction != 0.5:
            run(program, ["--batch", path, "--rule", "delta", "--rate", repr(fraction * epoch_bound),
                          "--update", "epoch", "--max-epochs", str(epochs), "--print", "1",
                          "--predicted-csv", csv_file])
        expected = [zero_sse] + whole_epoch_run(x, d, fraction * epoch_bound, epochs)
        rows = read_csv(csv_file)
        if len(rows) != epochs + 1:
            fail(name, f"{len(rows)} rows of the predicted curve at {fraction} of the bound")
        for row in rows:
            t = int(row["epoch"])
            for column in ("sse", "predicted_sse"):
                value = float(row[column])
                if abs(value - expected[t]) > 1e-10 * max(expected[t], zero_sse):
                    fail(name, f"{column} at epoch {t} ({fraction} of the bound): {value!r} against {expected[t]!r}")
                    break


def check_runs_of_every_kind(program, path, out):
    """--update epoch reaches runs side by side and files learnt in turn: their SSE is the
    whole-epoch run's."""
    name = os.path.basename(path)
    x, d = load(path)
    zero_sse = float((d * d).sum())
    rate = 0.5 * 2.0 / np.linalg.eigvalsh(x.T @ x).max()
    expected = whole_epoch_run(x, d, rate, 20)
    compared = os.path.join(out, f"{name}.compare.csv")
    run(program, ["--batch", path, "--compare", "--run", f"delta:{rate!r}", "--max-epochs", "10",
                  "--print", "1", "--update", "epoch", "--sse-csv", compared])
    for row in read_csv(compared):
        t = int(row["epoch"])
        if t > 0 and abs(float(row["sse"]) - expected[t - 1]) > 1e-10 * max(expected[t - 1], zero_sse):
            fail(name, f"--compare --update epoch at epoch {t}: {row['sse']} against {expected[t - 1]!r}")
    staged = os.path.join(out, f"{name}.stages.csv")
    run(program, ["--batch", path, "--rule", "delta", "--rate", repr(rate), "--max-epochs", "10",
                  "--update", "epoch", "--then", path, "--then-csv", staged])
    last = [row for row in read_csv(staged) if row["stage"] == "2"]
    if not last or abs(float(last[0]["sse"]) - expected[19]) > 1e-10 * max(expected[19], zero_sse):
        fail(name, f"--then --update epoch: {last} against {expected[19]!r} after 20 epochs")


def main():
    program, examples = sys.argv[1], sys.argv[2]
    paths = sorted(glob.glob(os.path.join(examples, "*.net")))
    if not paths:
        print(f"no examples in {examples}", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory() as out:
        for path in paths:
            try:
                check(program, path, out)
                check_runs_of_every_kind(program, path, out)
                if os.path.basename(path) == "large.net":
                    check_lesson_factors(program, examples, out)
            except RuntimeError as error:
                fail(os.path.basename(path), str(error))
    for line in failures:
        print(line, file=sys.stderr)
    print(f"{len(paths)} examples checked against numpy, {len(failures)} differences.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
