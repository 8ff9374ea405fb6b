// The languages that the page speaks, each named in itself, with the direction its text runs; which
// of them a learner gets; and their words (words.js). English is in the page's script; the other
// catalogues (zh-Hans.js, es.js, pt-BR.js, ar.js) are packed in the data block #catalogues
// (web/assemble.cmake), a fraction of their bytes, and unpacked when a language is first used.
import en from './en.js';
import { unpacked } from './unpack.js';
import { wordsOf } from './words.js';

export const languages = [
  { tag: 'en', name: 'English', direction: 'ltr' },
  { tag: 'zh-Hans', name: '\u4e2d\u6587\uff08\u7b80\u4f53\uff09', direction: 'ltr' },
  { tag: 'es', name: 'Espa\u00f1ol', direction: 'ltr' },
  { tag: 'pt-BR', name: 'Portugu\u00eas (Brasil)', direction: 'ltr' },
  { tag: 'ar', name: '\u0627\u0644\u0639\u0631\u0628\u064a\u0629', direction: 'rtl' },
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

// The direction in which the browser first paints the page, before its script has its words: that
// of the first of the learner's languages whose language subtag the page has, or English's. It is
// read without Intl, whose first use costs nearly a blank page's opening (bench/README.md), and so
// it is languageFor's choice's direction but where a tag names a script that the page lacks in that
// language ('zh-TW' before 'ar'): languageFor passes such a tag over, this does not, and the page
// turns when its words come.
export function directionFirstPainted(wanted, offered = languages) {
  const subtag = (tag) => tag.split('-')[0].toLowerCase();
  for (const tag of wanted) {
    const found = offered.find((language) => subtag(language.tag) === subtag(tag));
    if (found) return found.direction;
  }
  return languageTagged('en').direction;
}

export function languageTagged(tag) {
  return languages.find((language) => language.tag === tag);
}

// The words of each language loaded so far, kept for the page's life: loadedWords gives them to
// the loop (loop.js), which asks for a language's words only once loadWords has loaded them.
// English's too are made on first use, not as the script starts: the browser's Intl, which words
// need, costs as much as a blank page's opening the first time (bench/README.md, "The page").
const wordsByLanguage = new Map();
let packed = null;

// The words of the language with the tag, unpacked from the document's #catalogues the first time.
export async function loadWords(document, tag) {
  if (!wordsByLanguage.has(tag)) {
    if (tag !== 'en') packed ??= JSON.parse(new TextDecoder().decode(await unpacked(document, 'catalogues')));
    wordsByLanguage.set(tag, wordsOf(tag === 'en' ? en : packed[tag], tag));
  }
  return wordsByLanguage.get(tag);
}

// The words of a language that loadWords has loaded already.
export function loadedWords(tag) {
  return wordsByLanguage.get(tag);
}
