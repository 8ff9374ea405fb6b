// Writes the page's desktop entry and its AppStream metainfo, in every language of the page, with
// the words of the page's own catalogues: the name is the page's heading, the comment and the
// summary its heading of the sort, the description its introduction; the releases come from NEWS.
//
//   node packaging/desktop/entries.mjs ID PAGE HOMEPAGE OUTPUT_FOLDER
//
// ID is the component's reverse-DNS id, which names both files and the icon; PAGE the installed
// page, which the entry opens in the user's browser.
import { readFileSync, writeFileSync } from 'node:fs';
import { languages } from '../../web/page/languages.js';

const [id, page, homepage, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: entries.mjs ID PAGE HOMEPAGE OUTPUT_FOLDER');
  process.exit(2);
}

// Desktop entries and AppStream name a language by its POSIX locale, the page by its BCP 47 tag.
const locale = (tag) => ({ 'zh-Hans': 'zh_CN', 'pt-BR': 'pt_BR' })[tag] ?? tag;
const catalogues = [];
for (const { tag } of languages) {
  catalogues.push({ tag, locale: locale(tag), words: (await import(`../../web/page/${tag}.js`)).default });
}
const english = catalogues.find(({ tag }) => tag === 'en');
if (!english) throw new Error('the page has no English catalogue, the entries\' default');

// A message of a catalogue, its placeholders filled as the page fills them for the program.
const names = { program: 'bubble-demo', strncmp: 'strncmp' };
function said(words, key) {
  if (typeof words[key] !== 'string') throw new Error(`a catalogue lacks the message ${key}`);
  return words[key].replace(/\{(\w+)\}/g, (whole, name) => {
    if (!(name in names)) throw new Error(`${key} has a placeholder {${name}} with no value here`);
    return names[name];
  });
}

// The entry's keys take a value a line; a line break or a semicolon would end it early.
function entryValue(text) {
  if (/[\n;]/.test(text)) throw new Error(`"${text}" cannot stand in a desktop entry`);
  return text;
}
const entryLines = (key, message) =>
  catalogues.map(({ locale: name, words }) =>
    `${key}${words === english.words ? '' : `[${name}]`}=${entryValue(said(words, message))}`);

writeFileSync(`${output}/${id}.desktop`, [
  '[Desktop Entry]',
  'Type=Application',
  ...entryLines('Name', 'page.heading'),
  ...entryLines('Comment', 'watch.heading'),
  'Keywords=bubble sort;sorting;algorithm;C++;WebAssembly;',
  `Icon=${id}`,
  `Exec=xdg-open ${page}`,
  'Terminal=false',
  'Categories=Education;ComputerScience;',
  '',
].join('\n'));

const xml = (text) =>
  text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
// ELEMENT in each language, indented by INDENT: English plain, the others marked with xml:lang.
const translated = (indent, element, message) =>
  catalogues.map(({ locale: name, words }) =>
    `${indent}<${element}${words === english.words ? '' : ` xml:lang="${name}"`}>` +
    `${xml(said(words, message))}</${element}>`).join('\n');

// Each release of NEWS, newest first: "* VERSION, DATE", then its paragraph.
const releases = [...readFileSync(new URL('../../NEWS', import.meta.url), 'utf8')
  .matchAll(/^\* ([0-9.]+), (\d{4}-\d{2}-\d{2})\n\n((?:.+\n?)+)/gm)]
  .map(([, version, date, text]) =>
    `    <release version="${version}" date="${date}">\n` +
    `      <description>\n        <p>${xml(text.trim().replace(/\s+/g, ' '))}</p>\n` +
    '      </description>\n    </release>');
if (releases.length === 0) throw new Error('NEWS names no release');

// The README's screenshots, each captioned with the page's words for what it shows.
const screenshots = [
  ['screenshot.png', 'mode.watch'],
  ['judge.png', 'mode.judge'],
  ['arabic-320.png', 'mode.judge'],
].map(([file, caption], at) =>
  `    <screenshot${at === 0 ? ' type="default"' : ''}>\n` +
  `${translated('      ', 'caption', caption)}\n` +
  `      <image>${xml(homepage)}/screenshots/${file}</image>\n    </screenshot>`);

writeFileSync(`${output}/${id}.metainfo.xml`, `<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <id>${id}</id>
  <metadata_license>MIT</metadata_license>
  <project_license>MIT</project_license>
${translated('  ', 'name', 'page.heading')}
${translated('  ', 'summary', 'watch.heading')}
  <description>
${translated('    ', 'p', 'page.intro')}
  </description>
  <developer_name>The bubble-demo developers</developer_name>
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
