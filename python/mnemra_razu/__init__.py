"""Mnemra Razu's engine in Python: the distributed associative memory, its training with the Hebb
or Delta rule, and its experiments, with the program's exact bits.

    import mnemra_razu as mr
    import matplotlib.pyplot as plt
    m = mr.Memory(mr.load("examples/digits.net")); m.train(rule="delta", rate=0.05)
    plt.plot(*m.history())

Arrays come in and go out as numpy arrays of float64. Every experiment returns a dictionary of
arrays whose columns are those of batch mode's CSV, with that CSV's bytes under the attribute
``csv``. A refusal or failure is a ``MnemraError`` with the engine's ``kind`` and the program's
English sentence. Long work runs without the interpreter lock, shows a progress bar when tqdm is
installed (``progress=False`` hides it) and stops on Ctrl+C or a notebook's interrupt, leaving the
memory as it was before the call.
"""

from . import _engine
from ._engine import MnemraError

__all__ = ["MnemraError", "Problem", "Memory", "Table", "load", "from_arrays", "generate",
           "prototypes", "capacity", "compare", "least_squares", "spectrum", "predicted_epoch_sse",
           "REPORT_SECTIONS", "DEFAULT_SECTIONS"]

#: The report's sections, named as --sections names them, in the report screen's order.
REPORT_SECTIONS = tuple(_engine.report_sections())
#: The sections the report screen opens with ticked.
DEFAULT_SECTIONS = "general,responses,errors,weights"


class Table(dict):
    """Columns by name, as numpy arrays (or a list of names for a text column), in batch mode's
    order; ``csv`` holds the bytes batch mode writes for the same call, as text."""

    def __init__(self, columns, csv):
        super().__init__(columns)
        self.csv = csv


def _bar(progress, what):
    """The callable the engine tells its progress to: a tqdm bar, the caller's own callable, or none."""
    if progress is False or progress is None:
        return None
    if callable(progress):
        return progress
    try:
        from tqdm.auto import tqdm
    except ImportError:
        return None
    state = {}

    def tell(done, total):
        bar = state.get("bar")
        if bar is None:
            bar = state["bar"] = tqdm(total=total or None, desc=what, leave=False)
        bar.update(done - bar.n)
        if total and done >= total:
            bar.close()

    return tell


class Problem:
    """Patterns: ``inputs`` (patterns x input units) and ``outputs`` (patterns x output units)."""

    def __init__(self, engine_problem):
        self._p = engine_problem

    @property
    def name(self):
        """The training file's name a memory trained on it goes by (in reports and CSVs)."""
        return self._p.name

    @property
    def inputs(self):
        return self._p.inputs

    @property
    def outputs(self):
        return self._p.outputs

    @property
    def shape(self):
        """(patterns, input units, output units)."""
        i = self._p.inputs
        return (i.shape[0], i.shape[1], self._p.outputs.shape[1])

    def net_text(self):
        """The training file's text, as --generate writes it."""
        return self._p.net_text()

    def save(self, path):
        """Saves the training file through the program's one save (the bytes --generate writes)."""
        self._p.save(str(path))

    def __repr__(self):
        p, n, m = self.shape
        return f"<Problem {self.name}: {p} patterns, {n} inputs, {m} outputs>"


def load(path):
    """A training file (.net) read by the program's loader."""
    return Problem(_engine.Problem.load(str(path)))


def from_arrays(inputs, outputs, name="problem.net"):
    """A problem from arrays of one row a pattern."""
    return Problem(_engine.Problem.from_arrays(inputs, outputs, name))


def _request(kind, inputs, outputs, patterns, seed, overlap, auto, prototypes, per_prototype, noise, coding):
    return (kind, int(inputs), int(outputs or 0), int(patterns), int(seed), float(overlap), bool(auto),
            int(prototypes), int(per_prototype), float(noise), coding or "")


def generate(kind, inputs, outputs=None, patterns=0, seed=1, overlap=0.0, auto=False, prototypes=0,
             per_prototype=0, noise=0.0, coding=None, name="generated.net"):
    """A problem made from a seed as --generate makes it: kind is onehot, hadamard, random,
    overlap (with ``overlap``) or exemplars (with ``prototypes``, ``per_prototype`` and
    ``noise``); coding None (as generated), "01" or "pm1"."""
    args = _request(kind, inputs, outputs, patterns, seed, overlap, auto, prototypes, per_prototype, noise, coding)
    return Problem(_engine.Problem.generate(*args, False, name))


