// The web game in Debian's headless Chromium on a phone's screen with touch, as a player would take it: the
// first start in Thai, a name typed on the menu, the first lines of chapter 1 and a choice, a puzzle piece
// dragged onto its slot (a screenshot of each), then a reload and a new browser that keep the language, the
// name and the save. The browser's default autoplay policy holds: sound has to start from a tap.
//   node tests/web/phone.mjs SITE_FOLDER OUT_FOLDER
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || 'build-web/site');
const out = path.resolve(process.argv[3] || 'out/web');
fs.mkdirSync(out, { recursive: true });

const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const phoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                   'Chrome/120.0 Mobile Safari/537.36';
const results = { passed: 0, failed: 0 };
const timings = {};

function chromium() {
  for (const file of ['/usr/lib/chromium/chromium', '/usr/bin/chromium'])
    if (fs.existsSync(file)) return file;
  throw new Error("Debian's chromium is not installed");
}

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(here, '../../scripts/web/serve.mjs'), site, '0', '127.0.0.1'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (text) => {
      const m = /http:\/\/localhost:(\d+)\//.exec(text);
      if (m) resolve({ server, url: `http://127.0.0.1:${m[1]}/` });
    });
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
  });
}

async function launch(profile) {
  const args = ['--enable-unsafe-swiftshader', '--lang=en-US', '--window-size=390,844'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium(), headless: true, userDataDir: profile, args });
}

// One page of the game with what it wrote to the console.
async function open(browser, url) {
  const page = await browser.newPage();
  await page.emulate({ viewport: phone, userAgent: phoneAgent });
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  const started = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  return { page, lines, started };
}

