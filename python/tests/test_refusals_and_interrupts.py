"""Refusals and failures are exceptions with the engine's kind and the program's sentence, the one
batch mode says for the same request; an interrupted call leaves the memory as it was."""
import os
import signal
import threading

import numpy as np
import pytest

import mnemra_razu as mr
from conftest import ROOT

DIGITS = ROOT / "examples" / "digits.net"


def trained():
    return mr.Memory(mr.load(DIGITS)).train("delta", 0.02, max_epochs=20, progress=False)


# (what the module is asked, given the test's folder, the batch command asking the same, the category and kind expected)
REFUSALS = [
    (lambda tmp: mr.Memory(mr.load(DIGITS)).train("delta", -1, progress=False),
     ["--batch", DIGITS, "--rule", "delta", "--rate", -1], "settings", "rate"),
    (lambda tmp: trained().sweep("flip", (0, 2, 0.5), progress=False),
     ["--batch", DIGITS, "--sweep", "flip", "--levels", "0:2:0.5", "--sweep-csv", "{tmp}/s.csv"], "sweep", None),
    (lambda tmp: trained().sweep("zero", (0.5, 0.1, 0.1), progress=False),
     ["--batch", DIGITS, "--sweep", "zero", "--levels", "0.5:0.1:0.1", "--sweep-csv", "{tmp}/s.csv"], "sweep", None),
    (lambda tmp: mr.capacity(mr.load(DIGITS), max_patterns=9, progress=False),
     ["--capacity", "--batch", DIGITS, "--max-patterns", 9, "--capacity-csv", "{tmp}/c.csv"], "capacity", None),
    (lambda tmp: mr.generate("hadamard", inputs=12, outputs=4, patterns=3),
     ["--generate", "hadamard", "--inputs", 12, "--outputs", 4, "--patterns", 3, "--out", "{tmp}/g.net"],
     "generate", None),
    (lambda tmp: mr.generate("onehot", inputs=3, outputs=3, patterns=4),
     ["--generate", "onehot", "--inputs", 3, "--outputs", 3, "--patterns", 4, "--out", "{tmp}/g.net"],
     "generate", None),
    (lambda tmp: mr.load(tmp / "missing.net"), ["--batch", "{tmp}/missing.net"], "load", "cannot-open"),
]


@pytest.mark.parametrize("ask,command,category,kind", REFUSALS)
def test_refusal_is_batch_modes_sentence(batch, tmp_path, ask, command, category, kind):
    command = [str(a).replace("{tmp}", str(tmp_path)) for a in command]
    said = batch(*command)
    assert said.returncode != 0
    with pytest.raises(mr.MnemraError) as refused:
        ask(tmp_path)
    error = refused.value
    assert error.kind
    if category:
        assert error.category == category
    if kind:
        assert error.kind == kind
    assert str(error) == error.sentence
    # Batch mode's sentence in the same words; the loader's names the file by the path as given.
    assert error.sentence in said.stderr.replace("\n", " "), (error.sentence, said.stderr)


def test_settings_the_command_line_cannot_give_are_refused_as_the_screen_refuses_them():
    m = mr.Memory(mr.load(DIGITS))
    for settings, kind in [(dict(max_epochs=0.2), "max-epochs"), (dict(max_epochs=0), "stop-rules")]:
        with pytest.raises(mr.MnemraError) as refused:
            m.train("hebb", 0.1, progress=False, **settings)
        assert (refused.value.category, refused.value.kind) == ("settings", kind)
    assert m.epochs == 0


def test_other_sizes_are_refused_in_batch_modes_words(batch, tmp_path):
    m = trained()
    xor = ROOT / "examples" / "xor.net"
    said = batch("--batch", DIGITS, "--test", xor, "--test-csv", tmp_path / "t.csv")
    assert said.returncode == 1
    for ask in (lambda: m.test(xor), lambda: m.then([xor])):
        with pytest.raises(mr.MnemraError) as refused:
            ask()
        assert refused.value.kind == "other-sizes"
        assert refused.value.sentence in said.stderr
    with pytest.raises(ValueError):
        m.response(np.zeros(3))


