// The languages that the page speaks, each a catalogue of its words (words.js) and the direction
// its text runs, and which of them a learner gets.
import en from './en.js';
import { wordsOf } from './words.js';

export const languages = [
  { tag: 'en', catalogue: en, direction: 'ltr' },
];

// The language of the first of the learner's languages (as navigator.languages lists them) that
// the page has: the same language in the same script, of any region, or English. So 'es-MX' gets
// Spanish, 'zh-CN' Simplified Chinese, and 'zh-TW', in the traditional script, none.
export function languageFor(wanted, offered = languages) {
  const maximized = (tag) => new Intl.Locale(tag).maximize();
  for (const tag of wanted) {
    let asked;
    try {
      asked = maximized(tag);
    } catch {
      continue;
    }
    const found = offered.find((language) => {
      const offeredTag = maximized(language.tag);
      return offeredTag.language === asked.language && offeredTag.script === asked.script;
    });
    if (found) return found.tag;
  }
  return 'en';
}

export function languageTagged(tag) {
  return languages.find((language) => language.tag === tag);
}

const wordsByLanguage = new Map();

// The words of the language with the tag (words.js), made once.
export function wordsIn(tag) {
  if (!wordsByLanguage.has(tag)) wordsByLanguage.set(tag, wordsOf(languageTagged(tag).catalogue, tag));
  return wordsByLanguage.get(tag);
}
