// Loads the C++ that sorts for the page: emscripten's JavaScript for it (createWatch, the script
// before the page's own) and its WebAssembly, which the page holds gzipped, as base64, in the data
// block #watch-wasm (web/assemble.cmake puts it there): gzip takes the page's largest part to
// under half its bytes (bench/README.md, "The page").
//
// Each step below ends within the microtasks that follow the page's script and waits on no task,
// so that the first step is drawn before the browser first lays the page out, which it then does
// once rather than twice: hence the stream read by hand, and the compile and instantiation that
// block for the few milliseconds they take.

// The bytes that `gzipped` unpacks to, through the browser's DecompressionStream. Read from a
// stream of our own rather than from a Blob or a Response, whose reads wait on a task.
async function gunzip(gzipped) {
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

// Resolves to the C++ function watch(numbers, names), which takes both data sets' texts and
// answers with the JSON of every step; rejects when the module cannot be loaded.
export async function loadWatch() {
  const gzipped = Uint8Array.fromBase64(document.getElementById('watch-wasm').textContent);
  const wasm = new WebAssembly.Module(await gunzip(gzipped));
  // emscripten's JavaScript calls instantiateWasm at once, within createWatch, and would only log
  // an error thrown there and never settle, so the error is kept and thrown here.
  let failure = null;
  const started = createWatch({
    instantiateWasm(imports, receive) {
      try {
        const instance = new WebAssembly.Instance(wasm, imports);
        receive(instance);
        return instance.exports;
      } catch (error) {
        failure = error;
        return {};
      }
    },
  });
  if (failure) throw failure;
  return (await started).cwrap('watch', 'string', ['string', 'string']);
}
