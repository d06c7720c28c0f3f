// The weight view's geometry: the connection table in the report's orientation (input units down,
// output units across), one square a connection, or, when the table is too large for its space,
// one square a block of b x b connections showing the value of largest magnitude in the block.

export interface HintonLayout {
  rows: number; // input units
  cols: number; // output units
  block: number; // connections a square stands for, along each side
  cellsDown: number;
  cellsAcross: number;
  cell: number; // pixels a square's slot takes
}

const SMALLEST_CELL = 6;

export function hintonLayout(rows: number, cols: number, width: number, height: number): HintonLayout {
  let block = 1;
  const fits = (b: number): number => Math.min(width / Math.ceil(cols / b), height / Math.ceil(rows / b));
  while (fits(block) < SMALLEST_CELL && block < Math.max(rows, cols)) block += 1;
  const cellsDown = Math.ceil(rows / block);
  const cellsAcross = Math.ceil(cols / block);
  const cell = Math.max(1, Math.floor(Math.min(48, fits(block))));
  return { rows, cols, block, cellsDown, cellsAcross, cell };
}

export interface HintonCell {
  input: number; // from 1: the connection whose value the square shows
  output: number;
  value: number;
}

// values[i * cols + o]; the square at (row, column) of the layout.
export function hintonCell(layout: HintonLayout, values: readonly number[], row: number, column: number): HintonCell {
  let best: HintonCell = { input: row * layout.block + 1, output: column * layout.block + 1, value: 0 };
  let bestMagnitude = -1;
  for (let i = row * layout.block; i < Math.min(layout.rows, (row + 1) * layout.block); ++i)
    for (let o = column * layout.block; o < Math.min(layout.cols, (column + 1) * layout.block); ++o) {
      const v = values[i * layout.cols + o];
      const m = Number.isNaN(v) ? Infinity : Math.abs(v);
      if (m > bestMagnitude) {
        bestMagnitude = m;
        best = { input: i + 1, output: o + 1, value: v };
      }
    }
  return best;
}

export function inputsOf(layout: HintonLayout, row: number): [number, number] {
  return [row * layout.block + 1, Math.min(layout.rows, (row + 1) * layout.block)];
}

export function outputsOf(layout: HintonLayout, column: number): [number, number] {
  return [column * layout.block + 1, Math.min(layout.cols, (column + 1) * layout.block)];
}