def interrupt_soon(after):
    timer = threading.Timer(after, lambda: os.kill(os.getpid(), signal.SIGINT))
    timer.start()
    return timer


def snapshot(m):
    return (m.weights.copy(), m.last_change.copy(), m.epochs, m.total_sse, m.sse_csv())


def assert_same(before, after):
    for a, b in zip(before, after):
        if isinstance(a, np.ndarray):
            np.testing.assert_array_equal(a, b)
        else:
            assert a == b


def test_ctrl_c_stops_training_and_leaves_the_memory_as_it_was():
    # A run whose only stop is an error it never reaches would go on until interrupted.
    m = mr.Memory(mr.load(ROOT / "examples" / "large.net")).train("delta", 0.002, max_epochs=5, progress=False)
    before = snapshot(m)
    interrupt_soon(0.5)
    with pytest.raises(KeyboardInterrupt):
        m.train("delta", 0.002, max_epochs=0, min_sse=1e-300, keep_weights=True, progress=False)
    assert_same(before, snapshot(m))
    # And it trains on as before the interruption.
    m.train("delta", 0.002, max_epochs=5, keep_weights=True, progress=False)
    assert m.epochs == 10


def test_an_interrupted_sweep_and_capacity_run_change_nothing():
    m = mr.Memory(mr.load(ROOT / "examples" / "large.net")).train("delta", 0.002, max_epochs=5, progress=False)
    before = snapshot(m)
    interrupt_soon(0.3)
    with pytest.raises(KeyboardInterrupt):
        m.sweep("weight-noise", (0, 1, 0.0001), trials=1000, progress=False)
    assert_same(before, snapshot(m))
    interrupt_soon(0.3)
    with pytest.raises(KeyboardInterrupt):
        mr.capacity(inputs=200, outputs=200, max_patterns=400, trials=50, rate=0.001, progress=False)


def test_a_progress_callable_hears_the_run_and_may_stop_it():
    m = mr.Memory(mr.load(DIGITS))
    heard = []
    m.train("delta", 0.02, max_epochs=50, progress=lambda done, total: heard.append((done, total)))
    assert heard[-1] == (50, 50)
    before = snapshot(m)

    def stop(done, total):
        raise KeyboardInterrupt

    with pytest.raises(KeyboardInterrupt):
        m.train("delta", 0.02, max_epochs=50, progress=stop)
    assert_same(before, snapshot(m))


def test_training_runs_without_the_interpreter_lock():
    m = mr.Memory(mr.load(ROOT / "examples" / "large.net"))
    counted = []
    stop = threading.Event()

    def count():
        while not stop.is_set():
            counted.append(1)

    thread = threading.Thread(target=count)
    thread.start()
    try:
        m.train("delta", 0.002, max_epochs=300, progress=False)
    finally:
        stop.set()
        thread.join()
    assert len(counted) > 1000


def test_a_progress_bar_when_tqdm_is_there(monkeypatch):
    # A stand-in for tqdm.auto, so that the bar's use is checked whether python3-tqdm is installed or not.
    import sys
    import types

    bars = []

    class Bar:
        def __init__(self, total=None, desc="", leave=True):
            self.total, self.n, self.closed = total, 0, False
            bars.append(self)

        def update(self, step):
            self.n += step

        def close(self):
            self.closed = True

    auto = types.ModuleType("tqdm.auto")
    auto.tqdm = Bar
    monkeypatch.setitem(sys.modules, "tqdm", types.ModuleType("tqdm"))
    monkeypatch.setitem(sys.modules, "tqdm.auto", auto)
    mr.Memory(mr.load(DIGITS)).train("delta", 0.02, max_epochs=40)
    assert len(bars) == 1 and (bars[0].total, bars[0].n, bars[0].closed) == (40, 40, True)
    bars.clear()
    mr.Memory(mr.load(DIGITS)).train("delta", 0.02, max_epochs=40, progress=False)
    assert not bars
