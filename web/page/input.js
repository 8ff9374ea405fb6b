// Starts the page, and wires what the learner does (keys, clicks, taps, the fields, the lists of
// cases and languages, and a link's fragment) to the session's transitions, which the loop
// (loop.js) performs. It holds no rule of its own: what each does is session.js's, and which key
// presses what is keys.js's.
import { casesWith } from './cases.js';
import { measures } from './growth.js';
import { keptByFocus, keyOf, keys, repeatedPress } from './keys.js';
import { pageOf } from './link.js';
import { startLoop } from './loop.js';
import { ids } from './paint.js';
import { answerButtons } from './scene.js';
import * as session from './session.js';

// Starts the page, drawn in a language whose words loadWords has given (languages.js): `record`
// is the C++'s watch(numbers, names), texts to what it recorded, and `measure` its growth(seed),
// parsed; `program` the program's own data, which the page starts from, and `recorded` what
// record gave for them, which must keep the page's rules (scene.js, programRefusedSaid);
// `painter` paints a scene (paint.js) and `player` plays the steps' tones (player.js).
export function startPage({ window, record, measure, program, recorded, language, painter, player }) {
  const state = session.firstState({
    recorded, texts: program, cases: { numbers: 'program', names: 'program' },
    offered: casesWith(program), language, page: pageOf(window.location.href),
  });
  const { dispatch, state: current } = startLoop({ window, state, painter, player });
  wire(window.document, dispatch, current, { record, measure });
  dispatch(session.linkFollowed, new URL(window.location.href).hash, record);
}

// The transition of each button, by the name that a scene gives it (scene.js, controls), each
// answer's button answering its answer.
export const buttons = {
  first: session.first,
  previousPass: session.previousPass,
  back: session.back,
  play: session.playOrPause,
  forward: session.forward,
  nextPass: session.nextPass,
  last: session.last,
  ...Object.fromEntries(Object.entries(answerButtons).map(([choice, name]) => [name, (state) => session.answer(state, choice)])),
  nextStep: session.next,
  startAgain: session.startAgain,
  backToResults: session.backToResults,
  undo: session.undo,
  sound: session.toggleSound,
};

// The learner's keys, clicks, taps and fields, each wired to its transition; `current` gives the
// state as it stands, whose mode says what a key presses.
function wire(document, dispatch, current, { record, measure }) {
  const named = (name) => document.getElementById(ids[name]);
  const window = document.defaultView;
  for (const which of session.dataSets) {
    named(which).addEventListener('input', (event) => dispatch(session.typeData, which, event.target.value));
  }
  named('dataForm').addEventListener('submit', (event) => {
    event.preventDefault();
    dispatch(session.dataSubmitted, record);
  });
  named('caseList').addEventListener('change', (event) => dispatch(session.caseChosen, event.target.value, record));
  named('languageList').addEventListener('change', (event) => dispatch(session.chooseLanguage, event.target.value));
  for (const which of session.dataSets) {
    named(`which.${which}`).addEventListener('change', () => dispatch(session.chooseWhich, which));
  }
  for (const mode of session.modes) {
    named(`mode.${mode}`).addEventListener('change', () => dispatch(session.chooseMode, mode));
  }
  for (const what of measures) {
    named(`expect.${what}`).addEventListener('input', (event) => dispatch(session.expect, what, event.target.value));
  }
  named('guess').addEventListener('input', (event) => dispatch(session.guessGrowth, event.target.value));
  named('guessForm').addEventListener('submit', (event) => {
    event.preventDefault();
    dispatch(session.growthAsked, measure);
  });
  named('seed').addEventListener('input', (event) => dispatch(session.typeSeed, event.target.value));
  named('seedForm').addEventListener('submit', (event) => {
    event.preventDefault();
    dispatch(session.seedSubmitted, measure);
  });
  named('copyLink').addEventListener('click', () => dispatch(session.copyLink));
  window.addEventListener('hashchange', () => dispatch(session.linkFollowed, new URL(window.location.href).hash, record));
  named('speed').addEventListener('input', (event) => dispatch(session.setSpeed, Number(event.target.value)));
  named('volume').addEventListener('input', (event) => dispatch(session.setVolume, Number(event.target.value) / 100));
  for (const [name, transition] of Object.entries(buttons)) {
    named(name).addEventListener('click', () => dispatch(transition));
  }
  named('resultsWrong').addEventListener('click', (event) => {
    const button = event.target.closest('button[data-step]');
    if (button) dispatch(session.openJudged, Number(button.dataset.step));
  });
  named('judgingControls').addEventListener('keydown', (event) => {
    if (repeatedPress(event)) event.preventDefault();
  });
  document.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const name = keys[current().mode][keyOf(event)];
    if (!name || keptByFocus(event.target, event.key)) return;
    event.preventDefault();
    dispatch(buttons[name]);
  });
}
