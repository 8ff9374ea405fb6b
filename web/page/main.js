// The page on which a learner watches the program's own sort, or judges each of its steps. Every
// comparison, exchange and pass comes from the C++ (load.js), which sorts the data with the
// routines of lists/ and answers with every step as JSON: the page only says and draws what the
// sort did.
import { casesWith } from './cases.js';
import { startPage } from './input.js';
import { languageFor, languageTagged, wordsFor } from './languages.js';
import { loadWatch } from './load.js';
import { painterOf, sayStill } from './paint.js';
import { playerOf } from './player.js';
import { keepStageInSight } from './stage.js';

// The learner's language, the first of their browser's that the page has; its words stand on the
// page while the C++ starts.
const language = languageFor(navigator.languages);
const words = wordsFor(document, language).then((said) => {
  sayStill(document, said, languageTagged(language).direction);
  return said;
});

Promise.all([loadWatch(), words]).then(([cpp]) => {
  const program = {
    numbers: document.getElementById('numbers').value,
    names: document.getElementById('names').value,
  };
  startPage({
    document,
    watch: cpp.watch,
    growth: cpp.growth,
    cases: casesWith(program),
    language,
    paint: painterOf(document),
    player: playerOf(window),
  });
  keepStageInSight(document);
  performance.mark('first-step-drawn');
}).catch((error) => {
  // A page whose C++ cannot be loaded says so, rather than standing silent.
  console.error(error);
  words.catch(() => wordsFor(document, 'en').then((said) => {
    sayStill(document, said, 'ltr');
    return said;
  })).then((said) => {
    const notice = document.getElementById('load-error');
    notice.textContent = said.say('page.loadError', { error: String(error) });
    notice.hidden = false;
  });
});
