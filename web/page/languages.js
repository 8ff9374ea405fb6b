// The languages that the page speaks, each a catalogue of its words (words.js) and the direction
// its text runs, and which of them a learner gets.
import ar from './ar.js';
import en from './en.js';
import es from './es.js';
import ptBR from './pt-BR.js';
import { wordsOf } from './words.js';
import zhHans from './zh-Hans.js';

export const languages = [
  { tag: 'en', catalogue: en, direction: 'ltr' },
  { tag: 'zh-Hans', catalogue: zhHans, direction: 'ltr' },
  { tag: 'es', catalogue: es, direction: 'ltr' },
  { tag: 'pt-BR', catalogue: ptBR, direction: 'ltr' },
  { tag: 'ar', catalogue: ar, direction: 'rtl' },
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
