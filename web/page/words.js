// The page's words: every text it shows or speaks is a message of a catalogue, found by its key
// and filled in by name, so that a language orders its own words. A message is
//   - a text with placeholders in braces: 'Pass {pass} ends with {exchanges}.';
//   - or, for a count, a text for each plural category that Intl.PluralRules gives the language
//     ('zero', 'one', 'two', 'few', 'many', 'other'), where an exact count such as '=0' goes first.
//
// What fills a placeholder is a string, a number (written as the language writes numbers, by
// Intl.NumberFormat, in the digits 0 to 9 that the list, the code and the learner's data are
// written in, even where a language's default is another set, as Arabic's is in some engines
// and regions), another message (say(key, values)), a list of
// them (listOf), or the learner's own data (data), which is set apart from the words around it by
// Unicode's isolating marks so that a name in one script never reorders a sentence in another.

// A message to be said: its key and what fills its placeholders.
export function said(key, values = {}) {
  return { key, values };
}

// Items to be said as one list, "a, b and c", as the language joins them.
export function listOf(items) {
  return { list: items };
}

// A share from 0 to 1, said as a percentage in the language's way.
export function percent(share) {
  return { percent: share };
}

// The learner's data, or a value drawn from them, as it stands, set apart from the sentence.
export function data(text) {
  return { data: String(text) };
}

const firstStrongIsolate = '\u2068';
const popDirectionalIsolate = '\u2069';

// The words of one catalogue in one language: say(message) gives the text of a message that
// said() made, or of a key and its values.
export function wordsOf(catalogue, locale) {
  const plurals = new Intl.PluralRules(locale);
  const lists = new Intl.ListFormat(locale, { style: 'long', type: 'conjunction' });
  const percents = new Intl.NumberFormat(locale, { style: 'percent', numberingSystem: 'latn' });
  const numbers = new Intl.NumberFormat(locale, { maximumFractionDigits: 1, numberingSystem: 'latn' });

  function text(value) {
    if (typeof value === 'string') return value;
    if (typeof value === 'number') return numbers.format(value);
    if ('data' in value) return `${firstStrongIsolate}${value.data}${popDirectionalIsolate}`;
    if ('list' in value) return lists.format(value.list.map(text));
    if ('percent' in value) return percents.format(value.percent);
    return say(value.key, value.values);
  }

  function say(key, values = {}) {
    let message = catalogue[key];
    if (message === undefined) throw new Error(`the catalogue has no message ${key}`);
    if (typeof message === 'object') {
      const { count } = values;
      if (typeof count !== 'number') throw new Error(`the message ${key} needs a count`);
      message = message[`=${count}`] ?? message[plurals.select(count)] ?? message.other;
    }
    return message.replace(/\{(\w+)\}/g, (placeholder, name) => {
      if (!(name in values)) throw new Error(`the message ${key} needs a value for {${name}}`);
      return text(values[name]);
    });
  }

  return {
    locale,
    say: (message, values) => (typeof message === 'string' ? say(message, values) : text(message)),
    number: (value) => numbers.format(value),
  };
}

// The text without the isolating marks: what a reader sees.
export function seen(text) {
  return text.replace(/[\u2068\u2069]/g, '');
}
