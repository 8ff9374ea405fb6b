// Turns what the learner does (keys, clicks, taps, the fields and the list of cases) into the
// session's transitions, and draws each state that comes of them. It holds the one state of the
// page; nothing else changes it.
import { casesOfTexts, casesWithChosen, dataSetOf, textsOf } from './cases.js';
import { seedOf } from './growth.js';
import { languageTagged, languages, wordsFor, wordsIn } from './languages.js';
import { choicesOf, fragmentOf, linkOf, textsOfChoices } from './link.js';
import { sayStill } from './paint.js';
import { sceneOf } from './scene.js';
import * as session from './session.js';
import { heardAfter, tonesOf } from './sound.js';
import { seen } from './words.js';

// The transition of each button, by its id.
const buttons = {
  first: session.first,
  'previous-pass': session.previousPass,
  back: session.back,
  play: (state) => (state.watch.playing ? session.pause(state) : session.play(state)),
  forward: session.forward,
  'next-pass': session.nextPass,
  last: session.last,
  'answer-exchange': (state) => session.answer(state, 'exchange'),
  'answer-leave': (state) => session.answer(state, 'leave'),
  'answer-another': (state) => session.answer(state, 'another'),
  'answer-stop': (state) => session.answer(state, 'stop'),
  'next-step': session.next,
  'judge-again': session.startAgain,
  'back-to-results': session.backToResults,
  'undo-button': session.undo,
  sound: session.toggleSound,
};

// The button that each key presses, wherever the focus is, in each mode. A key held down presses it
// again and again, as the keyboard repeats it: the steps go on, but a step answered is never
// answered again.
export const keys = {
  watch: {
    Home: 'first', PageUp: 'previous-pass', ArrowLeft: 'back', ' ': 'play',
    ArrowRight: 'forward', PageDown: 'next-pass', End: 'last', u: 'undo-button', m: 'sound',
  },
  judge: {
    e: 'answer-exchange', l: 'answer-leave', a: 'answer-another', s: 'answer-stop',
    n: 'next-step', Home: 'judge-again', Escape: 'back-to-results', u: 'undo-button', m: 'sound',
  },
};

// The key pressed as the keys above name it: a named key as it is, a letter in small; and where
// the keyboard's layout types another script, as an Arabic one types ث on the key marked E, the
// Latin letter of the key.
export function keyOf({ key, code }) {
  if (key.length > 1 || key === ' ') return key;
  if (/^[\x21-\x7e]$/.test(key)) return key.toLowerCase();
  return /^Key[A-Z]$/.test(code) ? code.slice(3).toLowerCase() : key;
}

// Whether the element with the focus keeps the key for itself: a text field or the list of cases
// every key, a radio button its arrows and Space, the speed slider its arrows and the keys that
// move it to an end or by a page, a box wider or taller than its place (a region that takes the
// focus) the keys that scroll it that way, since a keyboard has no other way to its hidden part,
// and a button or the summary of a part that opens Space and Enter, which press it.
export function keptByFocus(target, key) {
  const { HTMLButtonElement, HTMLInputElement, HTMLSelectElement, HTMLTextAreaElement } = target.ownerDocument.defaultView;
  if (target instanceof HTMLSelectElement || target instanceof HTMLTextAreaElement) return true;
  if (target.matches('[role="region"][tabindex="0"]')) {
    const across = target.scrollWidth > target.clientWidth && ['ArrowLeft', 'ArrowRight'].includes(key);
    const down = target.scrollHeight > target.clientHeight &&
      ['ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End', ' '].includes(key);
    return across || down;
  }
  if (target instanceof HTMLInputElement) {
    if (target.type === 'radio') return key.startsWith('Arrow') || key === ' ';
    if (target.type === 'range') {
      return key.startsWith('Arrow') || ['Home', 'End', 'PageUp', 'PageDown'].includes(key);
    }
    return true;
  }
  return (target instanceof HTMLButtonElement || target.localName === 'summary') && (key === ' ' || key === 'Enter');
}

// The index in `text` (UTF-16, as the browser counts) of its UTF-8 byte `byte`, as C++ counts.
function utf16Index(text, byte) {
  const encoder = new TextEncoder();
  let bytes = 0;
  let index = 0;
  for (const character of text) {
    if (bytes >= byte) break;
    bytes += encoder.encode(character).length;
    index += character.length;
  }
  return index;
}

