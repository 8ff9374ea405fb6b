// Loads the C++ that sorts for the page: emscripten's JavaScript for it (createWatch, the script
// before the page's own) and its WebAssembly, which the page holds gzipped, as base64, in the data
// block #watch-wasm (web/assemble.cmake puts it there): gzip takes the page's largest part to
// under half its bytes (bench/README.md, "The page").
//
// Each step below ends within the microtasks that follow the task that starts the page (main.js)
// and waits on no task, so that the first step is drawn with its words before the browser lays the
// page out again, which it then does once rather than twice: hence the compile and instantiation
// that block for the few milliseconds they take.
import { unpacked } from './unpack.js';

// Resolves to the C++ functions watch(numbers, names), which takes both data sets' texts and
// answers with the JSON of every step, and growth(seed), which answers with the JSON of how the
// work grows (web/watch/growth.h); rejects when the module cannot be loaded.
export async function loadWatch() {
  const wasm = new WebAssembly.Module(await unpacked(document, 'watch-wasm'));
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
  const module = await started;
  return {
    watch: module.cwrap('watch', 'string', ['string', 'string']),
    growth: module.cwrap('growth', 'string', ['number']),
  };
}
