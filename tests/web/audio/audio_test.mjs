// The browser mixer in Debian's Chromium: the probe page (audio_probe.cpp, probe.html) is opened
// and only touched, clicked or typed on through the DevTools protocol, as a player would; nothing
// is evaluated on the page, since an evaluation counts as a user gesture and would start the audio
// by itself. Everything is read from the page's console.
//
//   node audio_test.mjs [folder with probe.html, audio_probe.js and audio_probe.wasm]
//
// Prints one line per check and "N passed, N failed"; exits non-zero if any check failed.
import { execSync } from 'node:child_process';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(process.argv[2] || path.join(here, '../../../build-web-audio'));
const kWait = 20000;

let passed = 0, failed = 0;
function check(name, ok, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ` (${detail})` : ''}`);
}

// The probe's files on a port of the loopback interface, nothing outside `root`.
function serve() {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const server = createServer(async (req, res) => {
    const rel = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const file = path.resolve(root, '.' + rel);
    if (!file.startsWith(root + path.sep)) return res.writeHead(403).end();
    try {
      const body = await readFile(file);
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// One fresh page (its own browser context, so no user activation carries over) and its console.
async function openProbe(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const log = [];
  const errors = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => errors.push(String(e)));
  const cdp = await page.createCDPSession();
  await page.goto(url);
  const waitFor = async (re, ms = kWait) => {
    const end = Date.now() + ms;
    for (;;) {
      const line = log.find((l) => re.test(l));
      if (line) return line;
      if (Date.now() > end) return null;
      await new Promise((r) => setTimeout(r, 25));
    }
  };
  return { context, page, cdp, log, errors, waitFor };
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const field = (line, key) => {
  const m = line && line.match(new RegExp(`\\b${key}=(\\S+)`));
  return m ? m[1] : undefined;
};
const num = (line, key) => Number(field(line, key));
const near = (a, b, tol) => Number.isFinite(a) && Math.abs(a - b) <= tol;

// What every probe shows before any gesture: game time runs while the audio waits.
function checkBeforeGesture(p, what) {
  const boot = p.log.find((l) => /^probe: complete boot /.test(l));
  check(`${what}: the first effect completes on tick 30 in game time`, num(boot, 'tick') === 30,
    boot || 'no completion');
  check(`${what}: the stopped channel never completes`,
    !p.log.some((l) => /^probe: complete cut /.test(l)));
}

async function touchCase(browser, base) {
  const p = await openProbe(browser, `${base}/probe.html`);
  const ready = await p.waitFor(/^probe: ready /);
  check('touch: probe reached its first wait', !!ready, p.errors.join('; '));
  if (!ready) return p.context.close();
  const first = p.log.find((l) => /^probe: state /.test(l));
  check('touch: the audio is suspended before any touch', /state suspended tick=0/.test(first),
    first);
  const quiet = p.log.find((l) => /^probe: level suspended /.test(l));
  check('touch: the audio clock stands still while suspended', num(quiet, 'audioTime') === 0, quiet);
  check('touch: no voice starts before the audio runs', !p.log.some((l) => /^page: start /.test(l)));
  checkBeforeGesture(p, 'touch');

  // A finger goes down: no audio yet (touchstart may not start it) ...
  await p.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 200, y: 150 }] });
  await sleep(400);
  check('touch: still suspended while the finger is down',
    !p.log.some((l) => /^probe: state running/.test(l)));
  // ... and is lifted: the audio starts.
  await p.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const running = await p.waitFor(/^probe: state running /);
  check('touch: the audio runs after the touch ends', !!running);
  const done = await p.waitFor(/^probe: done /);
  check('touch: probe finished its script', !!done, p.errors.join('; '));
  if (!done) return p.context.close();

  // The music, started at boot with 1000 loops, joins in where game time has got to.
  const pos = p.log.find((l) => /^probe: music position=/.test(l));
  const musicStart = p.log.find((l) => /^page: start length=2\.0000 /.test(l));
  const elapsed = num(pos, "tick") / 30;  // game time played when the voice started
  check('touch: the music joins in at its game-time position',
    near(num(musicStart, 'offset'), num(pos, 'position'), 0.002), `${pos} / ${musicStart}`);
  check('touch: the music voice loops for the rest of its 1000 loops',
    field(musicStart, 'loop') === 'true' && near(num(musicStart, 'duration'), 2000 - elapsed, 0.002),
    musicStart);
  check('touch: effects that ended or were stopped before the touch are not started late',
    !p.log.some((l) => /^page: start length=1\.0000 /.test(l)));

  const level = (what) => num(p.log.find((l) => new RegExp(`^probe: level ${what} `).test(l)), 'rms');
  const lv = { music: level('music'), quiet: level('quiet'), tone: level('tone'), after: level('after') };
  const lvText = JSON.stringify(lv);
  check('touch: the music is heard once the audio runs', lv.music > 0.05, lvText);
  check('touch: volume 0 while playing silences it', lv.quiet < 0.005, lvText);
  check('touch: a new effect is heard', lv.tone > 0.05, lvText);
  check('touch: silence once the effect has played its two loops', lv.after < 0.005, lvText);

  const tonePlay = p.log.find((l) => /^probe: play tone /.test(l));
  const toneDone = p.log.find((l) => /^probe: complete tone /.test(l));
  check('touch: two loops of 0.5 s complete 30 ticks after play',
    num(toneDone, 'tick') - num(tonePlay, 'tick') === 30 && num(toneDone, 'due') === num(toneDone, 'tick'),
    `${tonePlay} / ${toneDone}`);
  const toneStart = p.log.find((l) => /^page: start length=0\.5000 /.test(l));
  const toneEnd = p.log.find((l) => /^page: ended length=0\.5000 /.test(l));
  check('touch: the effect voice plays both loops in one source',
    field(toneStart, 'loop') === 'true' && near(num(toneStart, 'duration'), 1.0, 1e-4), toneStart);
  check('touch: the effect voice ends after 1 s of audio time', near(num(toneEnd, 'after'), 1.0, 0.2),
    toneEnd);
  const times = ['music', 'tone', 'after'].map((w) =>
    num(p.log.find((l) => new RegExp(`^probe: level ${w} `).test(l)), 'audioTime'));
  check('touch: the audio clock advances while running', times[0] > 0 && times[1] > times[0] &&
    times[2] > times[1], times.join(' < '));
  check('touch: only the music still plays at the end', num(done, 'playing') === 1, done);
  check('touch: no page errors', p.errors.length === 0, p.errors.join('; '));
  await p.context.close();
}

// Other first gestures that start the audio: a mouse click (pointerup) and a key.
async function gestureCase(browser, base, what, send) {
  const p = await openProbe(browser, `${base}/probe.html`);
  const ready = await p.waitFor(/^probe: ready /);
  const first = p.log.find((l) => /^probe: state /.test(l));
  check(`${what}: suspended until the gesture`, !!ready && /state suspended tick=0/.test(first) &&
    !p.log.some((l) => /^probe: state running/.test(l)), first);
  await send(p.cdp);
  check(`${what}: the audio runs after it`, !!(await p.waitFor(/^probe: state running /)));
  await p.context.close();
}

// The game's own bank: synthesized in the page, the title music heard, every effect played at
// once and each completing on its tick.
async function bankCase(browser, base) {
  const p = await openProbe(browser, `${base}/probe.html?bank`);
  const ready = await p.waitFor(/^probe: ready /);
  const made = p.log.find((l) => /^probe: bank sounds=/.test(l));
  check('bank: synthesized in the page', !!ready && num(made, 'sounds') > 1, made || p.errors.join('; '));
  if (!ready) return p.context.close();
  await p.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 200, y: 150 }] });
  await p.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const done = await p.waitFor(/^probe: done /, 60000);
  check('bank: every effect completed', !!done, p.errors.join('; '));
  if (!done) return p.context.close();
  const music = p.log.find((l) => /^probe: bank music /.test(l));
  const level = p.log.find((l) => /^probe: level bankmusic /.test(l));
  check('bank: the title music is heard', num(level, 'rms') > 0.01, level);
  const effects = p.log.find((l) => /^probe: bank effects=/.test(l));
  const n = num(effects, 'effects');
  const starts = p.log.filter((l) => /^page: start /.test(l));
  check('bank: the music and every effect start a voice of their own', starts.length === n + 1,
    `${starts.length} voices for ${n} effects and the music`);
  const completions = p.log.filter((l) => /^probe: complete /.test(l));
  const late = completions.filter((l) => num(l, 'tick') !== num(l, 'due'));
  check('bank: each effect completes on the tick its length gives', completions.length === n &&
    late.length === 0, late.slice(0, 3).join('; '));
  check('bank: no page errors', p.errors.length === 0, p.errors.join('; '));
  console.log(`     ${made}; ${music}; ${effects}`);
  await p.context.close();
}

async function noAudioCase(browser, base) {
  const p = await openProbe(browser, `${base}/probe.html?noaudio`);
  const ready = await p.waitFor(/^probe: ready /);
  check('no Web Audio: probe reached its first wait', !!ready, p.errors.join('; '));
  if (!ready) return p.context.close();
  const first = p.log.find((l) => /^probe: state /.test(l));
  check('no Web Audio: the mixer says so', /state missing tick=0/.test(first), first);
  checkBeforeGesture(p, 'no Web Audio');
  await p.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 200, y: 150 }] });
  await p.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sleep(500);
  check('no Web Audio: a touch changes nothing and raises no error',
    p.log.filter((l) => /^probe: state /.test(l)).length === 1 && p.errors.length === 0,
    p.errors.join('; '));
  await p.context.close();
}

const chromium = process.env.CHROMIUM || execSync('command -v chromium', { shell: '/bin/sh' })
  .toString().trim();
const server = await serve();
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await puppeteer.launch({
  executablePath: chromium,
  args: ['--no-sandbox', '--headless=new'],
});
try {
  await touchCase(browser, base);
  await gestureCase(browser, base, 'mouse click', async (cdp) => {
    for (const type of ['mousePressed', 'mouseReleased'])
      await cdp.send('Input.dispatchMouseEvent', { type, x: 200, y: 150, button: 'left', clickCount: 1 });
  });
  await gestureCase(browser, base, 'key', async (cdp) => {
    for (const type of ['keyDown', 'keyUp'])
      await cdp.send('Input.dispatchKeyEvent', { type, key: 'a', code: 'KeyA', text: type === 'keyDown' ? 'a' : undefined, windowsVirtualKeyCode: 65 });
  });
  await bankCase(browser, base);
  await noAudioCase(browser, base);
} catch (e) {
  check('the browser run', false, String(e && e.stack || e));
} finally {
  await browser.close();
  server.close();
}
console.log(`audio: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
