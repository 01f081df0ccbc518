// The web game in Debian's headless Chromium on a phone's screen with touch, as a player would take it: the
// first start in Thai (its screen compared with the desktop's), a name typed on the menu, the first lines of
// chapter 1 and a choice, a saved story, then a reload and a new browser that keep the language, the name and
// the save, and a puzzle piece dragged onto its slot; a screenshot of each. Then harness scenarios run in the
// page, and browser stores that refuse or never answer. The browser's default autoplay policy holds: sound
// has to start from a tap.
//   node tests/web/phone.mjs SITE_FOLDER OUT_FOLDER
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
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
  // When each screen was first reached, in ms from the start of the load.
  const reached = {};
  let started = Date.now();
  page.on('console', (m) => {
    const text = m.text();
    lines.push(text);
    if (text.startsWith('scene-loaded: ') && !(text.slice(14) in reached)) reached[text.slice(14)] = Date.now() - started;
  });
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  await page.goto(url, { waitUntil: 'load' });
  const reload = async () => {
    for (const k of Object.keys(reached)) delete reached[k];
    lines.length = 0;
    started = Date.now();
    await page.reload({ waitUntil: 'load' });
  };
  return { page, lines, reached, reload };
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

// The picture of a screen as the desktop build draws it (offscreen, at the phone's pixel size), or null
// where there is no desktop build.
function desktopShot(script, name) {
  const velbrin = path.join(repo, 'build/app/velbrin');
  if (!fs.existsSync(velbrin)) return null;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'velbrin-desktop-'));
  const size = `${phone.width * phone.deviceScaleFactor}x${phone.height * phone.deviceScaleFactor}`;
  spawnSync(velbrin, ['run', '--screenshots', dir, '--window', size, '-'], { input: script + `screenshot ${name}\n` });
  const file = path.join(out, 'desktop-' + name);
  if (!fs.existsSync(path.join(dir, name))) return null;
  fs.copyFileSync(path.join(dir, name), file);
  fs.rmSync(dir, { recursive: true, force: true });
  return file;
}

// 0..1: how far two pictures of the same size lie apart (ImageMagick's normalised RMSE).
function difference(a, b) {
  const r = spawnSync('compare', ['-metric', 'RMSE', a, b, 'null:'], { encoding: 'utf8' });
  const m = /\(([\d.e-]+)\)/.exec(r.stderr || '');
  return m ? Number(m[1]) : 1;
}