function check(what, ok, detail = '') {
  if (ok) results.passed++;
  else results.failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  return ok;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Where an object of the game lies, in the page's CSS pixels; null when it is not on screen.
async function where(page, name) {
  return page.evaluate((n) => {
    if (!window.Module || !Module.calledRun) return null;
    const place = Module.ccall('velbrin_web_where', 'string', ['string'], [n]);
    if (!place) return null;
    const [x, y] = place.split(' ').map(Number);
    const canvas = document.getElementById('canvas');
    const r = canvas.getBoundingClientRect();
    return { x: r.left + (x * r.width) / canvas.width, y: r.top + (y * r.height) / canvas.height };
  }, name);
}

async function waitFor(page, name, ms = 20000) {
  const until = Date.now() + ms;
  while (Date.now() < until) {
    const p = await where(page, name);
    if (p) return p;
    await sleep(50);
  }
  throw new Error(`${name} did not come on screen in ${ms / 1000} s`);
}

async function tap(page, name, settle = 600) {
  const p = await waitFor(page, name);
  await page.touchscreen.tap(p.x, p.y);
  await sleep(settle);
}

async function drag(page, from, to, steps = 20) {
  const a = await waitFor(page, from);
  const b = await waitFor(page, to);
  await page.touchscreen.touchStart(a.x, a.y);
  for (let i = 1; i <= steps; i++) {
    await page.touchscreen.touchMove(a.x + ((b.x - a.x) * i) / steps, a.y + ((b.y - a.y) * i) / steps);
    await sleep(16);
  }
  await page.touchscreen.touchEnd();
  await sleep(800);
}

async function waitLine(lines, pattern, ms = 20000, from = 0) {
  const until = Date.now() + ms;
  while (Date.now() < until) {
    const found = lines.slice(from).find((l) => pattern.test(l));
    if (found) return found;
    await sleep(50);
  }
  return null;
}

const setting = (page, key) => page.evaluate((k) => Module.ccall('velbrin_web_setting', 'string', ['string'], [k]), key);
const shot = (page, name) => page.screenshot({ path: path.join(out, name) });
const flushed = (page) => page.evaluate(() => new Promise((r) => Module.velbrinStorage.flush(r)));

async function firstStart(page, lines, started) {
  await waitFor(page, 'Btn-3', 30000);
  timings.firstScreen = Date.now() - started;
  await sleep(500);
  await shot(page, 'language.png');
  check('the first start opens on the language screen', lines.includes('scene-loaded: Language'));
  await tap(page, 'Btn-3');
  await tap(page, 'Continue', 1500);
  check('Thai is chosen by a tap', (await setting(page, 'lang')) === 'thai', await setting(page, 'lang'));
  const sound = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  check('sound plays after the first taps', sound === 'running', String(sound));
  await waitFor(page, 'Play');
  await shot(page, 'menu.png');

  await tap(page, 'Play', 1500);
  await tap(page, 'Continue', 1500);
  await tap(page, 'InputName');
  const field = await page.evaluate(() => document.activeElement && document.activeElement.id);
  check('the name field brings up the page text field', field === 'text-field', String(field));
  await page.keyboard.sendCharacter('มะลิ');
  await sleep(500);
  await shot(page, 'name.png');
  await tap(page, 'Done', 1500);
  check('the typed name is kept', (await setting(page, 'PlayerName')) === 'มะลิ', await setting(page, 'PlayerName'));
}

async function puzzle(page) {
  await tap(page, 'Puzzle', 1500);
  await tap(page, 'HelpClose');
  await tap(page, 'PlayButton', 1000);
  if (await where(page, 'CloseAd')) await tap(page, 'CloseAd', 1000);
  await waitFor(page, 'Piece-8');
  await shot(page, 'puzzle.png');
  // A piece lies turned until tapped round: each try that leaves it away from its slot turns it once more.
  let placed = false;
  for (let turn = 0; turn < 4 && !placed; turn++) {
    await drag(page, 'Piece-8', 'Slot-8');
    const piece = await where(page, 'Piece-8');
    const slot = await where(page, 'Slot-8');
    placed = piece && slot && Math.hypot(piece.x - slot.x, piece.y - slot.y) < 3;
    if (!placed) await tap(page, 'Piece-8', 500);
  }
  await shot(page, 'puzzle-piece.png');
  check('a dragged puzzle piece stays on its slot', placed);
}

async function chapterOne(page, lines) {
  await tap(page, 'Chapters', 1000);
  await tap(page, 'Btn-Capitulo1', 1500);
  if (await where(page, 'CloseAd')) await tap(page, 'CloseAd', 1500);
  const first = await waitLine(lines, /^say: /);
  check("chapter 1's first line is written", !!first, first || '');
  let menuAt = -1;
  for (let i = 0; i < 120 && menuAt < 0; i++) {
    menuAt = lines.findIndex((l) => l.startsWith('menu: 1: '));
    if (menuAt < 0) await tap(page, 'ClickArea', 250);
  }
  check("chapter 1's first choice is offered", menuAt >= 0);
  await sleep(800);
  await shot(page, 'chapter1.png');
  const before = lines.length;
  await tap(page, 'Option1', 1500);
  const after = await waitLine(lines, /^say: /, 10000, before);
  check('the choice leads on', !!after, after || '');
  await tap(page, 'Save', 1000);
  check('the save reaches the browser store', await flushed(page));
  return after;
}

async function resumed(page, lines, savedLine) {
  await waitFor(page, 'Play', 30000);
  check('a new start skips the language screen', !lines.includes('scene-loaded: Language'));
  check('the language is kept', (await setting(page, 'lang')) === 'thai');
  check('the name is kept', (await setting(page, 'PlayerName')) === 'มะลิ');
  await tap(page, 'Play', 1500);
  await tap(page, 'Chapters', 1000);
  await tap(page, 'Btn-Capitulo1', 1500);
  if (await where(page, 'CloseAd')) await tap(page, 'CloseAd', 1500);
  await waitLine(lines, /^say: /);
  const before = lines.length;
  await tap(page, 'Load', 1500);
  const line = await waitLine(lines, /^say: /, 10000, before);
  check('the story save loads where it was', line === savedLine, `${line} / ${savedLine}`);
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velbrin-web-'));
const { server, url } = await startServer();
let browser;
try {
  browser = await launch(profile);
  let { page, lines, started } = await open(browser, url);
  await firstStart(page, lines, started);
  const savedLine = await chapterOne(page, lines);

  // The same page loaded again, then the browser closed and started on the same profile.
  lines.length = 0;
  const reloadStarted = Date.now();
  await page.reload({ waitUntil: 'load' });
  await waitFor(page, 'Play', 30000);
  timings.reload = Date.now() - reloadStarted;
  await resumed(page, lines, savedLine);
  await browser.close();
  browser = await launch(profile);
  ({ page, lines } = await open(browser, url));
  await resumed(page, lines, savedLine);

  await page.close();
  ({ page, lines } = await open(browser, url + '?seed=7'));
  await waitFor(page, 'Puzzle', 30000);
  await puzzle(page);
  const errors = lines.filter((l) => l.startsWith('pageerror'));
  check('the page threw nothing', errors.length === 0, errors.join('; '));
} catch (e) {
  check('the run went through', false, e.message);
} finally {
  if (browser) await browser.close();
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
}
console.log(`first screen ${timings.firstScreen} ms cold, menu ${timings.reload} ms after a reload; pictures in ${out}`);
console.log(`${results.passed} passed, ${results.failed} failed`);
process.exit(results.failed ? 1 : 0);
