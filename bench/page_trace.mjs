// Where a page's time to its first step goes: opens each page RUNS times from disk, in turn
// (bench/openings.mjs), with Chromium's performance trace on, and splits the main thread's time
// from the start of the navigation to the page's mark 'first-step-drawn' into what it was spent
// on. The trace's events name the browser's own work (parsing, compiling, layout); the time
// in script is split further by the samples of V8's profiler, by the functions on their stacks.
// Prints, for each part, the median of its milliseconds over each page's openings, a column a page.
//
//   node bench/page_trace.mjs RUNS PAGE...
//
// Tracing and sampling slow a page down (V8 logs every function it compiles for the profiler), so
// the parts sum to more than bench/page.sh measures: compare them with each other, not with it.
import { resolve } from 'node:path';
import { median, openInTurn } from './openings.mjs';

const [runs, ...paths] = process.argv.slice(2);

const categories = [
  'devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink', 'blink.user_timing',
  'v8.execute', 'v8.wasm', 'disabled-by-default-v8.cpu_profiler',
];

const idle = 'the main thread idle: waiting for the file, a fetch or another thread';
const script = 'other script';
const base64 = "the WebAssembly's base64 read and decoded (load.js)";
const inflated = 'the WebAssembly inflated from gzip';
const moduleSetUp = "emscripten's JavaScript run, up to the module's start";
const constructors = "the C++ library's start-up (static constructors)";
const firstSort = "the first sort: the C++ watch() and emscripten's calling of it";
const drawn = "the first step drawn by the page's script";

// The parts, in the order printed, each with the trace events whose own time is its.
const parts = [
  [idle, []],
  ["the renderer's own tasks: navigation, loading, setting up", ['RunTask']],
  ["the HTML's bytes decoded", ['TextResourceDecoder::Decode']],
  ['the HTML parsed', ['ParseHTML']],
  ['the CSS parsed', ['CSSParserImpl::parseStyleSheet']],
  ['the scripts parsed and compiled', ['v8.compile']],
  [base64, []],
  [inflated, ['DecompressionStream Inflate']],
  ['the WebAssembly compiled', ['wasm.SyncCompile', 'wasm.AsyncCompile']],
  ['the WebAssembly instantiated', ['wasm.SyncInstantiate', 'wasm.AsyncInstantiate']],
  [moduleSetUp, []],
  [constructors, []],
  ['WebAssembly functions compiled on their first call', ['wasm.CompileLazy']],
  [firstSort, []],
  [drawn, []],
  ['style, layout and paint', ['UpdateLayoutTree', 'Layout', 'PrePaint', 'Paint', 'Layerize']],
  [script, ['EvaluateScript', 'v8.run', 'FunctionCall', 'RunMicrotasks', 'TimerFire']],
  ['garbage collection', ['MinorGC', 'MajorGC']],
];
const partOf = new Map(parts.flatMap(([part, names]) => names.map((name) => [name, part])));

// The part that a profiler sample in script belongs to, by the frames on its stack: the page's
// own script is the one that holds input.js's startPage (pageScript), emscripten's is any other script
// of a page that has one, and the C++ is WebAssembly.
function partOfStack(stack, pageUrl, pageScript) {
  const inPage = (name) => stack.some((frame) => frame.functionName === name &&
                                                 frame.scriptId === pageScript);
  const inWasm = stack.some((frame) => frame.url?.startsWith('wasm://'));
  const inModule = inWasm || (pageScript !== undefined && stack.some((frame) =>
    frame.url === pageUrl && frame.scriptId !== pageScript));
  if (inPage('startPage')) return inModule ? firstSort : drawn;
  if (inWasm) return constructors;
  if (inPage('unpacked')) return inflated;
  if (inModule) return moduleSetUp;
  if (inPage('loadWatch')) return base64;
  return script;
}

