// The three browser engines that the page is tested in, each Debian's own, driven through one
// small interface: the part of puppeteer's Page that the tests use. Chromium (Blink) and Firefox
// (Gecko) are driven by puppeteer-core, over CDP and WebDriver BiDi; WebKit by selenium-webdriver
// through WebKitWebDriver and its MiniBrowser, which needs a display (run it under xvfb-run).
//
// What an engine cannot give a test, and why, is in `limits`: a test that needs it skips there and
// says why, and the run fails unless each limit made a test skip (page.test.mjs).
//
// Each engine can also be started as a system that prefers dark colours and reduced motion, or,
// where the engine takes it from a setting at its start, that forces its own colours.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { spawn, spawnSync } from 'node:child_process';
import { connect, createServer } from 'node:net';
import puppeteer from 'puppeteer-core';
import { Builder, Key } from 'selenium-webdriver';
import { closed, launchChromium } from './chromium.mjs';

const overBidi = 'Firefox, driven over WebDriver BiDi, has no';
const overWebDriver = 'WebKitWebDriver has no';
export const limits = {
  chromium: {},
  firefox: {
    accessibilityTree: `${overBidi} accessibility tree to read (a CDP call)`,
    printMedia: `${overBidi} way to emulate print media (a CDP call)`,
    coarsePointer: `${overBidi} touch screen that the page's media queries see as a coarse pointer without hover`,
  },
  webkit: {
    accessibilityTree: `${overWebDriver} accessibility tree to read`,
    touch: `${overWebDriver} touch actions`,
    requests: `${overWebDriver} way to see requests or console messages`,
    scriptBeforePage: `${overWebDriver} way to run a script before the page's own`,
    narrow: 'MiniBrowser\'s window is at least 447 px wide',
    keyRepeat: `${overWebDriver} repeat of a key pressed down again, as a key held down repeats`,
    forcedColors: 'WebKitGTK has no forced colours to turn on',
    printMedia: `${overWebDriver} way to emulate print media`,
  },
};

// Firefox's settings for a system that prefers dark colours and reduced motion, and for one that
// forces its own colours.
const firefoxPreferences = {
  prefers: { 'layout.css.prefers-color-scheme.content-override': 0, 'ui.prefersReducedMotion': 1 },
  forcedColors: { 'browser.display.document_color_use': 2 },
};