def prototypes(inputs, outputs=None, prototypes=1, per_prototype=1, noise=0.0, seed=1, auto=False, coding=None,
               name="prototypes.net"):
    """The prototypes of generate("exemplars", ...) with the same settings, as --prototypes-out writes them."""
    args = _request("exemplars", inputs, outputs, 0, seed, 0.0, auto, prototypes, per_prototype, noise, coding)
    return Problem(_engine.Problem.generate(*args, True, name))


def _problem(p):
    return p if isinstance(p, Problem) else load(p)


class Memory:
    """A memory of one problem: zero weights until trained. Nothing else reads or changes it."""

    def __init__(self, problem):
        self._m = _engine.Memory(_problem(problem)._p)

    def train(self, rule="hebb", rate=0.1, max_epochs=100, min_sse=None, print_every=10, keep_weights=False,
              update="pattern", progress=True):
        """Trains as the training screen's Start Training (from zero weights) or, with
        keep_weights, Continue Training. The defaults are the screen's; max_epochs=0 is no
        maximum (then min_sse is needed); update="epoch" sums every pattern's change from the
        weights at the epoch's start and applies it once (--update epoch). Returns self."""
        bar = _bar(progress, "epochs")
        self._m.train(rule, float(rate), float(max_epochs), None if min_sse is None else float(min_sse),
                      float(print_every), bool(keep_weights), update, bar)
        return self

    def history(self):
        """The SSE history: (epochs, sse), two arrays of the stored printouts."""
        return self._m.history()

    def sse_csv(self):
        """The history as --sse-csv writes it."""
        return self._m.sse_csv()

    @property
    def weights(self):
        """(inputs, outputs): [i, k] connects input unit i + 1 to output unit k + 1."""
        return self._m.weights(False)

    @property
    def last_change(self):
        """The change the last pattern's step made to each weight, laid out as ``weights``."""
        return self._m.weights(True)

    def response(self, cue):
        """The memory's response to any cue of its input units' number."""
        import numpy as np
        return self._m.response(np.asarray(cue, dtype=float))

    def probe(self, pattern):
        """Pattern (from 1) presented as the probe screen presents it: input, response, desired, error."""
        return self._m.probe(int(pattern))

    def report(self, sections=DEFAULT_SECTIONS, date=None, time=None):
        """The results report as --report writes it for the same sections, in English. The date
        and time of the analysis are given as text (default: today's, in ISO form)."""
        import datetime
        now = datetime.datetime.now()
        if isinstance(sections, (list, tuple)):
            sections = ",".join(sections)
        return self._m.report(sections, date if date is not None else now.date().isoformat(),
                              time if time is not None else now.time().strftime("%H:%M:%S"))

    def test(self, problem):
        """A test file of the same sizes recalled with the present weights, as --test-csv writes it."""
        pattern, sse, cosine, recalled, csv = self._m.test(_problem(problem)._p)
        return Table({"pattern": pattern, "sse": sse, "cosine": cosine, "recalled_as": recalled}, csv)

    def then(self, later, rule="hebb", rate=0.1, max_epochs=100, min_sse=None, print_every=10, update="pattern"):
        """Later files trained in turn from the present weights with the same settings (the
        settings of the run already made), as --then; the SSE of the final weights on every file
        after every stage, as --then-csv writes it."""
        if isinstance(later, (Problem, str)):
            later = [later]
        problems = [_problem(p)._p for p in later]
        stage, trained, tested, sse, names, csv = self._m.then(
            problems, rule, float(rate), float(max_epochs), None if min_sse is None else float(min_sse),
            float(print_every), update)
        table = Table({"stage": stage, "trained_file": [names[int(i) - 1] for i in trained],
                       "tested_file": [names[int(i) - 1] for i in tested], "sse": sse}, csv)
        return table

    def sweep(self, kind, levels=(0.0, 1.0, 0.1), trials=20, seed=1, progress=True):
        """A degradation curve of the memory as it stands, on copies, as --sweep: kind is flip,
        zero, noise, lesion, lesion-smallest or weight-noise; levels (first, last, step)."""
        first, last, step = levels
        level, mean, sd, recalled, csv = self._m.sweep(kind, float(first), float(last), float(step), int(trials),
                                                       int(seed), _bar(progress, "trials"))
        return Table({"damage": [kind] * len(level), "level": level, "mean_cosine": mean, "sd_cosine": sd,
                      "recalled": recalled}, csv)

    def least_squares_report(self):
        """The least-squares memory of the patterns trained last, beside this memory's weights, as
        --least-squares writes it (in English)."""
        return self._m.least_squares_report()

    def predicted_csv(self):
        """The SSE history beside the SSE the eigenvalues predict, as --predicted-csv writes it
        (a whole-epoch Delta run from zero weights only)."""
        return self._m.predicted_csv()

    def problem(self):
        """The patterns the memory was last trained on."""
        return Problem(self._m.problem())

    @property
    def epochs(self):
        return self._m.epochs

    @property
    def total_sse(self):
        """The SSE summed during the last epoch, as the training screen shows it."""
        return self._m.total_sse

    @property
    def rule(self):
        return self._m.rule

    @property
    def rate(self):
        return self._m.rate

    def __repr__(self):
        n, m, p = self._m.sizes
        return f"<Memory of {self._m.training_file}: {n} inputs, {m} outputs, {p} patterns, {self.epochs} epochs>"


