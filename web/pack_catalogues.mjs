// Writes the catalogues of the page's languages but English, which the page's script holds, as
// one JSON object by language tag, for web/assemble.cmake to pack into the page.
//
//   node web/pack_catalogues.mjs OUTPUT.json
import { writeFileSync } from 'node:fs';
import { languages } from './page/languages.js';

const catalogues = {};
for (const { tag } of languages.filter((language) => language.tag !== 'en')) {
  catalogues[tag] = (await import(`./page/${tag}.js`)).default;
}
writeFileSync(process.argv[2], JSON.stringify(catalogues));