async function launchFirefox({ prefers = false, forcedColors = false, language = null } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'bubble-demo-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    userDataDir: profile,
    // No update checks, telemetry or other connections of Firefox's own.
    extraPrefsFirefox: {
      'app.update.disabledForTesting': true,
      'browser.shell.checkDefaultBrowser': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'toolkit.telemetry.enabled': false,
      'network.connectivity-service.enabled': false,
      'network.captive-portal-service.enabled': false,
      ...(prefers ? firefoxPreferences.prefers : {}),
      ...(forcedColors ? firefoxPreferences.forcedColors : {}),
      ...(language ? { 'intl.accept_languages': language } : {}),
    },
  });
  return {
    browser,
    close: async () => {
      await closed(browser);
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A free port on the loopback for WebKitWebDriver.
function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Resolves once something listens on the port of the loopback, or rejects after `patience` ms.
async function listening(port, patience) {
  for (const until = Date.now() + patience; ;) {
    const open = await new Promise((resolve) => {
      const socket = connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (open) return;
    if (Date.now() > until) throw new Error(`nothing listens on port ${port} after ${patience} ms`);
    await new Promise((wait) => { setTimeout(wait, 50); });
  }
}

const seleniumKeys = {
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP,
  ArrowDown: Key.ARROW_DOWN, Home: Key.HOME, End: Key.END, PageUp: Key.PAGE_UP,
  PageDown: Key.PAGE_DOWN, Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, Control: Key.CONTROL,
  Shift: Key.SHIFT,
};

// A puppeteer-like page over a WebDriver session: one session, one page at a time.
class WebDriverPage {
  constructor(driver) {
    this.driver = driver;
    this.held = [];
    // Shift and Control are held for the keys pressed while they are down; any other key is
    // pressed down at once, and again while it is down, as a keyboard repeats a key held down.
    const modifiers = new Set(['Shift', 'Control']);
    this.keyboard = {
      press: (key) => this.#keys([key]),
      type: (text) => this.#keys([...text]),
      down: async (key) => {
        if (modifiers.has(key)) this.held.push(seleniumKeys[key]);
        else await this.driver.actions({ async: true }).keyDown(seleniumKeys[key] ?? key).perform();
      },
      up: async (key) => {
        if (modifiers.has(key)) this.held = this.held.filter((held) => held !== seleniumKeys[key]);
        else await this.driver.actions({ async: true }).keyUp(seleniumKeys[key] ?? key).perform();
      },
    };
  }

  async #keys(keys) {
    const actions = this.driver.actions({ async: true });
    for (const held of this.held) actions.keyDown(held);
    for (const key of keys) {
      const sent = seleniumKeys[key] ?? key;
      actions.keyDown(sent).keyUp(sent);
    }
    for (const held of this.held) actions.keyUp(held);
    await actions.perform();
  }

  on() {}

  async setViewport({ width, height }) {
    await this.driver.manage().window().setRect({ width, height });
  }

  goto(url) {
    return this.driver.get(url);
  }

  // A string is run as a script in the page's global scope, as puppeteer runs it: as a script
  // element, which the page's policy allows where it forbids eval.
  evaluate(fn, ...args) {
    if (typeof fn === 'string') {
      return this.driver.executeScript(`const script = document.createElement('script');
        script.textContent = arguments[0];
        document.head.append(script);
        script.remove();`, fn);
    }
    return this.driver.executeScript(`return (${fn}).apply(null, arguments)`, ...args);
  }

  $eval(selector, fn, ...args) {
    return this.driver.executeScript(
      `const element = document.querySelector(arguments[0]);
       if (!element) throw new Error('no element matches ' + arguments[0]);
       return (${fn}).apply(null, [element, ...Array.prototype.slice.call(arguments, 1)]);`,
      selector, ...args);
  }

  $$eval(selector, fn, ...args) {
    return this.driver.executeScript(
      `return (${fn}).apply(null, [[...document.querySelectorAll(arguments[0])],
                                   ...Array.prototype.slice.call(arguments, 1)]);`,
      selector, ...args);
  }

  select(selector, value) {
    return this.$eval(selector, (element, chosen) => {
      element.value = chosen;
      element.dispatchEvent(new Event('input', { bubbles: true }));
      element.dispatchEvent(new Event('change', { bubbles: true }));
    }, value);
  }

  async waitForFunction(fn, options = {}, ...args) {
    const until = Date.now() + (options.timeout ?? 30000);
    for (;;) {
      if (await this.evaluate(fn, ...args)) return;
      if (Date.now() > until) throw new Error(`waited ${options.timeout ?? 30000} ms in vain for ${fn}`);
      await new Promise((resolve) => { setTimeout(resolve, 50); });
    }
  }

  async screenshot({ path }) {
    writeFileSync(path, Buffer.from(await this.driver.takeScreenshot(), 'base64'));
  }

  async close() {
    await this.driver.get('about:blank');
  }
}

// WebKitGTK takes the browser's language from the C library's locale: one made for the language
// (by Debian's localedef, from the locales package) in a folder of its own.
function webKitLanguage(folder, language) {
  const { language: code, region } = new Intl.Locale(language).maximize();
  const locale = `${code}_${region}.UTF-8`;
  const made = spawnSync('localedef', ['-i', `${code}_${region}`, '-f', 'UTF-8', join(folder, locale)]);
  if (made.status !== 0) {
    throw new Error(`localedef could not make the locale ${locale}; on Debian: apt-get install locales`);
  }
  return { LOCPATH: folder, LANG: locale, LANGUAGE: '' };
}

// WebKitGTK takes dark colours from GTK's theme, and reduced motion from GTK's settings, which
// a folder of its own holds.
function webKitPreferences(folder) {
  mkdirSync(join(folder, 'gtk-3.0'));
  writeFileSync(join(folder, 'gtk-3.0/settings.ini'), '[Settings]\ngtk-enable-animations=0\n');
  return { GTK_THEME: 'Adwaita:dark', XDG_CONFIG_HOME: folder };
}

async function launchWebKit({ prefers = false, language = null } = {}) {
  if (!process.env.WEBKIT_BROWSER) {
    throw new Error('WEBKIT_BROWSER must name MiniBrowser, such as /usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser');
  }
  const port = await freePort();
  const settings = mkdtempSync(join(tmpdir(), 'bubble-demo-webkit-'));
  const server = spawn(process.env.WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver', [`--port=${port}`], {
    stdio: 'ignore',
    env: {
      ...process.env,
      ...(prefers ? webKitPreferences(settings) : {}),
      ...(language ? webKitLanguage(settings, language) : {}),
    },
  });
  // The driver takes a moment to listen; without a display MiniBrowser hangs rather than fails,
  // so its start has a time limit.
  await listening(port, 30000);
  const session = new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': { binary: process.env.WEBKIT_BROWSER, args: ['--automation'] },
  }).build();
  const driver = await Promise.race([session, new Promise((resolve, reject) => {
    setTimeout(() => reject(new Error('MiniBrowser did not start within 60 s: is there a display?')),
               60000).unref();
  })]).catch((error) => {
    server.kill();
    throw error;
  });
  const version = (await driver.getCapabilities()).get('browserVersion');
  return {
    browser: { version: async () => `MiniBrowser/${version}`, newPage: async () => new WebDriverPage(driver) },
    close: async () => {
      await driver.quit();
      server.kill();
      rmSync(settings, { recursive: true, force: true });
    },
  };
}

// Starts the engine headless (WebKit in the display it is given), with a profile of its own;
// gives its `browser`, whose newPage() gives a page, and `close`. `options.prefers` asks for a
// system's dark colours and reduced motion, `options.forcedColors` (Firefox) for forced colours,
// and `options.language` sets the browser's language.
export function launchEngine(name, options = {}) {
  return { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit }[name](options);
}
