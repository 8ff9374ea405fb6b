// Holds the decoder of the fuzzer's oracle (tests/browser_utf8.h) to TextDecoder, which implements
// the WHATWG UTF-8 decoder in node as in browsers: every string of one and two bytes, and every
// string of three and four bytes made of the bytes at the edges of UTF-8's ranges, goes through
// both, and each answer must be the same.
//
//   node tests/utf8_decode.mjs UTF8_DECODE   UTF8_DECODE the tool that tests/utf8_decode.cpp builds
import { execFileSync } from 'node:child_process';

const edges = [0x00, 0x41, 0x7f, 0x80, 0x81, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc1, 0xc2, 0xdf,
  0xe0, 0xe1, 0xec, 0xed, 0xee, 0xef, 0xf0, 0xf1, 0xf3, 0xf4, 0xf5, 0xfe, 0xff];
const strings = [];
for (let first = 0; first < 256; first++) {
  strings.push([first]);
  for (let second = 0; second < 256; second++) strings.push([first, second]);
}
for (const first of edges) {
  for (const second of edges) {
    for (const third of edges) {
      strings.push([first, second, third]);
      for (const fourth of edges) strings.push([first, second, third, fourth]);
    }
  }
}

const hex = (bytes) => Buffer.from(bytes).toString('hex');
const input = `${strings.map(hex).join('\n')}\n`;
const answers = execFileSync(process.argv[2], { input, maxBuffer: 1 << 30 }).toString().split('\n');
const decoder = new TextDecoder('utf-8');
let differing = 0;
strings.forEach((bytes, at) => {
  const expected = hex(Buffer.from(decoder.decode(Uint8Array.from(bytes))));
  if (answers[at] !== expected) {
    differing += 1;
    if (differing <= 20) {
      console.log(`bytes ${hex(bytes)}: the oracle's decoder gives ${answers[at]}, TextDecoder ${expected} (as UTF-8)`);
    }
  }
});
console.log(`${strings.length} byte strings, ${differing} decoded otherwise than TextDecoder decodes them`);
process.exitCode = differing === 0 ? 0 : 1;
