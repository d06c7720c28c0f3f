// The two shapes the speed is measured on, and a training file of each.
export const shapes = [
  { name: '256x256x64', inputs: 256, outputs: 256, patterns: 64 },
  { name: 'large.net (200x100x50)', inputs: 200, outputs: 100, patterns: 50 },
];

// A training file of the shape: 0/1 patterns from a fixed sequence (the values do not change the
// work of an epoch), header "outputs,0,inputs,patterns", each input line before its output line.
export function trainingText({ inputs, outputs, patterns }) {
  let state = 12345; // xorshift32
  const bit = () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 31) & 1;
  };
  const lines = [`${outputs},0,${inputs},${patterns}`];
  for (let p = 0; p < patterns; ++p) {
    lines.push(Array.from({ length: inputs }, bit).join(','));
    lines.push(Array.from({ length: outputs }, bit).join(','));
  }
  return `${lines.join('\n')}\n`;
}

