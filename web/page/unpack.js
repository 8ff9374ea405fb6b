// Unpacks what the page holds gzipped, as base64, in a data block (a script element of type
// application/gzip, which no browser runs): web/assemble.cmake packs the module's WebAssembly and
// the catalogues of the page's languages so, in a fraction of their bytes.
//
// The bytes are read from a stream of our own rather than from a Blob or a Response, whose reads
// wait on a task: each step ends within the microtasks that follow, so that the page's first step
// is drawn before the browser lays the page out again (load.js).

// The bytes packed in the data block with the id.
export async function unpacked(document, id) {
  const gzipped = Uint8Array.fromBase64(document.getElementById(id).textContent);
  const reader = new ReadableStream({
    start(controller) {
      controller.enqueue(gzipped);
      controller.close();
    },
  }).pipeThrough(new DecompressionStream('gzip')).getReader();
  const chunks = [];
  for (let read = await reader.read(); !read.done; read = await reader.read()) {
    chunks.push(read.value);
  }
  const bytes = new Uint8Array(chunks.reduce((length, chunk) => length + chunk.length, 0));
  chunks.reduce((at, chunk) => {
    bytes.set(chunk, at);
    return at + chunk.length;
  }, 0);
  return bytes;
}
