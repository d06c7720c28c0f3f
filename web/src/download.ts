// A file the page hands to the browser's downloads, under the name given: the page's one way of
// saving, since a page has no file chooser to write through.
export function download(name: string, data: Blob): void {
  const url = URL.createObjectURL(data);
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  // Revoked later, not at once: the browser reads the object after the click returns.
  setTimeout(() => URL.revokeObjectURL(url), 10_000);
}