async function firstStart(page, lines) {
  await waitFor(page, 'Btn-3', 30000);
  await sleep(500);
  await shot(page, 'language.png');
  check('the first start opens on the language screen', lines.includes('scene-loaded: Language'));
  const desktop = desktopShot('start\nwait Btn-3\nframes 30\n', 'language.png');
  if (desktop) {
    const apart = difference(path.join(out, 'language.png'), desktop);
    check('the language screen looks as the desktop draws it', apart < 0.05, `RMSE ${apart.toFixed(4)}`);
  } else {
    console.log('skip the desktop comparison: no desktop build (build/app/velbrin)');
  }
  // A finger that rests on the button a moment: the browser counts the touch as a gesture only when it ends.
  const thai = await waitFor(page, 'Btn-3');
  await page.touchscreen.touchStart(thai.x, thai.y);
  await sleep(250);
  await page.touchscreen.touchEnd();
  await sleep(600);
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
  const audio = await page.evaluate(() => FS.analyzePath('/content/story/audio/music').exists);
  check("the chapters' sound and music arrived after the first screen", audio);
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

// The harness in the page: scenarios that need no desktop play as `velbrin run` plays them, each posted to a
// page of its own (a run, like a process, leaves state behind in the program).
async function scenarios(browser, url, names) {
  for (const name of names) {
    const page = await browser.newPage();
    await page.goto(url + '?run', { waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 30000 });
    const dir = path.join(repo, 'tests/scenarios');
    const script = fs.readFileSync(path.join(dir, name + '.run'), 'utf8');
    const expected = fs.readFileSync(path.join(dir, name + '.expected'), 'utf8');
    const transcript = await page.evaluate((text) => new Promise((resolve) => {
      addEventListener('message', function answer(e) {
        if (!e.data || typeof e.data.transcript !== 'string') return;
        removeEventListener('message', answer);
        resolve(e.data.transcript);
      });
      postMessage({ run: text }, location.origin);
    }), script);
    fs.writeFileSync(path.join(out, name + '.transcript'), transcript);
    check(`the scenario ${name} plays in the page as in velbrin run`, transcript === expected + 'exit: 0\n',
          `transcript in ${path.join(out, name + '.transcript')}`);
    await page.close();
  }
}

// A browser store that refuses (private mode) or never answers (a full quota aborts IndexedDB's transaction,
// and emscripten's IDBFS then calls nothing back): one line, and the game plays with its data in memory.
async function refusedStore(browser, url) {
  const stores = {
    refuses: () => { indexedDB.open = () => { throw new DOMException('the store is closed', 'SecurityError'); }; },
    'never answers': () => { indexedDB.open = () => ({}); },
  };
  for (const [name, breakStore] of Object.entries(stores)) {
    const page = await browser.newPage();
    await page.emulate({ viewport: phone, userAgent: phoneAgent });
    await page.evaluateOnNewDocument(breakStore);
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    await page.goto(url, { waitUntil: 'load' });
    await waitFor(page, 'Btn-3', 30000);
    await tap(page, 'Btn-3');
    const said = lines.filter((l) => /keeps no data/.test(l));
    check(`a store that ${name} gives one line`, said.length === 1, said.join(' | '));
    check(`a store that ${name} leaves the game playing in memory`, (await setting(page, 'lang')) === 'thai');
    await page.close();
  }
}

// The phone turned on its side and back: the canvas takes the new shape at the device's resolution.
async function turned(page) {
  const canvasSize = () => page.evaluate(() => {
    const c = document.getElementById('canvas');
    return `${c.width}x${c.height}`;
  });
  const scale = phone.deviceScaleFactor;
  for (const [width, height] of [[phone.height, phone.width], [phone.width, phone.height]]) {
    await page.setViewport({ ...phone, width, height });
    await sleep(1000);
    const size = await canvasSize();
    check(`the canvas follows the screen at ${width}x${height}`, size === `${width * scale}x${height * scale}`, size);
    if (width > height) await shot(page, 'puzzle-turned.png');
  }
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velbrin-web-'));
const { server, url } = await startServer();
let browser;
try {
  browser = await launch(profile);
  let { page, lines, reached, reload } = await open(browser, url);
  await firstStart(page, lines);
  timings.cold = { ...reached };
  const savedLine = await chapterOne(page, lines);

  // The same page loaded again, then the browser closed and started on the same profile.
  await reload();
  await resumed(page, lines, savedLine);
  timings.warm = { ...reached };
  await browser.close();
  browser = await launch(profile);
  ({ page, lines } = await open(browser, url));
  await resumed(page, lines, savedLine);

  await page.close();
  ({ page, lines } = await open(browser, url + '?seed=7'));
  await waitFor(page, 'Puzzle', 30000);
  await puzzle(page);
  await turned(page);
  const errors = lines.filter((l) => l.startsWith('pageerror'));
  check('the page threw nothing', errors.length === 0, errors.join('; '));
  await page.close();
  // Scenarios whose transcripts show the ads' random amounts are left out: the C++ library's random
  // distributions differ between emscripten's and the desktop's, though the generator is the same.
  await scenarios(browser, url, ['first_start', 'menu_first_play', 'chapter2_thai']);
  await refusedStore(browser, url);
} catch (e) {
  check('the run went through', false, e.message);
} finally {
  if (browser) await browser.close();
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
}
const at = (t, scene) => (t && scene in t ? `${t[scene]} ms` : '-');
console.log(`splash drawn ${at(timings.cold, 'Splash')} from the start of a cold load, ${at(timings.warm, 'Splash')} warm;` +
            ` language screen ${at(timings.cold, 'Language')} cold; menu ${at(timings.warm, 'Menu')} warm`);
console.log(`pictures in ${out}`);
console.log(`${results.passed} passed, ${results.failed} failed`);
process.exit(results.failed ? 1 : 0);
