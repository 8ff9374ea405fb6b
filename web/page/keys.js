// The page's keyboard: which button each key presses, the key as the page names it, a press held
// down, and the keys that the control with the focus keeps for itself. input.js hands these the
// learner's key events.

// The button that each key presses, by its name (scene.js), in each mode, wherever the focus is
// but on a control that keeps the key for itself (keptByFocus). A key held down presses it again
// and again, as the keyboard repeats it: the steps go on, but a step answered is never answered
// again.
export const keys = {
  watch: {
    Home: 'first', PageUp: 'previousPass', ArrowLeft: 'back', ' ': 'play',
    ArrowRight: 'forward', PageDown: 'nextPass', End: 'last', u: 'undo', m: 'sound',
  },
  judge: {
    e: 'answerExchange', l: 'answerLeave', a: 'answerAnother', s: 'answerStop',
    n: 'nextStep', Home: 'startAgain', Escape: 'backToResults', u: 'undo', m: 'sound',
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

// Whether a key is Enter or Space held down on a button, which would press each answer button
// that the focus moves to in turn: an answer is given by a press, not by a key held.
export function repeatedPress({ key, repeat }) {
  return repeat && (key === 'Enter' || key === ' ');
}

// Whether the element with the focus (`target`, read only for its name, type, role, tab index and
// sizes) keeps the key for itself: a text field or the list of cases every key, a radio button its
// arrows and Space, the speed slider its arrows and the keys that move it to an end or by a page,
// a box wider or taller than its place (a region that takes the focus) the keys that scroll it
// that way, since a keyboard has no other way to its hidden part, and a button or the summary of
// a part that opens Space and Enter, which press it.
export function keptByFocus(target, key) {
  const { localName, type } = target;
  if (localName === 'select' || localName === 'textarea') return true;
  if (target.getAttribute('role') === 'region' && target.getAttribute('tabindex') === '0') {
    const across = target.scrollWidth > target.clientWidth && ['ArrowLeft', 'ArrowRight'].includes(key);
    const down = target.scrollHeight > target.clientHeight &&
      ['ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End', ' '].includes(key);
    return across || down;
  }
  if (localName === 'input') {
    if (type === 'radio') return key.startsWith('Arrow') || key === ' ';
    if (type === 'range') return key.startsWith('Arrow') || ['Home', 'End', 'PageUp', 'PageDown'].includes(key);
    return true;
  }
  return (localName === 'button' || localName === 'summary') && (key === ' ' || key === 'Enter');
}
