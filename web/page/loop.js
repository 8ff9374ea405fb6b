// The page's one loop: it holds the state, hands each transition (session.js) the state and what
// the learner gave, paints the state that comes of it, and performs its effects, as data, in
// order, each from what the effect holds: its performers below are the one place where the page
// does what an effect asks (session.js lists the effects). Two things happen outside it: main.js
// loads the first language's words before the loop can start, to say the page's still words while
// the C++ loads; and the painter, when the control with the focus is hidden or drawn anew, gives
// the focus to its place in the new scene (paint.js, keepFocus).
import { loadedWords, loadWords } from './languages.js';
import * as session from './session.js';
import { sceneOf } from './scene.js';

// What each effect does, as the loop performs it: with its window, painter (paint.js) and player
// (player.js), its timer, and its dispatch for what follows.
export const performers = {
  sound: ({ tones, volume }, { player }) => player.play(tones, volume),
  soundOn: (effect, { player }) => player.start(),
  timer: ({ interval }, loop) => {
    if (loop.timer?.interval === interval) return;
    loop.window.clearInterval(loop.timer?.id);
    loop.timer = interval === null ? null
      : { interval, id: loop.window.setInterval(() => loop.dispatch(session.tick), interval) };
  },
  // Without a new entry in the history: the address keeps the learner's choices as they are made.
  address: ({ fragment }, { window: { history, location } }) => {
    if (new URL(location.href).hash !== fragment) history.replaceState(history.state, '', fragment);
  },
  catalogue: ({ language }, { window, dispatch }) =>
    loadWords(window.document, language).then(() => dispatch(session.languageLoaded, language)),
  // A browser without a clipboard for the page has no navigator.clipboard at all.
  copy: ({ link }, { window, dispatch }) => Promise.resolve().then(() => window.navigator.clipboard.writeText(link)).then(
    () => dispatch(session.linkOffered, 'copied', link),
    () => dispatch(session.linkOffered, 'selected', link),
  ),
  focus: ({ on, select }, { painter }) => painter.focus(on, select),
  motion: (motion, { painter }) => painter.move(motion),
  reveal: ({ on }, { painter }) => painter.reveal(on),
};

// Starts the loop from `state`, painted at once by `painter` (paint.js), with `player` (player.js)
// for the tones, in `window`, whose document, history, location, navigator and interval timers it
// uses; gives dispatch(transition, ...values), which takes a transition and performs it.
export function startLoop({ window, state: first, painter, player }) {
  let state = first;
  const loop = { window, painter, player, dispatch, timer: null };

  // In the words of the state's language, which languages.js keeps once loaded: a state takes a
  // language only in languageLoaded, which follows its catalogue's effect.
  function paint() {
    const words = loadedWords(state.language);
    painter.paint(sceneOf(state, words), words);
  }

  function dispatch(transition, ...values) {
    const { state: next, effects } = transition(state, ...values);
    if (next === state && effects.length === 0) return;
    state = next;
    paint();
    for (const effect of effects) performers[effect.effect](effect, loop);
  }

  paint();
  return { dispatch, state: () => state };
}
