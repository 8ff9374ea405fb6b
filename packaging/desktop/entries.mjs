// Writes the page's desktop entry and its AppStream metainfo, in every language of the page: the
// name is the page's heading, from its catalogues; the rest is said in words.mjs, as a software
// centre shows it; the releases are those of NEWS, the screenshots the README's.
//
//   node packaging/desktop/entries.mjs ID PAGE HOMEPAGE LICENCE PAGE_LICENCE OUTPUT_FOLDER
//
// ID is the component's reverse-DNS id, which names both files and the icon; PAGE the installed
// page, which the entry opens in the user's browser; HOMEPAGE the address under which a release
// publishes its screenshots (HOMEPAGE/screenshots/NAME); LICENCE the SPDX name of the project's
// licence, the metainfo's own; PAGE_LICENCE the page's, an SPDX expression.
import { readFileSync, writeFileSync } from 'node:fs';
import { languages } from '../../web/page/languages.js';
import desktopWords from './words.mjs';

const [id, page, homepage, licence, pageLicence, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: entries.mjs ID PAGE HOMEPAGE LICENCE PAGE_LICENCE OUTPUT_FOLDER');
  process.exit(2);
}

// Desktop entries and AppStream name a language by its POSIX locale, the page by its BCP 47 tag.
const locale = (tag) => ({ 'zh-Hans': 'zh_CN', 'pt-BR': 'pt_BR' })[tag] ?? tag;
const catalogues = [];
for (const { tag } of languages) {
  const ownWords = desktopWords[tag];
  if (!ownWords) throw new Error(`words.mjs has no words in ${tag}, a language of the page`);
  catalogues.push({ tag, locale: locale(tag), words: (await import(`../../web/page/${tag}.js`)).default, own: ownWords });
}
// The developer's id is the project's home page's host reversed: the component's id without the
// project's name.
const developer = id.slice(0, id.lastIndexOf('.'));
const english = catalogues.find(({ tag }) => tag === 'en');
if (!english) throw new Error('the page has no English catalogue, the entries\' default');

// A message of the page's catalogue, which here has no placeholder that the page fills.
function said(words, key) {
  if (typeof words[key] !== 'string') throw new Error(`a catalogue lacks the message ${key}`);
  if (/\{\w+\}/.test(words[key])) throw new Error(`${key} has a placeholder, which nothing fills here`);
  return words[key];
}
// A message of words.mjs: PATH its keys, such as ['captions', 'judge.png']. Its one placeholder,
// {name}, is the name under which the menu shows the page, the page's heading.
function own(catalogue, path) {
  const text = path.reduce((words, key) => words?.[key], catalogue.own);
  if (typeof text !== 'string') throw new Error(`words.mjs lacks ${path.join(' ')} in ${catalogue.tag}`);
  return text.replace(/\{(\w+)\}/g, (placeholder, key) => {
    if (key !== 'name') {
      throw new Error(`words.mjs has ${placeholder} in ${path.join(' ')} in ${catalogue.tag}, which nothing fills`);
    }
    return said(catalogue.words, 'page.heading');
  });
}

// Each description names every language of the page, by the names that its catalogue gives them,
// and the catalogue names no other.
for (const catalogue of catalogues) {
  const tags = languages.map(({ tag }) => tag);
  const extra = Object.keys(catalogue.own.languages ?? {}).filter((tag) => !tags.includes(tag));
  if (extra.length > 0) throw new Error(`words.mjs names ${extra.join(', ')} in ${catalogue.tag}, which the page does not speak`);
  for (const tag of tags) {
    const name = own(catalogue, ['languages', tag]);
    if (!own(catalogue, ['description']).includes(name)) {
      throw new Error(`the description in ${catalogue.tag} of words.mjs does not name ${name} (${tag}), which the page speaks`);
    }
  }
}

// The entry's keys take a value a line; a line break or a semicolon would end it early.
function entryValue(text) {
  if (/[\n;]/.test(text)) throw new Error(`"${text}" cannot stand in a desktop entry`);
  return text;
}
const entryLines = (key, text) =>
  catalogues.map((catalogue) =>
    `${key}${catalogue === english ? '' : `[${catalogue.locale}]`}=${text(catalogue)}`);