def compare(problem, runs, max_epochs=100, min_sse=None, print_every=10, update="pattern", progress=False):
    """Runs side by side, as --compare: one run a (rule, rate), each from zero weights with the
    other settings the same; a run that overflows is kept as diverged. The long CSV's columns."""
    problem = _problem(problem)
    columns = {"run": [], "label": [], "epoch": [], "sse": []}
    kept = []
    for number, (rule, rate) in enumerate(runs, start=1):
        m = Memory(problem)
        diverged = False
        try:
            m.train(rule, rate, max_epochs, min_sse, print_every, update=update, progress=progress)
        except MnemraError as e:
            if e.kind != "overflow":
                raise
            diverged = True
        label = m._m.label(diverged)
        epochs, sse = m.history()
        kept.append((label, [v for pair in zip(epochs, sse) for v in pair]))
        columns["run"] += [number] * len(epochs)
        columns["label"] += [label] * len(epochs)
        columns["epoch"] += list(epochs)
        columns["sse"] += list(sse)
    import numpy as np
    table = {k: (np.asarray(v, dtype=float) if k in ("run", "epoch", "sse") else v) for k, v in columns.items()}
    return Table(table, _engine.compare_csv(kept))


def capacity(problem=None, inputs=0, outputs=0, max_patterns=1, trials=20, seed=1, rate=0.1, max_epochs=100,
             min_sse=None, progress=True):
    """How many patterns a fresh memory holds, as --capacity: the problem's own patterns, or
    random +-1 pools of inputs x outputs. Columns of the CSV, and for each row whether its rule
    diverged there (such a row holds NaN, and batch mode writes no CSV) and the rate bound B."""
    own = _problem(problem)._p if problem is not None else None
    (patterns, rules, mean, sd, recalled, diverged, bound, csv, n, m) = _engine.capacity(
        own, int(inputs), int(outputs), int(max_patterns), int(trials), int(seed), float(rate), int(max_epochs),
        None if min_sse is None else float(min_sse), _bar(progress, "memories"))
    return Table({"patterns": patterns, "rule": rules, "mean_cosine": mean, "sd_cosine": sd, "recalled": recalled,
                  "diverged": diverged, "bound": bound}, csv)


def least_squares(problem):
    """The least-squares memory W = D X^+ of the problem: weights (laid out as Memory.weights),
    responses (patterns x outputs), the least SSE any linear memory reaches, the rank and its
    tolerance; csv and responses_csv as --least-squares-csv and --least-squares-responses write them."""
    return _engine.least_squares(_problem(problem)._p)


def spectrum(problem):
    """The eigenvalues of the input patterns' Gram matrix, largest first, with the rank, the
    condition number and both rate bounds (a pattern at a time, B = 2 / max ||x||^2; a whole epoch,
    2 / largest); csv as --eigenvalues-csv writes it."""
    return _engine.spectrum(_problem(problem)._p)


def predicted_epoch_sse(problem, rate, epochs):
    """The SSE after each of the epochs of a whole-epoch Delta run from zero weights, worked out from
    the spectrum."""
    return _engine.predicted_epoch_sse(_problem(problem)._p, float(rate), int(epochs))
