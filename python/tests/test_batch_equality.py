"""The module's results are batch mode's bits: the same settings give the same bytes in every CSV,
report and training file, on every example and with both rules."""
import re

import numpy as np
import pytest

import mnemra_razu as mr
from conftest import EXAMPLES, ROOT

# Rates every example trains at without overflowing, and one (large.net at 0.1) that overflows.
RULES = [("hebb", 0.1), ("delta", 0.002)]


def read(path):
    return path.read_bytes().decode("utf-8")


def csv_columns(text):
    lines = text.strip("\n").split("\n")
    header = lines[0].split(",")
    rows = [re.findall(r'"(?:[^"]|"")*"|[^,]+', line) for line in lines[1:]]
    return {name: [row[c] for row in rows] for c, name in enumerate(header)}


def assert_columns_equal(table, text, numeric):
    """Every numeric column of the table holds exactly the doubles the CSV's texts read back to."""
    columns = csv_columns(text)
    for name in numeric:
        expected = np.array([float(v) for v in columns[name]])
        np.testing.assert_array_equal(np.asarray(table[name], dtype=float), expected, err_msg=name)


@pytest.mark.parametrize("rule,rate", RULES)
@pytest.mark.parametrize("example", EXAMPLES, ids=lambda p: p.name)
def test_training_report_and_history(batch, tmp_path, example, rule, rate):
    report, sse = tmp_path / "r.txt", tmp_path / "s.csv"
    done = batch("--batch", example, "--rule", rule, "--rate", rate, "--max-epochs", 60, "--print", 3,
                 "--report", report, "--sections", "all", "--sse-csv", sse)
    assert done.returncode == 0, done.stderr
    m = mr.Memory(mr.load(example)).train(rule, rate, max_epochs=60, print_every=3, progress=False)
    assert m.sse_csv() == read(sse)
    epochs, values = m.history()
    assert_columns_equal({"epoch": epochs, "sse": values}, read(sse), ["epoch", "sse"])
    # The date and time are the clock's when batch mode ran: handed in as it wrote them.
    written = read(report)
    date = re.search(r"Date Of Analysis: ([^\r]*)", written).group(1)
    time = re.search(r"Time Of Analysis: ([^\r]*)", written).group(1)
    assert m.report("all", date=date, time=time) == written


def test_default_sections_are_the_screens(batch, tmp_path):
    example = ROOT / "examples" / "xor.net"
    report = tmp_path / "r.txt"
    assert batch("--batch", example, "--report", report).returncode == 0
    written = read(report)
    date = re.search(r"Date Of Analysis: ([^\r]*)", written).group(1)
    time = re.search(r"Time Of Analysis: ([^\r]*)", written).group(1)
    assert mr.Memory(mr.load(example)).train(progress=False).report(date=date, time=time) == written


def test_an_overflow_fails_both(batch, tmp_path):
    example = ROOT / "examples" / "large.net"
    done = batch("--batch", example, "--rule", "delta", "--rate", 0.1, "--sse-csv", tmp_path / "s.csv")
    assert done.returncode == 1
    m = mr.Memory(mr.load(example))
    with pytest.raises(mr.MnemraError) as failed:
        m.train("delta", 0.1, progress=False)
    assert failed.value.kind == "overflow" and failed.value.category == "run"
    assert failed.value.sentence and failed.value.sentence in done.stderr


@pytest.mark.parametrize("kind,levels", [("flip", "0:1:0.25"), ("noise", "0:2:0.5"), ("lesion-smallest", "0:0.9:0.3"),
                                         ("weight-noise", "0:1:0.5")])
def test_sweep(batch, tmp_path, kind, levels):
    example = ROOT / "examples" / "digits.net"
    out = tmp_path / "sweep.csv"
    done = batch("--batch", example, "--rule", "delta", "--rate", 0.02, "--sweep", kind, "--levels", levels,
                 "--trials", 7, "--seed", 11, "--sweep-csv", out)
    assert done.returncode == 0, done.stderr
    m = mr.Memory(mr.load(example)).train("delta", 0.02, progress=False)
    curve = m.sweep(kind, tuple(float(v) for v in levels.split(":")), trials=7, seed=11, progress=False)
    assert curve.csv == read(out)
    assert_columns_equal(curve, read(out), ["level", "mean_cosine", "sd_cosine", "recalled"])


