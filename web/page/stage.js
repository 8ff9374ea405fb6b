// What the page's layout adds to the learner's path, beside the state: the stage kept in sight
// when a step judged wrongly is opened from the results under it, the loop's lit line kept in
// sight in its box, and a word after "Sort these", which is otherwise silent when the data typed
// are the ones on show already.
export function keepStageInSight(document) {
  const byId = (id) => document.getElementById(id);
  const { location } = document.defaultView;
  const form = byId('data');
  const said = { same: byId('data-same'), sorted: byId('data-sorted') };
  const say = (which) => {
    for (const [name, part] of Object.entries(said)) part.hidden = name !== which;
  };
  // The address holds the data on show (link.js): a sort that leaves it as it was changed nothing.
  let before = null;
  document.addEventListener('submit', (event) => {
    if (event.target === form) before = location.hash;
  }, true);
  document.addEventListener('submit', (event) => {
    if (event.target !== form) return;
    if (form.querySelector('[aria-invalid="true"]')) say(null);
    else say(location.hash === before ? 'same' : 'sorted');
  });
  form.addEventListener('input', () => say(null));

  // The step opened changes the stage: its picture and sentence come into sight, unless that would
  // hide the button that has the focus.
  byId('summary-wrong').addEventListener('click', (event) => {
    if (!event.target.closest('button[data-step]')) return;
    const { innerHeight } = document.defaultView;
    if (byId('picture').getBoundingClientRect().top < 0 || byId('sentence').getBoundingClientRect().bottom > innerHeight) {
      byId('picture').scrollIntoView({ block: 'start' });
    }
    const focused = document.activeElement.getBoundingClientRect();
    if (focused.top < 0 || focused.bottom > innerHeight) document.activeElement.scrollIntoView({ block: 'nearest' });
  });

  // The code's box is as tall as the window allows and scrolls: the line lit by the step comes
  // into its view as it changes, without moving the page.
  const box = byId('code').closest('pre');
  new document.defaultView.MutationObserver(() => {
    const lit = box.querySelector('.at-work');
    if (!lit) return;
    const [line, shown] = [lit.getBoundingClientRect(), box.getBoundingClientRect()];
    if (line.top < shown.top || line.bottom > shown.bottom) {
      box.scrollTop += line.top - shown.top - (shown.height - line.height) / 2;
    }
  }).observe(byId('code'), { subtree: true, attributeFilter: ['class'] });
}
