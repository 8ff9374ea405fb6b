// The page's one loop: it holds the state, hands each transition (session.js) the state and what
// the learner gave, paints the state that comes of it, and performs its effects, as data, in
// order, each from what the effect holds: the runner below is the one place where the page plays
// a sound, writes its address, keeps time, loads a language that the learner asks for, writes to
// the clipboard, moves the focus where a transition asks, scrolls the page or moves the picture's
// items. Two things happen outside it: main.js loads the first language's words before the loop
// can start, to say the page's still words while the C++ loads; and the painter, when the control
// with the focus is hidden or drawn anew, gives the focus to its place in the new scene (paint.js,
// keepFocus).
import { loadedWords, loadWords } from './languages.js';
import * as session from './session.js';
import { sceneOf } from './scene.js';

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
    sound: ({ tones, volume }) => player.play(tones, volume),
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
    motion: (motion) => painter.move(motion),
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
