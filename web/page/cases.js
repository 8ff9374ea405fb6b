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
export function dataSetOf(chosen) {
  if (chosen.numbers !== undefined && chosen.names === undefined) return 'numbers';
  if (chosen.names !== undefined && chosen.numbers === undefined) return 'names';
  return null;
}

// The case that texts typed by the learner stand for: the case chosen, while they are still its
// data, or else the learner's own.
export function caseOfTexts(texts, chosenId, cases) {
  const chosen = cases.find((one) => one.id === chosenId);
  const still = chosen && ['numbers', 'names'].every((which) =>
    chosen[which] === undefined || chosen[which] === texts[which]);
  return still ? chosenId : 'own';
}
