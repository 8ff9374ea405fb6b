// A link to the page as the learner has set it: the data, the data set, the mode, the case and the
// seed of the shuffle, written into the fragment of the page's address, and read back from it.
// The fragment is read by the URL standard's own rules (URLSearchParams), and only these keys are
// read: the page acts on nothing else of its address. The data are not checked here: they go
// through the C++'s reader, as the fields' data do.
import { casesOfTexts, casesWith, casesWithChosen, whichOf, textsOf } from './cases.js';
import { seedOf } from './growth.js';
import { dataSets, modes } from './session.js';

export function fragmentOf(state) {
  const params = new URLSearchParams([
    ['numbers', state.texts.numbers], ['names', state.texts.names], ['which', state.which],
    ['mode', state.mode], ['case', state.cases[state.which]], ['seed', String(state.growth.seed)],
  ]);
  return `#${params}`;
}

// The address that links to the page start from, the page's own without its fragment: and
// without a query, which is whatever a server put there, not the learner's to hand on.
export function pageOf(address) {
  const page = new URL(address);
  page.hash = '';
  page.search = '';
  return page.href;
}

export function linkOf(state) {
  return `${state.page}${fragmentOf(state)}`;
}

// What a fragment chooses: each data set's text as it stands, and the data set, the mode, the case
// and the seed where it names one that the page has.
export function choicesOf(fragment) {
  // A fragment that gives no value, such as #names, the id of a part of the page, is the browser's.
  if (!fragment.includes('=')) return {};
  const params = new URLSearchParams(fragment.replace(/^#/, ''));
  const choices = {};
  for (const which of dataSets) {
    if (params.has(which)) choices[which] = params.get(which);
  }
  if (dataSets.includes(params.get('which'))) choices.which = params.get('which');
  if (modes.includes(params.get('mode'))) choices.mode = params.get('mode');
  if (params.has('case')) choices.caseId = params.get('case');
  const seed = seedOf(params.get('seed') ?? '');
  if (seed !== null) choices.seed = seed;
  return choices;
}

// The texts that a link's choices put in the fields, from `texts` as they stand: the link's data,
// else its case's; the case of each data set, `current` (cases.js) but for those that the link's
// case sets, and the learner's own where the texts are not the case's data; and the data set on
// show: the link's, else the one that its case teaches on, as where the case is chosen from the
// list. A case that the page does not offer is ignored.
export function textsOfChoices(choices, texts, current, cases) {
  const chosen = cases.find((one) => one.id === choices.caseId);
  const given = chosen ? textsOf(chosen, texts) : texts;
  const linked = { numbers: choices.numbers ?? given.numbers, names: choices.names ?? given.names };
  const which = choices.which ?? (chosen ? whichOf(chosen) ?? undefined : undefined);
  const had = chosen ? casesWithChosen(chosen, current) : current;
  return { texts: linked, casesOfData: casesOfTexts(linked, had, cases), which };
}

// Whether the page opened at `fragment` starts on the picture that its HTML holds (main.js), the
// first step of the program's numbers, watched: not where the link chooses other numbers, the
// names or judging.
export function startsOnFirstPicture(fragment, program) {
  const choices = choicesOf(fragment);
  const { texts, which } = textsOfChoices(choices, program, { numbers: 'program', names: 'program' }, casesWith(program));
  return texts.numbers === program.numbers && (which ?? 'numbers') === 'numbers' && (choices.mode ?? 'watch') === 'watch';
}