def test_runs_side_by_side(batch, tmp_path):
    example = ROOT / "examples" / "large.net"
    out = tmp_path / "runs.csv"
    runs = [("hebb", 0.1), ("delta", 0.002), ("delta", 0.1)]  # the last diverges
    done = batch("--batch", example, "--compare", *[a for r, q in runs for a in ("--run", f"{r}:{q}")],
                 "--max-epochs", 30, "--print", 2, "--sse-csv", out)
    assert done.returncode == 0, done.stderr
    table = mr.compare(mr.load(example), runs, max_epochs=30, print_every=2)
    assert table.csv == read(out)
    assert_columns_equal(table, read(out), ["run", "epoch", "sse"])
    assert "diverged at epoch" in table["label"][-1]


def test_test_file_and_later_files(batch, tmp_path):
    first, later, test = (ROOT / "examples" / n for n in ("orthogonal.net", "overlaps.net", "overlaps.net"))
    then_csv, test_csv = tmp_path / "then.csv", tmp_path / "test.csv"
    # The stages' CSV names the files as given: here by their names alone.
    done = batch("--batch", first.name, "--rule", "delta", "--rate", 0.3, "--max-epochs", 50, "--then", later.name,
                 "--then-csv", then_csv, "--test", test.name, "--test-csv", test_csv, cwd=ROOT / "examples")
    assert done.returncode == 0, done.stderr
    m = mr.Memory(mr.load(first)).train("delta", 0.3, max_epochs=50, progress=False)
    stages = m.then([later], "delta", 0.3, max_epochs=50)
    assert stages.csv == read(then_csv)
    assert_columns_equal(stages, read(then_csv), ["stage", "sse"])
    recalls = m.test(test)
    assert recalls.csv == read(test_csv)
    assert_columns_equal(recalls, read(test_csv), ["pattern", "sse", "cosine", "recalled_as"])


@pytest.mark.parametrize("source", ["own", "random"])
def test_capacity(batch, tmp_path, source):
    out = tmp_path / "cap.csv"
    if source == "own":
        example = ROOT / "examples" / "digits.net"
        done = batch("--capacity", "--batch", example, "--max-patterns", 7, "--rate", 0.02, "--capacity-csv", out)
        table = mr.capacity(mr.load(example), max_patterns=7, rate=0.02, progress=False)
    else:
        done = batch("--capacity", "--inputs", 24, "--outputs", 12, "--max-patterns", 10, "--trials", 5, "--seed",
                     7, "--rate", 0.02, "--capacity-csv", out)
        table = mr.capacity(inputs=24, outputs=12, max_patterns=10, trials=5, seed=7, rate=0.02, progress=False)
    assert done.returncode == 0, done.stderr
    assert table.csv == read(out)
    assert_columns_equal(table, read(out), ["patterns", "mean_cosine", "sd_cosine", "recalled"])
    assert not table["diverged"].any()


GENERATED = [
    ("onehot", dict(inputs=8, outputs=6, patterns=6), []),
    ("hadamard", dict(inputs=16, outputs=8, patterns=5, coding="01"), ["--coding", "01"]),
    ("random", dict(inputs=12, patterns=4, auto=True, seed=5), ["--auto", "--seed", 5]),
    ("overlap", dict(inputs=20, outputs=6, patterns=5, overlap=0.4, seed=3, coding="pm1"),
     ["--coding", "pm1", "--seed", 3]),
]


@pytest.mark.parametrize("kind,settings,extra", GENERATED, ids=[g[0] for g in GENERATED])
def test_generated_problems(batch, tmp_path, kind, settings, extra):
    out = tmp_path / "g.net"
    kind_arg = f"overlap:{settings['overlap']}" if kind == "overlap" else kind
    sizes = ["--inputs", settings["inputs"], "--patterns", settings["patterns"]]
    if "outputs" in settings:
        sizes += ["--outputs", settings["outputs"]]
    done = batch("--generate", kind_arg, *sizes, *extra, "--out", out)
    assert done.returncode == 0, done.stderr
    problem = mr.generate(kind, **settings)
    assert problem.net_text() == read(out)
    saved = tmp_path / "saved.net"
    problem.save(saved)
    assert saved.read_bytes() == out.read_bytes()
    # And read back through the loader, the same values.
    again = mr.load(saved)
    np.testing.assert_array_equal(again.inputs, problem.inputs)
    np.testing.assert_array_equal(again.outputs, problem.outputs)


