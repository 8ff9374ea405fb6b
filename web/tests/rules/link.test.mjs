// A challenge as a link: every state written into the fragment and read back is the same page;
// a fragment's bad data are refused as the fields refuse them; nothing but the page's keys is read.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { choicesOf, fragmentOf, linkOf, pageOf, startsOnFirstPicture } from '../../page/link.js';
import { sceneOf } from '../../page/scene.js';
import { cases, english, program, recordedFor, source } from './runs.mjs';
import { record, states as session } from './transitions.mjs';

const page = 'file:///home/teacher/bubble-demo.html';

function opened() {
  return session.firstState({ recorded: recordedFor(program.numbers, program.names), texts: program, cases: { numbers: 'program', names: 'program' }, page });
}

// The page follows a fragment as input.js has it do: by the session's own transition.
function followed(state, fragment) {
  return session.linkFollowed(state, fragment, record);
}

const chosen = (state) => ({
  texts: state.texts, which: state.which, mode: state.mode, cases: state.cases, seed: state.growth.seed,
  runs: state.runs, errors: state.errors,
});

function withTexts(state, texts, caseId = 'own') {
  const casesOfData = { numbers: texts.numbers === program.numbers ? 'program' : caseId,
                        names: texts.names === program.names ? 'program' : caseId };
  return session.dataSorted(state, { texts, record, cases: casesOfData });
}

// The page with another seed standing, its figures not yet asked for.
function seeded(seed) {
  const state = opened();
  return { ...state, growth: { ...state.growth, seed, seedText: String(seed) } };
}

// States to write and read back: every case, both data sets and modes, data with every character
// that a URL treats apart, and seeds.
const states = [
  ['the page as it opens', opened()],
  ...cases.map((one) => [`the case ${one.id}, judged`, session.chooseMode(
    withTexts(opened(), { numbers: one.numbers ?? program.numbers, names: one.names ?? program.names }, one.id), 'judge')]),
  ['the names, watched', session.chooseWhich(opened(), 'names')],
  ['the names, judged', session.chooseMode(session.chooseWhich(opened(), 'names'), 'judge')],
  ['numbers with signs and commas', withTexts(opened(), { numbers: '-5, 0, 2147483647 -2147483648', names: 'ann' })],
  ['names with a URL\'s own characters', withTexts(opened(), { numbers: '1', names: 'a&b=c #x %20 +y ?z' })],
  ['names in other scripts, spaced oddly', withTexts(opened(), { numbers: ' 3  1 ', names: 'J\u00f6rg\t\u5f20\u4f1f \u0639\u0644\u064a' })],
  ['another seed', seeded(4294967295)],
  ['seed 0', seeded(0)],
];

for (const [name, state] of states) {
  test(`${name}: written into a link and opened, gives the same page`, () => {
    assert.ok(Object.values(state.errors).every((error) => error === null), 'the state to write has good data');
    const fragment = fragmentOf(state);
    const reopened = followed(opened(), fragment);
    assert.deepEqual(chosen(reopened), chosen(state), 'the choices read back from the link');
    assert.equal(fragmentOf(reopened), fragment, 'the same link again');
    assert.deepEqual(sceneOf(reopened, english), sceneOf(state, english), 'the same scene');
  });
}

test('the link is the page\'s address with the choices in its fragment', () => {
  const state = session.chooseMode(withTexts(opened(), { numbers: '3 1 2', names: 'bo al' }), 'judge');
  assert.equal(linkOf(state), `${page}#numbers=3+1+2&names=bo+al&which=numbers&mode=judge&case=own&seed=1`);
  assert.equal(sceneOf(state, english).link.href, linkOf(state));
});

// Each row: a fragment of bad data, and the field whose error it must show.
const badLinks = [
  ['a number past 32 bits', '#numbers=7+3+2147483648&mode=judge', 'numbers', '7 3 2147483648'],
  ['a ten-byte name', '#names=joe+Maximilia1&which=names', 'names', 'joe Maximilia1'],
  ['an empty list', '#numbers=&mode=judge', 'numbers', ''],
  ['stray characters', '#numbers=7%2C+3x%2C+9', 'numbers', '7, 3x, 9'],
];

for (const [name, fragment, which, text] of badLinks) {
  test(`a link with ${name} shows the field's own error and runs nothing`, () => {
    const before = opened();
    const after = followed(before, fragment);
    const typed = { ...program, [which]: text };
    const fieldsError = recordedFor(typed.numbers, typed.names)[which];
    assert.deepEqual(after.errors[which], fieldsError, 'the error that the same text typed into the field gives');
    assert.equal(after.runs, before.runs, 'the runs on show are the page\'s own');
    assert.deepEqual([after.which, after.mode], [before.which, before.mode], 'nothing else of the link taken');
  });
}

