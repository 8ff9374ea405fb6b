// What the page's rules are tested on: the C++'s own answers for any data (watch_json), the
// program's own data as the build reads them from app/main.cpp, the data that the page offers,
// the English words, and a bubble sort written here apart from the C++, as the program's sorts are
// meant to work, to hold them to.
import { execFileSync } from 'node:child_process';
import { closeSync, existsSync, mkdtempSync, openSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { casesWith } from '../../page/cases.js';
import en from '../../page/en.js';
import { programRefusedSaid } from '../../page/scene.js';
import { dataSets } from '../../page/session.js';
import { seen, wordsOf } from '../../page/words.js';

export const english = wordsOf(en, 'en');

export const source = join(dirname(fileURLToPath(import.meta.url)), '../../..');

const answers = new Map();

// What the C++ records for the two texts, parsed: a new copy each time, asked of the C++ once.
export function recordedFor(numbers, names) {
  const key = JSON.stringify([numbers, names]);
  if (!answers.has(key)) answers.set(key, askTheCpp(numbers, names));
  return structuredClone(answers.get(key));
}

// The answer is written to a file, not a pipe: node, which runs the WebAssembly build, drops
// what it could not yet write to a full pipe when the program exits, so that an answer read
// slowly, as on a busy machine, ends short, and the program still exits 0:
//   node build/wasm/web/tests/watch_json.js --growth 1 | (sleep 2; wc -c)   # 63650 of 77302
function askTheCpp(...args) {
  const [command, given] = watchJson();
  const folder = mkdtempSync(join(tmpdir(), 'watch-json-'));
  const answer = join(folder, 'answer.json');
  const written = openSync(answer, 'w');
  try {
    execFileSync(command, [...given, ...args], { stdio: ['ignore', written, 'inherit'] });
    return JSON.parse(readFileSync(answer, 'utf8'));
  } finally {
    closeSync(written);
    rmSync(folder, { recursive: true, force: true });
  }
}

// The command that runs watch_json, and its first arguments: the program that WATCH_JSON names,
// under WATCH_JSON_RUNNER where set (as CTest runs it, having built it first), or else the one
// that a build in build/ made, the dev build's first, a WebAssembly build's under this node;
// refused where it is older than a source it is built from, as after an edit of app/main.cpp,
// since it would answer for the program as it was.
function watchJson() {
  const named = process.env.WATCH_JSON;
  const runner = process.env.WATCH_JSON_RUNNER;
  if (named) return runner ? [runner, [named]] : [named, []];
  const builds = join(source, 'build');
  const folders = existsSync(builds) ? readdirSync(builds).sort((a, b) => (b === 'dev') - (a === 'dev')) : [];
  for (const folder of folders) {
    const built = join(builds, folder, 'web/tests/watch_json');
    const found = [built, `${built}.js`].find((path) => existsSync(path));
    if (found === undefined) continue;
    const newer = watchJsonSources().find((path) => statSync(path).mtimeMs > statSync(found).mtimeMs);
    if (newer !== undefined) {
      throw new Error(`${relative(source, found)} is older than ${relative(source, newer)}: rebuild it with ` +
                      `\`cmake --build build/${folder}\` from the top folder`);
    }
    return found === built ? [built, []] : [process.execPath, [found]];
  }
  throw new Error('no watch_json in build/: run `cmake --workflow --preset dev` from the top folder first, ' +
                  'or set WATCH_JSON to a build\'s web/tests/watch_json');
}

// The sources that watch_json is built from: the program's data and report (app/), the sorts
// (lists/), the C++ that records the steps (web/watch/), the page's reading of the data and
// watch_json itself.
function watchJsonSources() {
  const inFolder = (folder) => readdirSync(join(source, folder)).filter((name) => /\.(h|cpp)$/.test(name))
    .map((name) => join(source, folder, name));
  return [...['app', 'lists', 'web/watch'].flatMap(inFolder),
          join(source, 'web/program_data.cmake'), join(source, 'web/tests/watch_json.cpp')];
}

// What the C++ measures of the growth for a seed, parsed: a new copy each time.
export function growthFor(seed) {
  const key = `growth ${seed}`;
  if (!answers.has(key)) answers.set(key, askTheCpp('--growth', String(seed)));
  return structuredClone(answers.get(key));
}

// std::mt19937 as the C++ standard defines it, seeded with a 32-bit number: its raw outputs.
export function mt19937(seed) {
  const state = new Uint32Array(624);
  state[0] = seed;
  for (let i = 1; i < 624; ++i) {
    const previous = state[i - 1] ^ (state[i - 1] >>> 30);
    state[i] = Math.imul(1812433253, previous) + i;
  }
  let index = 624;
  return () => {
    if (index === 624) {
      for (let i = 0; i < 624; ++i) {
        const y = (state[i] & 0x80000000) | (state[(i + 1) % 624] & 0x7fffffff);
        state[i] = state[(i + 397) % 624] ^ (y >>> 1) ^ (y & 1 ? 0x9908b0df : 0);
      }
      index = 0;
    }
    let y = state[index++];
    y ^= y >>> 11;
    y ^= (y << 7) & 0x9d2c5680;
    y ^= (y << 15) & 0xefc60000;
    y ^= y >>> 18;
    return y >>> 0;
  };
}

// The numbers 1 to `count` shuffled as growth.h says: Fisher-Yates from the back, each exchange
// with the element that the next raw output modulo the places left names.
export function shuffled(count, seed) {
  const list = Array.from({ length: count }, (_, index) => index + 1);
  const raw = mt19937(seed);
  for (let i = count - 1; i >= 1; --i) {
    const j = raw() % (i + 1);
    [list[i], list[j]] = [list[j], list[i]];
  }
  return list;
}

// The data that the page starts from: the program's own, as its build reads them from app/main.cpp.
export const program = askTheCpp('--program');

// The program's own data must keep the page's rules, as the page does (main.js): else every test
// says which rule they break, as the page would, rather than failing where a run is read.
{
  const refused = programRefusedSaid(recordedFor(program.numbers, program.names), english);
  if (refused !== null) throw new Error(seen(refused));
}

// The program's report as tests/expected_report.txt holds it, which a learner who changes the
// program's data writes anew (README, "Try it yourself"); and the data it starts from, the lines
// under its first and third headings, items apart by a space.
export const expectedReport = readFileSync(join(source, 'tests/expected_report.txt'), 'utf8');
export const reportedData = (() => {
  const lines = expectedReport.split('\n');
  return { numbers: lines[1].trim(), names: lines[5].trim() };
})();

// The data that the tests' expectations are written for, where they name a step, a count or a
// pitch: the program's as it ships them, which the README's tables show. A learner who changes the
// program's data changes `program`, and the cases' first, never these.
export const shipped = { numbers: '7 3 9 4 2', names: 'joe mary frank martha bill' };

export const cases = casesWith(program);

// Every case with the data set it teaches on, the program's own data counting as two.
export const dataSetsOfCases = cases.flatMap((one) =>
  dataSets.filter((which) => one[which] !== undefined).map((which) => ({
    name: `${one.id} ${which}`, cases: { numbers: 'program', names: 'program', [which]: one.id }, which,
    texts: { ...program, ...one },
  })));

// The text of a message in English, as a reader sees it: without the marks that isolate data.
export function inEnglish(message, values) {
  return seen(english.say(message, values));
}

export { seen };

// A name's slot of ten bytes, as the C++ fills it.
export function slotOf(name) {
  const slot = new Array(10).fill(0);
  new TextEncoder().encode(name).forEach((byte, at) => { slot[at] = byte; });
  return slot;
}

// Where strncmp, limited to the ten bytes of a slot, decides: the first byte at which the two
// differ or both end, or 10 when they hold the same ten bytes.
export function decidingByte(first, second) {
  for (let at = 0; at < 10; ++at) {
    if (first[at] !== second[at] || first[at] === 0) return at;
  }
  return 10;
}

// The steps of a bubble sort of `list`, in place, that stops after a pass without an exchange:
// each comparison, with whether it exchanged, and each pass's end, with its count of exchanges.
export function* bubbleSortOf(list, outOfOrder) {
  let pass = 0;
  let exchanges;
  do {
    ++pass;
    exchanges = 0;
    for (let left = 0; left + 1 < list.length; ++left) {
      const exchanged = outOfOrder(list[left], list[left + 1]);
      if (exchanged) {
        [list[left], list[left + 1]] = [list[left + 1], list[left]];
        ++exchanges;
      }
      yield { kind: 'comparison', pass, left, exchanged };
    }
    yield { kind: 'passEnd', pass, passExchanges: exchanges };
  } while (exchanges > 0);
}

// The steps of a bubble sort of the text's items, each with the list after it: numbers compared
// as numbers, names as strncmp compares slots, with the byte at which it decides.
export function bubbleSort(which, text) {
  const items = text.split(/[\s,]+/).filter(Boolean);
  const list = which === 'numbers' ? items.map(Number) : items.map(slotOf);
  const outOfOrder = which === 'numbers' ? (a, b) => a > b : (a, b) => {
    const at = decidingByte(a, b);
    return at < 10 && a[at] > b[at];
  };
  return Array.from(bubbleSortOf(list, outOfOrder), (step) => {
    if (step.kind === 'passEnd') return { ...step, list: structuredClone(list) };
    // strncmp decides at the same byte of the pair whichever way round it stands.
    const byte = which === 'names' ? decidingByte(list[step.left], list[step.left + 1]) : undefined;
    return { ...step, byte, list: structuredClone(list) };
  });
}

// What the C++ recorded, with every step of one data set from step `from` on made otherwise: each
// comparison exchanging where it left and leaving where it exchanged, each pass's end going on
// where it stopped and stopping where it went on, strncmp deciding at another byte, every list
// and every count made otherwise, a further pass where the run ended, and another report; so
// that nothing the run holds from `from` on, its totals and its sorted list among them, is what
// it was. The steps before `from` stay as they were. It is self-contained, since the
// browser tests send its source to the page.
export function alteredFrom(recorded, which, from) {
  const run = recorded[which];
  const steps = run.steps.map((step, index) => {
    if (index + 1 < from) return step;
    const passEnd = 'passExchanges' in step;
    const list = structuredClone(step.list);
    const left = passEnd ? 0 : step.left;
    if (list.length > 1) [list[left], list[left + 1]] = [list[left + 1], list[left]];
    // Equal neighbours exchanged are the same list: the first item made otherwise makes it another.
    if (Array.isArray(list[0])) list[0][0] = (list[0][0] + 1) % 256;
    else list[0] += 1;
    const counts = {
      list, comparisons: step.comparisons + 1, exchanges: step.exchanges + 1, passes: step.passes + 1,
      settledFrom: (step.settledFrom + 1) % (list.length + 1),
    };
    if (passEnd) return { ...step, ...counts, passExchanges: step.passExchanges === 0 ? 1 : 0 };
    const byte = step.byte === undefined ? undefined : (step.byte + 1) % 10;
    return { ...step, ...counts, byte, exchanged: !step.exchanged };
  });
  const end = steps.at(-1);
  let { comparisons } = end;
  for (let left = 0; left + 1 < end.list.length; ++left) {
    comparisons += 1;
    steps.push({
      ...end, pass: end.pass + 1, left, exchanged: false, passExchanges: undefined, comparisons,
      byte: which === 'names' ? 0 : undefined,
    });
  }
  steps.push({ ...end, pass: end.pass + 1, passExchanges: 0, comparisons, passes: end.passes + 1 });
  const cleaned = steps.map((step) => Object.fromEntries(Object.entries(step).filter(([, value]) => value !== undefined)));
  return { ...recorded, [which]: { ...run, steps: cleaned }, report: `${recorded.report}altered\n` };
}
