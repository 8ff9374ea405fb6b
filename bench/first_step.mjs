// Opens each page from disk RUNS times, in turn (bench/openings.mjs), and prints each page's median
// time in milliseconds from the start of its navigation to its first step's picture painted, on
// one line in the order given. The picture is the element #picture, and it is painted when the
// last of its texts is, as the browser's Element Timing API reports it: the texts are marked for
// it (an elementtiming attribute) here, as they arrive, before the browser can paint them, so that
// a page need not carry the attribute, which HTML does not define. The time is the first at which
// as many texts were painted as the picture then holds: a page that draws its picture anew
// paints new texts, later.
//
//   node bench/first_step.mjs RUNS PAGE...
import { median, openInTurn } from './openings.mjs';

// Run in each page before its own scripts: marks each element of the picture that holds text.
function markThePicture() {
  const mark = () => {
    for (const element of document.querySelectorAll('#picture, #picture *')) {
      const holdsText = [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.data.trim() !== '');
      if (holdsText && !element.hasAttribute('elementtiming')) element.setAttribute('elementtiming', 'picture');
    }
  };
  new MutationObserver(mark).observe(document, { childList: true, subtree: true });
}

// Resolves to the time at which the picture's texts were all painted.
function pictureTimed() {
  return new Promise((resolve, reject) => {
    const texts = document.querySelectorAll('[elementtiming="picture"]').length;
    if (texts === 0) reject(new Error(`${location.href} has no #picture with text in it`));
    const painted = [];
    new PerformanceObserver((list, observer) => {
      painted.push(...list.getEntries().filter((entry) => entry.identifier === 'picture').map((entry) => entry.renderTime));
      if (painted.length < texts) return;
      observer.disconnect();
      resolve(painted.sort((a, b) => a - b)[texts - 1]);
    }).observe({ type: 'element', buffered: true });
  });
}

const [runs, ...paths] = process.argv.slice(2);
const times = await openInTurn(Number(runs), paths, async (page, open) => {
  await page.evaluateOnNewDocument(markThePicture);
  await open();
  return page.evaluate(pictureTimed);
});
console.log(paths.map((path) => median(times.get(path)).toFixed(1)).join(' '));