test('unknown keys, and values that name nothing the page has, are ignored', () => {
  const plain = '#numbers=5+4&which=names&mode=judge&seed=7';
  assert.deepEqual(choicesOf(`${plain}&colour=red&numbers=9&script=alert(1)`), choicesOf(plain),
                   'an unknown key, or a key given twice');
  assert.deepEqual(choicesOf('#which=letters&mode=race&seed=-1&seed2=3'), {}, 'values that name nothing');
  assert.deepEqual(choicesOf(''), {}, 'no fragment');
  for (const part of ['#names', '#numbers', '#growth']) {
    assert.deepEqual(choicesOf(part), {}, `${part}, a part of the page, chooses nothing`);
  }
  assert.deepEqual(choicesOf('#names='), { names: '' }, 'names given empty are data, which the reader refuses');
  const emptied = followed(opened(), '#names=');
  assert.deepEqual([emptied.typed.names, Boolean(emptied.errors.names)], ['', true],
                   'names given empty stand in their field, refused, rather than the names before them');
  assert.deepEqual(choicesOf('numbers=5'), { numbers: '5' }, 'without its #');
  assert.deepEqual(chosen(followed(opened(), '#colour=red')), chosen(opened()), 'a link of unknown keys changes nothing');
});

test('the page says a link was handed over only while it is the link to the page as it stands', () => {
  const state = opened();
  const copied = session.linkOffered(state, 'copied', linkOf(state));
  assert.equal(sceneOf(copied, english).link.offered, english.say('link.copied'));
  const texts = { ...program, numbers: '5 4 3 2 1' };
  const changed = session.dataSorted(copied, { texts, record, cases: { numbers: 'own', names: 'program' } });
  assert.equal(sceneOf(changed, english).link.offered, '', 'new data, the link copied before is not theirs');
  const selected = session.linkOffered(state, 'selected', linkOf(state));
  assert.equal(sceneOf(session.chooseMode(selected, 'judge'), english).link.selected, false, 'judging, the field of the old link goes');
});

test('a link that names a case takes its data; data that are not the case\'s are the learner\'s own', () => {
  const reversed = followed(opened(), '#case=reversed');
  assert.deepEqual([reversed.texts.numbers, reversed.cases.numbers], ['5 4 3 2 1', 'reversed']);
  const capitals = followed(session.chooseWhich(opened(), 'numbers'), '#case=capitals');
  assert.deepEqual([capitals.texts.names, capitals.which], ['bob Bob BOB bOb boB', 'names'], 'the case\'s data set on show');
  assert.equal(followed(opened(), '#case=capitals&which=numbers').which, 'numbers', 'the link\'s own data set first');
  const other = followed(opened(), '#case=reversed&numbers=1+2');
  assert.deepEqual([other.texts.numbers, other.cases.numbers], ['1 2', 'own']);
  assert.equal(followed(opened(), '#case=nonsense').cases.numbers, 'program', 'a case the page does not offer');
});

test('the README\'s keys of a link name each case that the page offers, and the learner\'s own', () => {
  const readme = readFileSync(join(source, 'README.md'), 'utf8').replace(/\s+/g, ' ');
  const named = readme.match(/`case` \(([^)]*)\)/)?.[1] ?? '';
  assert.deepEqual([...named.matchAll(/`([^`]+)`/g)].map(([, id]) => id), [...cases.map((one) => one.id), 'own'],
                   'the cases that the README names as a link\'s `case`');
});

test('a link starts from the page\'s own address, without its fragment and without a server\'s query', () => {
  const rows = [
    ['file:///home/teacher/bubble-demo.html', 'file:///home/teacher/bubble-demo.html'],
    ['file:///home/teacher/bubble-demo.html#numbers=1+2&mode=judge', 'file:///home/teacher/bubble-demo.html'],
    ['https://example.org/sorts/bubble-demo.html?from=mail&id=7#which=names', 'https://example.org/sorts/bubble-demo.html'],
  ];
  for (const [address, itself] of rows) assert.equal(pageOf(address), itself, address);
});

// The picture of a state as drawn, without the words that say it.
const drawingOf = (state) => {
  const { description, ...drawing } = sceneOf(state, english).picture;
  return JSON.stringify(drawing);
};

test('a page opened from a link starts on the picture of its HTML exactly where the link leaves it the first', () => {
  const first = drawingOf(opened());
  const links = [
    '', '#names', '#seed=7', '#names=bo+al', '#which=numbers&mode=watch&case=program', `#numbers=${program.numbers}`,
    '#numbers=6+2+9+1', '#which=names', '#mode=judge', '#case=reversed', '#case=capitals', '#case=reversed&numbers=1+2',
    ...states.map(([, state]) => fragmentOf(state)),
  ];
  for (const link of links) {
    assert.equal(startsOnFirstPicture(link, program), drawingOf(followed(opened(), link)) === first,
                 `${link || 'no fragment'}: whether the page starts on the picture of its HTML`);
  }
  for (const [name, link] of badLinks) {
    assert.equal(startsOnFirstPicture(link, program), false, `a link with ${name}, which only the C++ can refuse, waits for it`);
  }
});
