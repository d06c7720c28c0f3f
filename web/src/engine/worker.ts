// The Web Worker the page trains in: the engine's module (one file with its WebAssembly inside)
// serving the page's WorkerEngineClient.
import createMnemraEngine from '../../../build-web/engine/mnemra-engine.mjs';
import { serveEngine } from './serve';

serveEngine(self as unknown as Parameters<typeof serveEngine>[0], createMnemraEngine());
