// The page on which a learner watches the program's own sort, or judges each of its steps. Every
// comparison, exchange and pass comes from the C++ (load.js), which sorts the data with the
// routines of lists/ and answers with every step as JSON: the page only says and draws what the
// sort did.
import { casesWith } from './cases.js';
import { startPage } from './input.js';
import { languageFor, languageTagged, wordsIn } from './languages.js';
import { loadWatch } from './load.js';
import { painterOf, sayStill } from './paint.js';
import { playerOf } from './player.js';

// The learner's language, the first of their browser's that the page has; its words stand on the
// page while the C++ starts.
const language = languageFor(navigator.languages);
sayStill(document, wordsIn(language), languageTagged(language).direction);

loadWatch().then((watch) => {
  const program = {
    numbers: document.getElementById('numbers').value,
    names: document.getElementById('names').value,
  };
  startPage({
    document,
    watch,
    cases: casesWith(program),
    language,
    paint: painterOf(document),
    player: playerOf(window),
  });
  performance.mark('first-step-drawn');
}).catch((error) => {
  // A page whose C++ cannot be loaded says so, rather than standing silent.
  console.error(error);
  const said = document.getElementById('load-error');
  said.textContent = wordsIn(language).say('page.loadError', { error: String(error) });
  said.hidden = false;
});
