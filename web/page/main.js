// The page on which a learner watches the program's own sort, or judges each of its steps. Every
// comparison, exchange and pass comes from the C++ (load.js), which sorts the data with the
// routines of lists/ and answers with every step as JSON: the page only says and draws what the
// sort did.
import { startPage } from './input.js';
import { directionFirstPainted, languageFor, languageTagged, loadWords } from './languages.js';
import { startsOnFirstPicture } from './link.js';
import { loadWatch } from './load.js';
import { painterOf, sayStill } from './paint.js';
import { playerOf } from './player.js';
import { programRefusedSaid } from './scene.js';

// The program's own data, as the page's build took them from app/main.cpp (web/assemble.cmake).
const program = JSON.parse(document.getElementById('program').textContent);
const picture = document.getElementById('picture');

// Says `text` in the page's notice, where the sort stands otherwise.
function notice(text) {
  const shown = document.getElementById('load-error');
  shown.textContent = text;
  shown.hidden = false;
}

// Starts the page in the learner's language, the first of their browser's that the page has; its
// words stand on the page while the C++ starts.
function start() {
  const language = languageFor(navigator.languages);
  const wordsLoaded = loadWords(document, language).then((words) => {
    sayStill(document, words, languageTagged(language).direction);
    return words;
  });

  Promise.all([loadWatch(), wordsLoaded]).then(([cpp, words]) => {
    const record = (texts) => JSON.parse(cpp.watch(texts.numbers, texts.names));
    const recorded = record(program);
    const refused = programRefusedSaid(recorded, words);
    if (refused !== null) {
      notice(refused);
      return;
    }
    startPage({
      window,
      record,
      measure: (seed) => JSON.parse(cpp.growth(seed)),
      program,
      recorded,
      language,
      painter: painterOf(document),
      player: playerOf(window),
    });
    picture.style.removeProperty('visibility');
    performance.mark('first-step-drawn');
  }).catch((error) => {
    // A page whose C++ cannot be loaded says so, rather than standing silent.
    console.error(error);
    wordsLoaded.catch(() => loadWords(document, 'en').then((words) => {
      sayStill(document, words, 'ltr');
      return words;
    })).then((words) => notice(words.say('page.loadError', { error: String(error) })));
  });
}

// The page's HTML holds the first step's picture, drawn by its build (web/first_picture.mjs): the
// browser paints it first, in the learner's direction, so that it stays where it stands when the
// words come, and the C++ and the words follow; but a link to another picture keeps it out of
// sight until the page has drawn that one. A frame's callback runs just before that paint, and a
// task it posts after it; a page opened out of sight starts at once.
document.documentElement.dir = directionFirstPainted(navigator.languages);
if (!startsOnFirstPicture(location.hash, program)) picture.style.visibility = 'hidden';
if (document.visibilityState === 'hidden') start();
else requestAnimationFrame(() => setTimeout(start));
