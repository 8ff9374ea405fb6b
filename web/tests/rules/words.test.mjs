// How a catalogue's messages are said: placeholders by name, counts by the language's plural
// rules, lists as the language joins them, and the learner's data set apart from the words.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { data, listOf, said, wordsOf } from '../../page/words.js';

const catalogue = {
  greeting: '{who} meets {whom}.',
  apples: { '=0': 'no apples', one: '{count} apple', other: '{count} apples' },
  basket: 'A basket of {apples}.',
  names: 'Names: {items}.',
};

test('a message is said with its placeholders filled by name, also with other messages', () => {
  const { say } = wordsOf(catalogue, 'en');
  assert.equal(say('greeting', { whom: 'Bo', who: 'Ann' }), 'Ann meets Bo.');
  assert.equal(say(said('basket', { apples: said('apples', { count: 3 }) })), 'A basket of 3 apples.');
});

test('a count chooses its form: an exact count first, then the language\'s plural category', () => {
  const english = wordsOf(catalogue, 'en');
  assert.deepEqual([0, 1, 2, 11, 1234].map((count) => english.say('apples', { count })),
                   ['no apples', '1 apple', '2 apples', '11 apples', '1,234 apples'], 'numbers as the language writes them');
  const arabic = wordsOf({ n: { zero: 'z', one: 'o', two: 't', few: 'f', many: 'm', other: 'x' } }, 'ar');
  assert.deepEqual([0, 1, 2, 3, 11, 100].map((count) => arabic.say('n', { count })), ['z', 'o', 't', 'f', 'm', 'x']);
});

test('numbers are written in the digits of the list and the code, where a language\'s default is another set', () => {
  for (const locale of ['ar', 'ar-EG', 'en']) {
    const words = wordsOf({ step: 'step {count}', volume: '{volume}' }, locale);
    assert.match(words.say('step', { count: 25 }), /25/, `${locale}: a number`);
    assert.match(words.say('volume', { volume: { percent: 0.5 } }), /50/, `${locale}: a percentage`);
  }
});

test('lists are joined as the language joins them, and data are isolated from the sentence', () => {
  const { say } = wordsOf(catalogue, 'en');
  assert.equal(say('names', { items: listOf(['a', 'b', 'c']) }), 'Names: a, b, and c.');
  assert.equal(say('greeting', { who: data('\u0639\u0644\u064a'), whom: 'Bo' }), '\u2068\u0639\u0644\u064a\u2069 meets Bo.');
});

test('a message that is missing, or a value it needs that is missing, is an error that names it', () => {
  const { say } = wordsOf(catalogue, 'en');
  assert.throws(() => say('farewell'), /no message farewell/);
  assert.throws(() => say('greeting', { who: 'Ann' }), /greeting needs a value for \{whom\}/);
  assert.throws(() => say('apples', {}), /apples needs a count/);
});
