// What the page's canvases share: a text's width in the charts' font, for the layouts that place
import { type Shape, paintCanvas } from './chart';
// their words, and a canvas sized in CSS pixels but drawn at the screen's own resolution.

let measureContext: CanvasRenderingContext2D | null = null;

// The width of `text` at `size` px; without a canvas to measure on, an estimate.
export function measureText(text: string, size: number, bold = false): number {
  measureContext ??= document.createElement('canvas').getContext('2d');
  if (!measureContext) return text.length * size * 0.6;
  measureContext.font = `${bold ? 'bold ' : ''}${size}px system-ui, "Liberation Sans", Arial, sans-serif`;
  return measureContext.measureText(text).width;
}

// A chart's width: the box it stands in, less a margin, never narrower than a small phone's.
export function chartWidth(canvas: HTMLElement): number {
  return Math.max(260, Math.floor(canvas.parentElement!.clientWidth) - 10);
}

// The canvas at `width` x `height` CSS pixels, its drawing context scaled so that one unit is one
// CSS pixel at any device pixel ratio (null: the browser gives no 2D context).
export function scaledContext(canvas: HTMLCanvasElement, width: number, height: number): CanvasRenderingContext2D | null {
  const ratio = window.devicePixelRatio || 1;
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round(height * ratio);
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  const ctx = canvas.getContext('2d');
  ctx?.setTransform(ratio, 0, 0, ratio, 0, 0);
  return ctx;
}

// The shapes painted at `width` x `height` as a PNG, for a picture to save (null: no canvas or no
// picture made).
export async function shapesPng(shapes: Shape[], width: number, height: number): Promise<Blob | null> {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const ctx = canvas.getContext('2d');
  if (!ctx) return null;
  paintCanvas(ctx, shapes);
  return new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/png'));
}
