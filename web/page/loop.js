// The page's one loop: it holds the state, hands each transition (session.js) the state and what
// the learner gave, paints the state that comes of it, and performs its effects, as data, in
// order: the runner below is the one place where the page plays a sound, writes its address,
// keeps time, loads a language, writes to the clipboard, moves the focus or scrolls the page.
import { loadedWords, loadWords } from './languages.js';
import * as session from './session.js';
import { sceneOf } from './scene.js';
import { tonesOf } from './sound.js';

// Starts the loop from `state`, painted at once by `painter` (paint.js), with `player` (player.js)
// for the tones; gives dispatch(transition, ...values), which takes a transition and performs it.
export function startLoop({ window, state: first, painter, player }) {
  let state = first;
  let timer = null;
  const { document, history, location, navigator } = window;

  // In the words of the state's language, which languages.js keeps once loaded: a state takes a
  // language only in languageLoaded, which follows its catalogue's effect.
  function paint() {
    const words = loadedWords(state.language);
    painter.paint(sceneOf(state, words), words);
  }

  // What each effect does (session.js says what each means).
  const performers = {
    sound: ({ number }) => player.play(tonesOf(session.runShown(state), number), state.sound.volume),
    soundOn: () => player.start(),
    timer: ({ interval }) => {
      if (timer?.interval === interval) return;
      clearInterval(timer?.id);
      timer = interval === null ? null : { interval, id: setInterval(() => dispatch(session.tick), interval) };
    },
    // Without a new entry in the history: the address keeps the learner's choices as they are made.
    address: ({ fragment }) => {
      if (new URL(location.href).hash !== fragment) history.replaceState(history.state, '', fragment);
    },
    catalogue: ({ language }) => loadWords(document, language).then(() => dispatch(session.languageLoaded, language)),
    // A browser without a clipboard for the page has no navigator.clipboard at all.
    copy: ({ link }) => Promise.resolve().then(() => navigator.clipboard.writeText(link)).then(
      () => dispatch(session.linkOffered, 'copied', link),
      () => dispatch(session.linkOffered, 'selected', link),
    ),
    focus: ({ on, select }) => painter.focus(on, select),
    reveal: ({ on }) => painter.reveal(on),
  };

  function dispatch(transition, ...values) {
    const { state: next, effects } = transition(state, ...values);
    if (next === state && effects.length === 0) return;
    state = next;
    paint();
    for (const effect of effects) performers[effect.effect](effect);
  }

  paint();
  return { dispatch, state: () => state };
}
