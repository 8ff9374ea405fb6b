// Data chosen to teach something, each a case that sets one data set or both; their names, what
// to watch for and what they show are the catalogue's words 'case.ID', 'case.ID.watchFor' and
// 'case.ID.lesson'. The program's own data come from the page, which has them from app/main.cpp.
export const teachingCases = [
  { id: 'sorted', numbers: '1 2 3 4 5' },
  { id: 'reversed', numbers: '5 4 3 2 1' },
  { id: 'smallest-last', numbers: '2 3 4 5 1' },
  { id: 'largest-first', numbers: '5 1 2 3 4' },
  { id: 'equal', numbers: '3 1 3 2 1' },
  { id: 'long-beginning', names: 'christine christina christian christa' },
  { id: 'capitals', names: 'bob Bob BOB bOb boB' },
  { id: 'nine-bytes', names: 'valentina ann valentin bo' },
];

// Every case offered, the program's own data first; `program` holds their texts.
export function casesWith(program) {
  return [{ id: 'program', ...program }, ...teachingCases];
}

// The texts of the two fields once the case is chosen: its own data, and the other field's as
// they stand.
export function textsOf(chosen, texts) {
  return { numbers: chosen.numbers ?? texts.numbers, names: chosen.names ?? texts.names };
}

// The data set that a case teaches on, where it sets only one.
export function whichOf(chosen) {
  if (chosen.numbers !== undefined && chosen.names === undefined) return 'numbers';
  if (chosen.names !== undefined && chosen.numbers === undefined) return 'names';
  return null;
}

// Whether the case teaches something, with a note of what to watch for and a lesson; the
// program's data and the learner's own have a plain note.
export function teaches(id) {
  return teachingCases.some((one) => one.id === id);
}

// The case of each data set once the texts are typed: the case it had, while the text is still
// that case's data, or else the first case whose data the text is, or else the learner's own.
export function casesOfTexts(texts, current, cases) {
  return Object.fromEntries(['numbers', 'names'].map((which) => {
    const had = cases.find((one) => one.id === current[which]);
    const found = had && had[which] === texts[which] ? had : cases.find((one) => one[which] === texts[which]);
    return [which, found ? found.id : 'own'];
  }));
}

// The case of each data set once a case is chosen: the chosen one for each data set it sets.
export function casesWithChosen(chosen, current) {
  return Object.fromEntries(['numbers', 'names'].map((which) =>
    [which, chosen[which] === undefined ? current[which] : chosen.id]));
}
