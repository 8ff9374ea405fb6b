// The page's languages: each catalogue has every message, with the same placeholders and every
// plural form its language needs, and a learner gets the first of their languages that the page has.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { directionFirstPainted, languageFor, languages, languageTagged } from '../../page/languages.js';
import en from '../../page/en.js';

// Each language's catalogue, as web/pack_catalogues.mjs finds it.
const catalogues = await Promise.all(languages.map(async ({ tag }) =>
  ({ tag, catalogue: (await import(`../../page/${tag}.js`)).default })));

const placeholdersOf = (text) => new Set([...text.matchAll(/\{(\w+)\}/g)].map((found) => found[1]));
const sorted = (set) => [...set].sort();

// A message's placeholders, but for the count of a plural message, which a form may say in words.
function placeholders(message) {
  if (typeof message === 'string') return sorted(placeholdersOf(message));
  const all = Object.values(message).map((form) => sorted(placeholdersOf(form)).filter((name) => name !== 'count'));
  return all.every((names) => names.join() === all[0].join()) ? all[0] : all;
}

for (const { tag, catalogue } of catalogues) {
  test(`the ${tag} catalogue has every message of the English one, with the same placeholders`, () => {
    assert.deepEqual(Object.keys(catalogue).sort(), Object.keys(en).sort(), 'the messages');
    for (const [key, message] of Object.entries(en)) {
      assert.equal(typeof catalogue[key], typeof message, `${key}: a text, or forms for a count`);
      assert.deepEqual(placeholders(catalogue[key]), placeholders(message), `${key}: the placeholders`);
    }
  });

  test(`the ${tag} catalogue has every plural form its language needs, each that may stand for many saying the count`, () => {
    const needed = new Intl.PluralRules(tag).resolvedOptions().pluralCategories;
    for (const [key, message] of Object.entries(catalogue)) {
      if (typeof message !== 'object') continue;
      const missing = needed.filter((category) => !(category in message));
      assert.deepEqual(missing, [], `${key}: the plural forms of ${tag}`);
      // Only a form for an exact count, or for one or two, may say its count in words.
      if (!placeholdersOf(en[key].other).has('count')) continue;
      const silent = Object.keys(message).filter((form) =>
        ['few', 'many', 'other'].includes(form) && !placeholdersOf(message[form]).has('count'));
      assert.deepEqual(silent, [], `${key}: forms of ${tag} that leave out the count`);
    }
  });
}

// Where a language says 0 as it says 1 (Portuguese: "0 passada"), each count of the run, which may be
// 0, has a form of its own for 0.
for (const { tag, catalogue } of catalogues.filter((one) => new Intl.PluralRules(one.tag).select(0) === 'one')) {
  test(`the ${tag} catalogue, whose language says 0 as 1, has a form for 0 in each count of the run`, () => {
    const counts = Object.keys(en).filter((key) => key.startsWith('count.'));
    assert.deepEqual(counts.filter((key) => !('=0' in catalogue[key])), [], `the counts of ${tag} that say 0 as 1`);
  });
}

test('a learner gets the first of their languages that the page has, in its script, of any region', () => {
  const offered = ['en', 'zh-Hans', 'es', 'pt-BR', 'ar'].map((tag) => ({ tag }));
  const rows = [
    [['es-MX', 'en'], 'es'], [['zh-CN'], 'zh-Hans'], [['zh'], 'zh-Hans'], [['zh-TW', 'pt-PT'], 'pt-BR'],
    [['ar-EG'], 'ar'], [['fr-FR', 'de'], 'en'], [[], 'en'], [['not a tag', 'es'], 'es'],
  ];
  for (const [wanted, got] of rows) assert.equal(languageFor(wanted, offered), got, `for ${wanted.join(', ')}`);
});

test('the page is first painted in the direction of the language that the learner then gets, but where a tag names a script that the page lacks', () => {
  const lists = [['ar'], ['ar-EG', 'en'], ['en-US', 'ar'], ['fr-FR', 'ar-SA'], ['AR'], ['zh-CN', 'ar'], ['pt-PT'], ['es-419'],
    ['de', 'fr'], [], ['not a tag', 'ar']];
  for (const wanted of lists) {
    assert.equal(directionFirstPainted(wanted), languageTagged(languageFor(wanted)).direction,
                 `first painted for ${wanted.join(', ') || 'no language'}, in another direction than the language it gets`);
  }
  // Traditional Chinese, which the page lacks, before Arabic: first painted left to right, as
  // Chinese, then turned when the Arabic words come.
  assert.deepEqual([directionFirstPainted(['zh-TW', 'ar']), languageFor(['zh-TW', 'ar'])], ['ltr', 'ar']);
});

test('each language is found by its tag, and reads in the direction that Intl gives its script', () => {
  assert.deepEqual(languages.map((language) => languageTagged(language.tag)), languages);
  for (const { tag, direction } of languages) {
    const locale = new Intl.Locale(tag);
    assert.equal(direction, (locale.getTextInfo?.() ?? locale.textInfo).direction, `the direction of ${tag}`);
  }
});
