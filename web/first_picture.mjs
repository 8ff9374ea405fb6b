// Draws the picture of the page's first step, as HTML text for web/assemble.cmake to put into the
// page, so that the browser paints the stage before the page's script has run: the C++ module
// that the page runs sorts the program's data, and the page's own scene (scene.js) and painter
// (paint.js) draw it, into the stand-in document below. The picture is numbers and bytes, the same
// in every language: drawn in each of the page's languages, it must come out the same, or the
// build stops, since words in it would be in English before the learner's language arrived.
//
//   node web/first_picture.mjs MODULE.js MODULE.wasm PROGRAM
//
// MODULE.js and MODULE.wasm are emscripten's JavaScript and WebAssembly for the page (web/watch/),
// PROGRAM the JSON of the page's data block #program, which the page's script starts from.
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { runInNewContext } from 'node:vm';
import en from './page/en.js';
import { languages } from './page/languages.js';
import { pictureDrawn } from './page/paint.js';
import { programRefusedSaid, sceneOf } from './page/scene.js';
import { firstState } from './page/session.js';
import { seen, wordsOf } from './page/words.js';

// The C++'s watch(numbers, names), as load.js gives it to the page, from the same module: its
// script run where it finds no browser, with the WebAssembly instantiated as load.js does it.
async function loadWatch(moduleScript, wasmFile) {
  const createWatch = runInNewContext(`${readFileSync(moduleScript, 'utf8')};createWatch`, { WebAssembly });
  const wasm = new WebAssembly.Module(readFileSync(wasmFile));
  const module = await createWatch({
    instantiateWasm(imports, receive) {
      const instance = new WebAssembly.Instance(wasm, imports);
      receive(instance);
      return instance.exports;
    },
  });
  return module.cwrap('watch', 'string', ['string', 'string']);
}

const escaped = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

// A document for the few calls that the painter makes to draw a picture, whose elements write
// themselves as HTML. An element takes no property it does not know: one that the painter comes
// to set stops the build with its name, rather than going missing from the picture.
const standIn = {
  createElement(tag) {
    const attributes = new Map();
    const children = [];
    const style = {};
    // data-* attributes, in the order set among the others, as a browser keeps them.
    const dataset = new Proxy({}, {
      set: (_, name, value) => Boolean(attributes.set(`data-${name.replace(/[A-Z]/g, (capital) => `-${capital.toLowerCase()}`)}`, String(value))),
    });
    const element = {
      className: '',
      textContent: '',
      style,
      dataset,
      setAttribute: (name, value) => attributes.set(name, String(value)),
      append: (...nodes) => children.push(...nodes),
      get html() {
        const styled = Object.entries(style).map(([name, value]) =>
          `${name.replace(/[A-Z]/g, (capital) => `-${capital.toLowerCase()}`)}: ${value};`).join(' ');
        const all = [['class', element.className], ...attributes, ['style', styled]].filter(([, value]) => value !== '');
        const open = [tag, ...all.map(([name, value]) => `${name}="${escaped(value)}"`)].join(' ');
        return `<${open}>${escaped(element.textContent)}${children.map((child) => child.html).join('')}</${tag}>`;
      },
    };
    return Object.seal(element);
  },
};

// The HTML of the picture of a state (session.js), drawn in each of the page's languages; throws
// where they differ.
export async function pictureHtmlOf(state) {
  const drawn = new Map();
  for (const { tag } of languages) {
    const catalogue = tag === 'en' ? en : (await import(`./page/${tag}.js`)).default;
    drawn.set(tag, pictureDrawn(standIn, sceneOf(state, wordsOf(catalogue, tag)).picture).html);
  }
  const picture = drawn.get('en');
  for (const [tag, html] of drawn) {
    if (html !== picture) throw new Error(`the picture holds words: in ${tag} it is\n${html}\nand in en\n${picture}`);
  }
  return picture;
}

// The page's first state, as input.js starts it, from what the C++ recorded for the program's data.
export function firstStateOf(recorded, program) {
  return firstState({ recorded, texts: program, cases: { numbers: 'program', names: 'program' } });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [moduleScript, wasmFile, programText] = process.argv.slice(2);
  const watch = await loadWatch(moduleScript, wasmFile);
  const program = JSON.parse(programText);
  const recorded = JSON.parse(watch(program.numbers, program.names));
  // Program data that break the page's rules stop the build with the rule they break, as the page
  // would say it.
  const refused = programRefusedSaid(recorded, wordsOf(en, 'en'));
  if (refused !== null) throw new Error(seen(refused));
  process.stdout.write(await pictureHtmlOf(firstStateOf(recorded, program)));
}