// One opening's milliseconds for each part, and in all.
function split(events, pageUrl) {
  const navigation = events.find((event) => event.name === 'navigationStart' &&
                                            event.args?.data?.documentLoaderURL === pageUrl);
  const mark = events.find((event) => event.name === 'first-step-drawn' &&
                                      event.pid === navigation.pid);
  const onMain = (event) => event.pid === mark.pid && event.tid === mark.tid;
  const from = navigation.ts;
  const to = mark.ts;

  // The main thread's time cut into spans, each given to the innermost named event around it.
  const spans = [];
  const stack = [];
  let at = from;
  const giveUntil = (time) => {
    const part = stack.length > 0 ? stack.at(-1).part : idle;
    const span = { part, start: Math.max(at, from), end: Math.min(time, to) };
    if (span.end > span.start) spans.push(span);
    at = Math.max(at, time);
  };
  const advance = (time) => {
    while (stack.length > 0 && stack.at(-1).end <= time) {
      giveUntil(stack.at(-1).end);
      stack.pop();
    }
    giveUntil(time);
  };
  const named = events
    .filter((event) => onMain(event) && event.ph === 'X' && partOf.has(event.name) &&
                       event.ts < to && event.ts + event.dur > from)
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  for (const event of named) {
    advance(event.ts);
    stack.push({ part: partOf.get(event.name), end: event.ts + event.dur });
  }
  advance(to);

  // The profiler's samples of the main thread, each with its stack.
  const profile = events.find((event) => event.name === 'Profile' && onMain(event));
  const nodes = new Map();
  const samples = [];
  let time = profile.args.data.startTime;
  for (const chunk of events) {
    if (chunk.name !== 'ProfileChunk' || chunk.pid !== profile.pid || chunk.id !== profile.id) {
      continue;
    }
    const { cpuProfile = {}, timeDeltas = [] } = chunk.args.data;
    for (const node of cpuProfile.nodes ?? []) nodes.set(node.id, node);
    (cpuProfile.samples ?? []).forEach((id, k) => {
      time += timeDeltas[k];
      samples.push({ id, time });
    });
  }
  const pageScript = [...nodes.values()].find((node) => node.callFrame.functionName === 'startPage' &&
                                                        node.callFrame.url === pageUrl)
    ?.callFrame.scriptId;
  const stackOf = (id) => {
    const frames = [];
    for (let node = nodes.get(id); node; node = nodes.get(node.parent)) frames.push(node.callFrame);
    return frames;
  };

  // The spans in script shared out among the parts of script as their samples are.
  const ms = new Map(parts.map(([part]) => [part, 0]));
  const sampled = new Map();
  let inScript = 0;
  for (const span of spans) {
    if (span.part !== script) {
      ms.set(span.part, ms.get(span.part) + (span.end - span.start) / 1000);
      continue;
    }
    inScript += (span.end - span.start) / 1000;
    for (const sample of samples) {
      if (sample.time >= span.start && sample.time < span.end) {
        const part = partOfStack(stackOf(sample.id), pageUrl, pageScript);
        sampled.set(part, (sampled.get(part) ?? 0) + 1);
      }
    }
  }
  const count = [...sampled.values()].reduce((sum, n) => sum + n, 0);
  if (count === 0) sampled.set(script, 1);
  for (const [part, n] of sampled) {
    ms.set(part, ms.get(part) + inScript * n / Math.max(count, 1));
  }
  ms.set('total', (to - from) / 1000);
  return ms;
}

const openings = await openInTurn(Number(runs), paths, async (page, open, path) => {
  await page.tracing.start({ categories });
  await open();
  const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
  return split(trace.traceEvents, new URL(`file://${resolve(path)}`).href);
});

console.log(`Milliseconds, the median of ${runs} traced openings of each page:`);
paths.forEach((path, k) => console.log(`  (${k + 1}) ${path}`));
const width = 70;
console.log(`${''.padEnd(width)}${paths.map((_, k) => `(${k + 1})`.padStart(8)).join('')}`);
for (const [part] of [...parts, ['total']]) {
  const values = paths.map((path) => median(openings.get(path).map((ms) => ms.get(part))));
  if (part === 'total' || values.some((value) => value >= 0.05)) {
    const label = part === 'total' ? 'navigation start to first step drawn, traced' : `  ${part}`;
    console.log(`${label.padEnd(width)}${values.map((v) => v.toFixed(1).padStart(8)).join('')}`);
  }
}