def test_exemplars_and_their_prototypes(batch, tmp_path):
    out, protos = tmp_path / "ex.net", tmp_path / "protos.net"
    done = batch("--generate", "exemplars", "--inputs", 16, "--outputs", 4, "--prototypes", 3, "--per-prototype", 5,
                 "--noise", 0.2, "--seed", 9, "--prototypes-out", protos, "--out", out)
    assert done.returncode == 0, done.stderr
    settings = dict(inputs=16, outputs=4, prototypes=3, per_prototype=5, noise=0.2, seed=9)
    assert mr.generate("exemplars", **settings).net_text() == read(out)
    assert mr.prototypes(**settings).net_text() == read(protos)


def test_a_problem_from_arrays_trains_as_its_file(batch, tmp_path):
    example = ROOT / "examples" / "correlated.net"
    loaded = mr.load(example)
    made = mr.from_arrays(loaded.inputs, loaded.outputs, name="correlated.net")
    assert made.net_text() == loaded.net_text()
    sse = tmp_path / "s.csv"
    assert batch("--batch", example, "--rule", "delta", "--rate", 0.2, "--print", 1, "--sse-csv", sse).returncode == 0
    assert mr.Memory(made).train("delta", 0.2, print_every=1, progress=False).sse_csv() == read(sse)


@pytest.mark.parametrize("name", ["random-dependent.net", "digits.net"])
def test_least_squares_and_eigenvalues(batch, tmp_path, name):
    example = ROOT / "examples" / name
    out = {k: tmp_path / f"{k}.out" for k in ("report", "weights", "responses", "eigenvalues")}
    done = batch("--batch", example, "--rule", "delta", "--rate", 0.02, "--max-epochs", 200, "--least-squares",
                 out["report"], "--least-squares-csv", out["weights"], "--least-squares-responses",
                 out["responses"], "--eigenvalues-csv", out["eigenvalues"])
    assert done.returncode == 0, done.stderr
    m = mr.Memory(mr.load(example)).train("delta", 0.02, max_epochs=200, progress=False)
    assert m.least_squares_report() == read(out["report"])
    ls, s = mr.least_squares(example), mr.spectrum(example)
    assert ls["csv"] == read(out["weights"])
    assert ls["responses_csv"] == read(out["responses"])
    assert s["csv"] == read(out["eigenvalues"])
    np.testing.assert_array_equal(s["eigenvalues"],
                                  [float(v) for v in csv_columns(read(out["eigenvalues"]))["eigenvalue"]])


def test_whole_epochs_and_the_predicted_curve(batch, tmp_path):
    example = ROOT / "examples" / "large.net"
    sse, predicted = tmp_path / "s.csv", tmp_path / "p.csv"
    done = batch("--batch", example, "--rule", "delta", "--rate", 0.004, "--update", "epoch", "--print", 1,
                 "--max-epochs", 40, "--sse-csv", sse, "--predicted-csv", predicted)
    assert done.returncode == 0, done.stderr
    m = mr.Memory(mr.load(example)).train("delta", 0.004, max_epochs=40, print_every=1, update="epoch",
                                          progress=False)
    assert m.sse_csv() == read(sse)
    assert m.predicted_csv() == read(predicted)
    # Pattern by pattern is another run, and no whole-epoch curve is predicted for it.
    pattern = mr.Memory(mr.load(example)).train("delta", 0.004, max_epochs=40, print_every=1, progress=False)
    assert pattern.sse_csv() != m.sse_csv()
    with pytest.raises(mr.MnemraError) as refused:
        pattern.predicted_csv()
    assert refused.value.category == "theory" and refused.value.sentence
