// The picture's motion (session.js's motion effect), with the Web Animations API, as FLIP does it:
// where each item stood before the paint is kept, the paint puts it in its new place, and an
// animation plays the difference from the one to the other. An item is the element of the
// picture whose data-item is its origin (model.js). Where the system asks for reduced motion,
// nothing moves: the picture's marks say what the step did.

// Where each item of the picture stands, by its origin: its box's corner, from the picture's own,
// so that the picture moved as a whole (a longer sentence above it) moves no item.
export function placesIn(picture) {
  const frame = picture.getBoundingClientRect();
  return new Map([...picture.querySelectorAll('[data-item]')].map((element) => {
    const box = element.getBoundingClientRect();
    return [element.dataset.item, { x: box.left - frame.left, y: box.top - frame.top, width: box.width, height: box.height }];
  }));
}

// The share of an exchange's time that the pair stands still in its old places, marked, before
// it slides: short, so that a step taken by hand soon after sees the slide.
export const holdShare = 0.2;

// The room on each side of the list that the picture's items are drawn in, up to the picture's
// frame: as far as an item may go out of the list's line on its way, since the picture clips what
// goes further (page.css keeps room above the numbers for it). An item that went further would
// cover the page's title or its controls, and take the taps meant for them.
function roomAround(picture) {
  const list = picture.querySelector('[data-item]')?.parentElement;
  if (!list) return { left: 0, right: 0, top: 0, bottom: 0 };
  const [frame, box] = [picture.getBoundingClientRect(), list.getBoundingClientRect()];
  return {
    left: Math.max(0, box.left - frame.left), right: Math.max(0, frame.right - box.right),
    top: Math.max(0, box.top - frame.top), bottom: Math.max(0, frame.bottom - box.bottom),
  };
}

const translated = ({ x, y }) => `translate(${x}px, ${y}px)`;

// An exchange, as the keyframes of one of its items, from the place it had before the exchange,
// `from`, to the place it has after it, `to`, both from the place it is drawn in, `drawn`, whose
// size it has: first still, in its old place with the pair's marks, then sliding on an arc, out
// of the line by a quarter of its size across it but no further than it goes along it (a name's
// row, as wide as its ten slots, by about a slot), nor than the `room` (roomAround) on its side,
// the one that goes towards the end of the list over the other (up in the row of numbers, right
// in the table of names), as a bubble rises, so that the two are seen to pass.
function exchangeFrames(from, to, drawn, room) {
  const away = { x: to.x - from.x, y: to.y - from.y };
  const length = Math.hypot(away.x, away.y) || 1;
  const across = { x: away.y / length, y: -away.x / length };
  const roomAcross = Math.max(across.x, 0) * room.right + Math.max(-across.x, 0) * room.left +
    Math.max(across.y, 0) * room.bottom + Math.max(-across.y, 0) * room.top;
  const arc = Math.min(0.25 * (Math.abs(across.x) * drawn.width + Math.abs(across.y) * drawn.height), length, roomAcross);
  const zIndex = away.x + away.y > 0 ? 1 : 0;
  const middle = {
    x: (from.x + to.x) / 2 + across.x * arc - drawn.x,
    y: (from.y + to.y) / 2 + across.y * arc - drawn.y,
  };
  const at = (place) => translated({ x: place.x - drawn.x, y: place.y - drawn.y });
  return [
    { offset: 0, transform: at(from), zIndex },
    { offset: holdShare, transform: at(from), zIndex, easing: 'ease-in' },
    { offset: (holdShare + 1) / 2, transform: translated(middle), zIndex, easing: 'ease-out' },
    { offset: 1, transform: at(to), zIndex },
  ];
}

// A pass's end, or the sorted end: each item named, `drawn` where it stands, hops a moment, up by
// an eighth of its height, or the `room` (roomAround) above it where that is less, and back.
function cueFrames(drawn, room) {
  const hop = Math.min(drawn.height / 8, room.top);
  return [
    { transform: 'none' },
    { transform: translated({ x: 0, y: -hop }), easing: 'ease-in' },
    { transform: 'none' },
  ];
}

// An item's position number is drawn with it, as the place it is drawn in: while the item moves
// from another place, the number it carries is not that place's, and is hidden until the end. A
// cell's number is its ::after, which draws a settled cell's ✓ too; but an exchange never moves a
// settled item (web/tests/rules/model.test.mjs holds every run to it), so no ✓ is hidden.
const hiddenFrames = [{ visibility: 'hidden' }, { visibility: 'hidden' }];
function positionHidden(element, duration) {
  const index = element.querySelector('.index');
  if (index) index.animate(hiddenFrames, { duration });
  else element.animate(hiddenFrames, { duration, pseudoElement: '::after' });
}

// Plays `motion` (session.js) on the picture, drawn anew since `before` (placesIn) was taken.
export function play(picture, before, motion) {
  const { items, direction, duration } = motion;
  const { matchMedia } = picture.ownerDocument.defaultView;
  if (matchMedia('(prefers-reduced-motion: reduce)').matches) return;
  const now = placesIn(picture);
  const room = roomAround(picture);
  const elementOf = (origin) => picture.querySelector(`[data-item="${origin}"]`);
  if (motion.move === 'exchange') {
    for (const origin of items.map(String)) {
      const then = before.get(origin);
      const drawn = now.get(origin);
      if (!then || !drawn) continue;
      // Stepped back, the item is drawn in its place before the exchange undone: that exchange's
      // own frames, from there to `then`, played in reverse, so that it slides back on the arc it
      // came by and ends held in its old place with the pair's marks.
      const frames = direction === 'backward' ? exchangeFrames(drawn, then, drawn, room) : exchangeFrames(then, drawn, drawn, room);
      elementOf(origin).animate(frames, { duration, direction: direction === 'backward' ? 'reverse' : 'normal' });
      positionHidden(elementOf(origin), duration);
    }
    return;
  }
  // The sorted end, item after item: each cue half the time, their starts spread over the rest.
  const each = motion.move === 'sorted' ? duration / 2 : duration;
  const spread = items.length > 1 ? (duration - each) / (items.length - 1) : 0;
  items.forEach((origin, index) => {
    const drawn = now.get(String(origin));
    if (drawn) elementOf(origin).animate(cueFrames(drawn, room), { duration: each, delay: index * spread });
  });
}
