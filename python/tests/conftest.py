"""What the module's tests share: the program whose batch mode the module must equal, run in the
tests' locale and without a display, and the example problems."""
import os
import pathlib
import subprocess

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
EXAMPLES = sorted((ROOT / "examples").glob("*.net"))


def program():
    return os.environ.get("MNEMRA_RAZU_PROGRAM", str(ROOT / "build" / "bin" / "mnemra-razu"))


@pytest.fixture(scope="session")
def batch():
    """Runs the program with the arguments; returns the finished process (its output as text)."""
    if not os.access(program(), os.X_OK):
        pytest.fail(f"the program is not built: {program()} (set MNEMRA_RAZU_PROGRAM)")
    env = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen", MNEMRA_THREADS="2")

    def run(*args, cwd=None):
        return subprocess.run([program(), *map(str, args)], capture_output=True, text=True, env=env, cwd=cwd,
                              timeout=300)

    return run
