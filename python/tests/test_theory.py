"""The least-squares memory and the Gram spectrum, as the engine works them out: what the Delta
rule converges to below its rate bound, and the bounds the spectrum gives."""
import numpy as np
import pytest

import mnemra_razu as mr
from conftest import ROOT


def final_sse(memory, patterns):
    """The SSE of the final weights, every pattern presented once more."""
    return sum((memory.probe(p)["error"] ** 2).sum() for p in range(1, patterns + 1))


@pytest.mark.parametrize("name", ["correlated.net", "digits.net"])
def test_the_delta_rule_ends_at_the_least_squares_memory(name):
    problem = mr.load(ROOT / "examples" / name)
    ls = mr.least_squares(problem)
    x, d = problem.inputs, problem.outputs
    np.testing.assert_allclose(ls["responses"], x @ ls["weights"], atol=1e-9)
    assert ls["sse"] == pytest.approx(((d - ls["responses"]) ** 2).sum(), abs=1e-9)
    bound = mr.spectrum(problem)["pattern_bound"]
    m = mr.Memory(problem).train("delta", bound / 4, max_epochs=3000, print_every=100, progress=False)
    assert final_sse(m, x.shape[0]) == pytest.approx(ls["sse"], abs=1e-6)
    np.testing.assert_allclose(x @ m.weights, ls["responses"], atol=1e-4)


def test_the_spectrum_and_its_bounds():
    problem = mr.load(ROOT / "examples" / "dependent.net")  # three patterns, rank two
    s = mr.spectrum(problem)
    x = problem.inputs
    np.testing.assert_allclose(s["eigenvalues"], np.sort(np.linalg.eigvalsh(x @ x.T))[::-1], atol=1e-9)
    assert s["rank"] == 2 and mr.least_squares(problem)["rank"] == 2
    assert s["pattern_bound"] == pytest.approx(2 / (x ** 2).sum(axis=1).max())
    assert s["epoch_bound"] == pytest.approx(2 / s["largest"])
    predicted = mr.predicted_epoch_sse(problem, 0.1, 50)
    assert len(predicted) == 50 and predicted[-1] < predicted[0]


@pytest.mark.parametrize("rate", [0.3, 0.1, 0.01])
def test_no_memory_the_delta_rule_trains_has_less_than_the_least_sse(rate):
    # Inconsistent patterns: a step a pattern circles near the least SSE, never below it.
    problem = mr.load(ROOT / "examples" / "dependent.net")
    ls = mr.least_squares(problem)
    m = mr.Memory(problem).train("delta", rate, max_epochs=2000, progress=False)
    assert final_sse(m, 3) >= ls["sse"] - 1e-12