writeFileSync(`${output}/${id}.desktop`, [
  '[Desktop Entry]',
  'Type=Application',
  ...entryLines('Name', ({ words }) => entryValue(said(words, 'page.heading'))),
  ...entryLines('Comment', (catalogue) => entryValue(own(catalogue, ['summary']))),
  ...entryLines('Keywords', ({ own: { keywords }, tag }) => {
    if (!Array.isArray(keywords)) throw new Error(`words.mjs lacks keywords in ${tag}`);
    return keywords.map((keyword) => `${entryValue(keyword)};`).join('');
  }),
  `Icon=${id}`,
  `Exec=xdg-open ${page}`,
  'Terminal=false',
  'Categories=Education;ComputerScience;',
  '',
].join('\n'));

const xml = (text) =>
  text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
// ELEMENT in each language, indented by INDENT: English plain, the others marked with xml:lang.
const translated = (indent, element, text) =>
  catalogues.map((catalogue) =>
    `${indent}<${element}${catalogue === english ? '' : ` xml:lang="${catalogue.locale}"`}>` +
    `${xml(text(catalogue))}</${element}>`).join('\n');

// Each release of NEWS, newest first: a heading "* VERSION, DATE", then its paragraph, said for
// the installed page in words.mjs. A heading of another shape is a fault, not a release to drop.
const news = readFileSync(new URL('../../NEWS', import.meta.url), 'utf8');
const releases = news.split('\n').filter((line) => line.startsWith('*')).map((heading) => {
  const read = heading.match(/^\* ([0-9]+(?:\.[0-9]+)*), (\d{4}-\d{2}-\d{2})$/);
  if (!read) throw new Error(`NEWS has a heading "${heading}", not "* VERSION, YYYY-MM-DD"`);
  const [, version, date] = read;
  return `    <release version="${version}" date="${date}">\n      <description>\n` +
    `${translated('        ', 'p', (catalogue) => own(catalogue, ['releases', version]))}\n` +
    '      </description>\n    </release>';
});
if (releases.length === 0) throw new Error('NEWS names no release');

// The README's screenshots, the first the default, each captioned in words.mjs; a release
// publishes them under HOMEPAGE/screenshots/ (packaging/release.sh).
const readme = readFileSync(new URL('../../README.md', import.meta.url), 'utf8');
const screenshots = Object.keys(english.own.captions).map((file, at) => {
  if (!readme.includes(`](web/screenshots/${file})`)) {
    throw new Error(`the README shows no screenshot web/screenshots/${file}`);
  }
  return `    <screenshot${at === 0 ? ' type="default"' : ''}>\n` +
    `${translated('      ', 'caption', (catalogue) => own(catalogue, ['captions', file]))}\n` +
    `      <image>${xml(homepage)}/screenshots/${file}</image>\n    </screenshot>`;
});

writeFileSync(`${output}/${id}.metainfo.xml`, `<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <id>${id}</id>
  <metadata_license>${xml(licence)}</metadata_license>
  <project_license>${xml(pageLicence)}</project_license>
${translated('  ', 'name', ({ words }) => said(words, 'page.heading'))}
${translated('  ', 'summary', (catalogue) => own(catalogue, ['summary']))}
  <description>
${translated('    ', 'p', (catalogue) => own(catalogue, ['description']))}
  </description>
  <developer id="${xml(developer)}">
    <name>The bubble-demo developers</name>
  </developer>
  <launchable type="desktop-id">${id}.desktop</launchable>
  <url type="homepage">${xml(homepage)}</url>
  <categories>
    <category>Education</category>
    <category>ComputerScience</category>
  </categories>
  <screenshots>
${screenshots.join('\n')}
  </screenshots>
  <content_rating type="oars-1.1"/>
  <releases>
${releases.join('\n')}
  </releases>
</component>
`);
