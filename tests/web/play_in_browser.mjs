// Plays an input script in the web build inside headless chromium, as a phone would: a
// 768x1024 portrait touch screen, every tap a real touch the browser dispatches, the back key
// a real Escape. The page steps its clock one frame per script frame, so the game's trace
// (its console lines) must be the headless program's trace of the same script, and a frame
// grabbed from the page at the chosen moment must look like the headless screenshot. Then
// the page is reloaded: the store must have come back from the browser's storage.
//
//   node play_in_browser.mjs --site DIR --script FILE --expect-trace FILE
//        [--shot-at T --expect-shot PNG --shot-out PNG] [--trace-out FILE] [--chromium PATH]
//        [--store-key KEY --store-value N] [--fps-seconds S]
// Exit 0 when everything held, 1 when something differs, 77 when chromium cannot start.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { failingExpects, playSteps } from './page_steps.mjs';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');
const { PNG } = require('pngjs');

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const fail = (message) => { console.error('FAIL: ' + message); process.exitCode = 1; };

// The page's files, served from this process to this machine only.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png' };
function serve(site) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(site, path.normalize(name === '/' ? '/index.html' : name));
    if (!file.startsWith(path.resolve(site) + path.sep) || !fs.existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const isTraceLine = (text) => /^\s*\d+\.\d{3} /.test(text);

function comparePictures(a, b) {
  if (a.width !== b.width || a.height !== b.height)
    return { same: false, why: `sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}` };
  let total = 0, off = 0;
  const n = a.width * a.height;
  for (let i = 0; i < n; i++) {
    let worst = 0;
    for (let c = 0; c < 3; c++) {
      const d = Math.abs(a.data[i * 4 + c] - b.data[i * 4 + c]);
      total += d;
      worst = Math.max(worst, d);
    }
    if (worst > 24) off++;
  }
  const mean = total / (n * 3), share = off / n;
  // The same software renderer draws both; only the browser's own compositing may round.
  return { same: mean < 1.5 && share < 0.002, why: `mean difference ${mean.toFixed(3)}, ${(share * 100).toFixed(3)}% of pixels differ` };
}

async function main() {
  const site = path.resolve(args.site);
  const script = fs.readFileSync(args.script, 'utf8');
  const server = await serve(site);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'corvalis-chromium-'));
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: args.chromium || '/usr/bin/chromium',
      headless: true,
      userDataDir: profile,
      args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-sync',
             '--disable-background-networking', '--disable-component-update',
             '--disable-default-apps', '--disable-extensions', '--metrics-recording-only',
             '--no-default-browser-check', '--disable-domain-reliability'],
    });
  } catch (e) {
    console.log('SKIP: chromium cannot start: ' + e.message.split('\n')[0]);
    server.close();
    process.exit(77);
  }
  try {
    await play(browser, origin, script);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function openPage(browser, url, lines) {
  const page = await browser.newPage();
  // Nothing leaves this machine.
  await page.setRequestInterception(true);
  page.on('request', (r) => {
    const host = new URL(r.url()).hostname;
    if (host === '127.0.0.1' || host === 'localhost' || r.url().startsWith('data:')) r.continue();
    else { console.error('blocked a request to ' + r.url()); r.abort(); }
  });
  page.on('console', (m) => { const t = m.text(); if (isTraceLine(t)) lines.push(t); else if (m.type() !== 'log') console.log('page: ' + t); });
  page.on('pageerror', (e) => fail('the page threw: ' + e.message));
  await page.setViewport({ width: 768, height: 1024, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  await page.goto(url);
  await page.waitForFunction(() => window.corvalis && window.corvalis.ready, { timeout: 60000 });
  return page;
}

async function play(browser, origin, script) {
  const lines = [];
  const page = await openPage(browser, `${origin}/index.html?test&seed=1&trace`, lines);
  const layout = await page.evaluate(() => ({
    w: innerWidth, h: innerHeight, sw: document.documentElement.scrollWidth,
    sh: document.documentElement.scrollHeight, canvas: [screen.width, screen.height],
    touch: navigator.maxTouchPoints }));
  if (layout.sw > layout.w || layout.sh > layout.h) fail(`the page scrolls: ${JSON.stringify(layout)}`);
  const plan = await page.evaluate((text) => window.corvalis.plan(text), script);
  if (plan.error) throw new Error('the script does not parse: ' + plan.error);

  let keys = 0;

  const shotAt = args['shot-at'] !== undefined ? Number(args['shot-at']) : null;
  let shot = null;
  const grab = async () => {
    const rect = await page.evaluate(() => { const r = document.getElementById('screen').getBoundingClientRect(); return { x: r.left, y: r.top, width: r.width, height: r.height }; });
    shot = await page.screenshot({ clip: rect, type: 'png' });
  };
  const frames = async (n) => {
    if (shotAt !== null && !shot) {
      const t = await page.evaluate(() => window.corvalis.time());
      const before = Math.ceil((shotAt - t) * 60 - 1e-6);
      if (before >= 1 && before <= n) {
        await page.evaluate((k) => window.corvalis.frames(k), before);
        await grab();
        n -= before;
      }
    }
    if (n > 0) await page.evaluate((k) => window.corvalis.frames(k), n);
  };

  await playSteps(page, plan.steps, {
    frames,
    back: async () => {
      await page.keyboard.press('Escape');
      keys++;
      await page.waitForFunction((n) => window.corvalis.keys >= n, { timeout: 10000 }, keys);
    },
    ...failingExpects(fail),
    waitForTouches: true,
    stopWhenEnded: true,
  });
  // Console messages arrive a moment after the page wrote them.
  await page.evaluate(() => new Promise((r) => setTimeout(r, 200)));
  if (args['trace-out']) fs.writeFileSync(args['trace-out'], lines.join('\n') + '\n');
  const expected = fs.readFileSync(args['expect-trace'], 'utf8').split('\n').filter((l) => l !== '');
  const firstDiff = expected.findIndex((l, i) => lines[i] !== l);
  if (firstDiff >= 0 || lines.length !== expected.length) {
    const i = firstDiff >= 0 ? firstDiff : Math.min(lines.length, expected.length);
    fail(`the page's trace differs from the headless trace at line ${i + 1}:\n  headless: ${expected[i]}\n  page:     ${lines[i]}\n  (${lines.length} lines in the page, ${expected.length} headless)`);
  } else {
    console.log(`trace: the page's ${lines.length} lines are the headless trace`);
  }

  if (shotAt !== null) {
    if (!shot) fail(`the script ended before ${shotAt} s: no frame was grabbed`);
    else {
      if (args['shot-out']) fs.writeFileSync(args['shot-out'], shot);
      const r = comparePictures(PNG.sync.read(shot), PNG.sync.read(fs.readFileSync(args['expect-shot'])));
      if (r.same) console.log(`frame at ${shotAt} s: the page's frame matches the headless screenshot (${r.why})`);
      else fail(`frame at ${shotAt} s: the page's frame is not the headless screenshot: ${r.why}`);
    }
  }

  // The store comes back from the browser's storage after a reload.
  if (args['store-key']) {
    await page.waitForFunction(() => window.corvalis.saved(), { timeout: 10000 });
    await page.reload();
    await page.waitForFunction(() => window.corvalis && window.corvalis.ready, { timeout: 60000 });
    const value = await page.evaluate((k) => window.corvalis.stored(k), args['store-key']);
    if (value !== Number(args['store-value'])) fail(`after a reload the store has ${args['store-key']} = ${value}, not ${args['store-value']}`);
    else console.log(`store: ${args['store-key']} = ${value} came back after a reload`);
  }
  await page.close();
}

main().catch((e) => { console.error('FAIL: ' + (e.stack || e)); process.exit(1); });
