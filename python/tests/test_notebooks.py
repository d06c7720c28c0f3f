"""Every notebook of docs/notebooks runs from top to bottom on the built module; a notebook's
assertions fail when a figure it states is no longer what the engine gives."""
import os

import nbformat
import pytest
from nbclient import NotebookClient

from conftest import ROOT

NOTEBOOKS = sorted((ROOT / "docs" / "notebooks").glob("*.ipynb"))


def test_there_are_notebooks():
    assert len(NOTEBOOKS) >= 5


@pytest.mark.parametrize("path", NOTEBOOKS, ids=lambda p: p.name)
def test_notebook_runs(path, monkeypatch):
    # The kernel is another process: it finds the module through the same PYTHONPATH, draws with
    # keeps its debugger's warning about frozen modules to itself.
    monkeypatch.setenv("PYDEVD_DISABLE_FILE_VALIDATION", "1")
    book = nbformat.read(path, as_version=4)
    NotebookClient(book, kernel_name="python3", timeout=120,
                   resources={"metadata": {"path": str(path.parent)}}).execute()
    # Every code cell ran, and the plots are there.
    code = [cell for cell in book.cells if cell.cell_type == "code"]
    assert all(cell.get("execution_count") for cell in code)
    assert any(out.get("output_type") == "display_data" for cell in code for out in cell.outputs) or \
        "plt." not in "".join(cell.source for cell in code)
