// The page on which a learner watches the program's own sort, or judges each of its steps. Every
// comparison, exchange and pass comes from the C++ (createWatch, the WebAssembly module before
// this script), which sorts the data with the routines of lists/ and answers with every step as
// JSON: the page only says and draws what the sort did.
import { casesWith } from './cases.js';
import en from './en.js';
import { startPage } from './input.js';
import { painterOf, sayStill } from './paint.js';
import { wordsOf } from './words.js';

const words = wordsOf(en, 'en');
sayStill(document, words);

createWatch().then((module) => {
  const program = {
    numbers: document.getElementById('numbers').value,
    names: document.getElementById('names').value,
  };
  startPage({
    document,
    watch: module.cwrap('watch', 'string', ['string', 'string']),
    growth: module.cwrap('growth', 'string', ['number']),
    cases: casesWith(program),
    paint: painterOf(document, words),
    words,
  });
  performance.mark('first-step-drawn');
}).catch((error) => {
  // A page whose C++ cannot be loaded says so, rather than standing silent.
  console.error(error);
  const said = document.getElementById('load-error');
  said.textContent = words.say('page.loadError', { error: String(error) });
  said.hidden = false;
});