// Starts the page in a language whose words wordsFor has given: `watch` is the C++'s
// watch(numbers, names) and `growth` its growth(seed), `cases` the cases offered, `paint` paints a
// scene, and `player` plays the steps' tones.
export function startPage({ document, watch, growth, cases, language, paint, player }) {
  const byId = (id) => document.getElementById(id);
  const { history, location, navigator } = document.defaultView;
  const fields = { numbers: byId('numbers'), names: byId('names') };
  // The fields' texts, without the marks that set the page's data apart in its sentences
  // (words.js), which text copied from the page brings along and the C++ would refuse.
  const typed = () => {
    for (const field of Object.values(fields)) field.value = seen(field.value);
    return { numbers: fields.numbers.value, names: fields.names.value };
  };
  const recordedFor = (texts) => JSON.parse(watch(texts.numbers, texts.names));
  // A link to the page carries no query: whatever a server put there is the server's, not the
  // learner's to hand on.
  const page = new URL(location.href);
  page.hash = '';
  page.search = '';

  let state = session.firstState({
    recorded: recordedFor(typed()), texts: typed(), cases: { numbers: 'program', names: 'program' }, language,
    page: page.href,
  });
  let timer = null;

  // Plays at the state's speed while the state plays, and not otherwise.
  function keepTime() {
    const interval = state.watch.playing ? 1000 / state.speed : null;
    if (timer && timer.interval === interval) return;
    clearInterval(timer?.id);
    timer = interval ? { interval, id: setInterval(() => apply(session.tick), interval) } : null;
  }

  // The address keeps the learner's choices as they are made, without a new entry in the history;
  // while a field's data are refused, it keeps the choices before them, as the page does.
  function keepAddress() {
    if (session.dataSets.some((which) => state.errors[which])) return;
    const fragment = fragmentOf(state);
    if (new URL(location.href).hash !== fragment) history.replaceState(history.state, '', fragment);
  }

  function apply(transition, ...values) {
    const before = state;
    state = session.after(state, transition, ...values);
    if (state === before) return;
    // The learner's own action turns the sound on, which is when a browser lets it start.
    if (state.sound.on && !before.sound.on) player.start();
    if (state.language !== before.language) sayStill(document, wordsIn(state.language), languageTagged(state.language).direction);
    paint(sceneOf(state, wordsIn(state.language)));
    keepTime();
    const heard = heardAfter(before, state);
    if (heard !== null) player.play(tonesOf(session.runShown(state), heard), state.sound.volume);
    keepAddress();
  }

  // Sorts the texts, each data set of the case given, and, where they are good, takes the
  // choices that come with them (`then`) in the same transition, so that an offer to undo what
  // the new data dropped outlasts them; `fromList` where a case chosen from the list brought
  // them. Where they break the C++'s rules, the first bad field takes the focus with the bad part
  // selected, and everything typed stays.
  function sortTexts(texts, casesOfData, { then = (sorted) => sorted, fromList = false } = {}) {
    const recorded = recordedFor(texts);
    apply((current) => {
      const sorted = session.dataSorted(current, { recorded, texts, cases: casesOfData, fromList });
      return session.dataSets.some((which) => sorted.errors[which]) ? sorted : then(sorted);
    });
    const bad = session.dataSets.find((which) => 'error' in recorded[which]);
    if (!bad) return;
    const field = fields[bad];
    // The field is in a panel that the learner may have left closed, as a link leaves it.
    field.closest('details').open = true;
    field.focus();
    field.setSelectionRange(utf16Index(field.value, recorded[bad].from), utf16Index(field.value, recorded[bad].to));
  }

  // A link's data go into the fields and through the C++'s reader as typed data do; only good data
  // take the link's data set, mode and seed with them. A fragment that chooses nothing, such as a
  // section's own, is left to the browser.
  function followLink(fragment) {
    const choices = choicesOf(fragment);
    if (Object.keys(choices).length === 0) return;
    const { texts, casesOfData, which } = textsOfChoices(choices, typed(), state.cases, cases);
    for (const [dataSet, field] of Object.entries(fields)) field.value = texts[dataSet];
    sortTexts(texts, casesOfData, { then: (sorted) => session.followedLink(sorted, { ...choices, which }) });
  }

  const caseList = byId('case');
  caseList.replaceChildren(...[...cases, { id: 'own' }].map((one) => {
    const option = document.createElement('option');
    option.value = one.id;
    option.dataset.say = `case.${one.id}`;
    return option;
  }));
  // Each language named in itself, for a learner who does not read the one on show.
  const languageList = byId('language');
  languageList.replaceChildren(...languages.map(({ tag, name, direction }) => {
    const option = document.createElement('option');
    option.value = tag;
    option.lang = tag;
    option.dir = direction;
    option.textContent = name;
    return option;
  }));
  languageList.addEventListener('change', () => {
    const tag = languageList.value;
    wordsFor(document, tag).then(() => apply(session.chooseLanguage, tag));
  });
  sayStill(document, wordsIn(language), languageTagged(language).direction);

  byId('data').addEventListener('submit', (event) => {
    event.preventDefault();
    sortTexts(typed(), casesOfTexts(typed(), state.cases, cases));
  });
  caseList.addEventListener('change', () => {
    const chosen = cases.find((one) => one.id === caseList.value);
    if (!chosen) return;
    const texts = textsOf(chosen, typed());
    for (const [which, field] of Object.entries(fields)) field.value = texts[which];
    const which = dataSetOf(chosen);
    sortTexts(texts, casesWithChosen(chosen, state.cases), {
      then: (sorted) => (which ? session.chooseWhich(sorted, which) : sorted), fromList: true,
    });
  });
  for (const radio of document.querySelectorAll('input[name="which"]')) {
    radio.addEventListener('change', () => apply(session.chooseWhich, radio.value));
  }
  for (const radio of document.querySelectorAll('input[name="mode"]')) {
    radio.addEventListener('change', () => apply(session.chooseMode, radio.value));
  }
  for (const what of session.expectations) {
    byId(`expect-${what}`).addEventListener('input', (event) => apply(session.expect, what, event.target.value));
  }
  byId('growth-guess-field').addEventListener('input', (event) => apply(session.guessGrowth, event.target.value));
  byId('growth-guess').addEventListener('submit', (event) => {
    event.preventDefault();
    apply(session.growthMeasured, JSON.parse(growth(state.growth.seed)));
  });
  byId('growth-seed').addEventListener('submit', (event) => {
    event.preventDefault();
    const seed = seedOf(byId('seed').value);
    if (seed === null) {
      apply(session.seedRefused);
      byId('seed').focus();
    } else {
      apply(session.growthMeasured, JSON.parse(growth(seed)));
    }
  });
  // The clipboard, where the browser lets the page write to it; or else the link, selected in a
  // field of its own, for the learner to copy.
  byId('copy-link').addEventListener('click', async () => {
    const link = linkOf(state);
    try {
      await navigator.clipboard.writeText(link);
      apply(session.linkOffered, 'copied', link);
    } catch {
      apply(session.linkOffered, 'selected', link);
      byId('link-text').focus();
      byId('link-text').select();
    }
  });
  document.defaultView.addEventListener('hashchange', () => followLink(new URL(location.href).hash));
  byId('speed').addEventListener('input', (event) => apply(session.setSpeed, Number(event.target.value)));
  byId('volume').addEventListener('input', (event) => apply(session.setVolume, Number(event.target.value) / 100));
  for (const [id, transition] of Object.entries(buttons)) {
    byId(id).addEventListener('click', () => apply(transition));
  }
  byId('summary-wrong').addEventListener('click', (event) => {
    const button = event.target.closest('button[data-step]');
    if (button) apply(session.openJudged, Number(button.dataset.step));
  });
  // A held Enter or Space on a button would press each button that the focus moves to.
  byId('answers').addEventListener('keydown', (event) => {
    if (event.repeat && (event.key === 'Enter' || event.key === ' ')) event.preventDefault();
  });
  document.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const id = keys[state.mode][keyOf(event)];
    if (!id || keptByFocus(event.target, event.key)) return;
    event.preventDefault();
    apply(buttons[id]);
  });

  paint(sceneOf(state, wordsIn(state.language)));
  followLink(new URL(location.href).hash);
}
