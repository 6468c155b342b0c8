// The web build as an app a family installs, in headless chromium, served by the project's
// own server (tools/web/serve.mjs) as a phone would get it:
// - one page, a 390x844 touch phone: the download is compressed (its size is printed), the
//   service worker keeps every file, Chrome finds the page installable; on the title the
//   back key three times leaves the game running, and the browser's back then leaves the page;
// - the same page opened again with the network off plays the whole of the script from the
//   kept files, each `key back` pressed as the browser's back, and its trace is the headless
//   trace of the script;
// - a 1280x800 window: the game in a 3:4 box in the middle; no simulated advertisement on
//   screen unless the page is opened with ?ads (which shows its grey banner); the first
//   screens play before the rest of the assets is in, and a tap that needs it waits for it;
// - a new build replaces the kept one, cache and all;
// - no console error anywhere.
//
//   node app_in_browser.mjs --site DIR --script FILE --expect-trace FILE [--chromium PATH]
// Exit 0 when everything held, 1 when something differs, 77 when chromium cannot start.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { serveSite } from '../../tools/web/serve.mjs';
import { failingExpects, playSteps } from './page_steps.mjs';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');
const { PNG } = require('pngjs');

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const fail = (message) => { console.error('FAIL: ' + message); process.exitCode = 1; };
const isTraceLine = (text) => /^\s*\d+\.\d{3} /.test(text);
const phone = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

async function main() {
  const site = path.resolve(args.site);
  let server = await serveSite(site, 0);
  const origin = `http://127.0.0.1:${server.address().port}`;
  // Offline for real: the service worker's own requests do not follow the page's emulated
  // network, so the server is gone too. (Also at the end: a socket the browser opened ahead
  // and never used would keep it for a minute.)
  const serverGone = () => new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'corvalis-chromium-'));
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: args.chromium || '/usr/bin/chromium', headless: true, userDataDir: profile,
      args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-sync',
             '--disable-background-networking', '--disable-component-update',
             '--disable-default-apps', '--disable-extensions', '--no-default-browser-check',
             '--disable-domain-reliability'],
    });
  } catch (e) {
    console.log('SKIP: chromium cannot start: ' + e.message.split('\n')[0]);
    await serverGone();
    process.exit(77);
  }
  try {
    const script = fs.readFileSync(args.script, 'utf8');
    const expected = fs.readFileSync(args['expect-trace'], 'utf8').split('\n').filter((l) => l !== '');
    await aNewBuildReplacesTheOld(browser, site);
    await installAndPlayOffline(browser, origin, script, expected, serverGone);
    server = await serveSite(site, 0);
    await inALandscapeWindow(browser, `http://127.0.0.1:${server.address().port}`);
  } finally {
    await browser.close();
    await serverGone();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// A new tab watched for console errors and thrown exceptions; trace lines go to `lines`.
async function watchedPage(browser, lines = []) {
  const page = await browser.newPage();  // a browser or a context of its own
  page.on('console', (m) => {
    const t = m.text();
    if (isTraceLine(t)) lines.push(t);
    else if (m.type() === 'error') fail('console error: ' + t);
    else if (m.type() !== 'log') console.log('page: ' + t);
  });
  page.on('pageerror', (e) => fail('the page threw: ' + e.message));
  page.on('response', (r) => { if (r.status() >= 400) fail(`${r.url()}: ${r.status()}`); });
  return page;
}
const ready = (page) => page.waitForFunction(() => window.corvalis && window.corvalis.ready, { timeout: 60000 });

// The steps of a script (the page's own parser plans them), played on a stepped page.
async function play(page, steps, { onBack, until } = {}) {
  await playSteps(page, steps, {
    frames: (n) => page.evaluate((k) => window.corvalis.frames(k), n),
    back: onBack,
    ...failingExpects(fail),
    waitForTouches: true,
    until,
  });
}

async function installAndPlayOffline(browser, origin, script, expected, serverGone) {
  const url = `${origin}/index.html?test&seed=1&trace`;
  let page = await watchedPage(browser);
  await page.setViewport(phone);
  // Every byte the first visit brings over the network, as sent (compressed).
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  const sent = new Map(), types = new Map();
  cdp.on('Network.responseReceived', (e) => types.set(e.requestId, e.response));
  cdp.on('Network.loadingFinished', (e) => sent.set(e.requestId, e.encodedDataLength));
  await page.goto('data:text/html,<title>before the game</title>');  // somewhere to go back to
  sent.clear();
  types.clear();
  await page.goto(url);
  await ready(page);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));

  let compressed = 0, wasm = null;
  for (const [id, bytes] of sent) {
    const r = types.get(id);
    if (!r || !r.url.startsWith(origin)) continue;
    compressed += bytes;
    if (r.url.endsWith('.wasm')) wasm = r;
  }
  const raw = ['index.html', 'page.js', 'first.js', 'corvalis.js', 'corvalis.wasm', 'first.data', 'rest.js', 'rest.data']
    .reduce((n, f) => n + fs.statSync(path.join(args.site, f)).size, 0);
  console.log(`download: ${(compressed / 1024).toFixed(0)} KB over the network for the first visit (the files are ${(raw / 1024).toFixed(0)} KB)`);
  const encoding = wasm && (wasm.headers['content-encoding'] || wasm.headers['Content-Encoding']);
  if (!wasm) fail('the program (corvalis.wasm) was not downloaded');
  else if (!/^(br|gzip)$/.test(encoding || '')) fail(`the program came uncompressed (Content-Encoding: ${encoding})`);
  else if (!/^application\/wasm/.test(wasm.mimeType)) fail(`the program came as ${wasm.mimeType}, which cannot compile as it streams in`);
  else if (compressed > raw * 0.6) fail(`the first visit took ${compressed} bytes for ${raw} bytes of files`);

  // Installable, by Chrome's own check, and every file the page needs kept offline.
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  if (installabilityErrors.length) fail('not installable: ' + JSON.stringify(installabilityErrors));
  else console.log('install: Chrome finds the page installable');
  const kept = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names.find((n) => n.startsWith('corvalis-')));
    return (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1));
  });
  for (const file of ['index.html', 'corvalis.wasm', 'first.data', 'rest.data', 'manifest.webmanifest', 'icons/icon-512.png'])
    if (!kept.includes(file)) fail(`the service worker did not keep ${file} (it kept ${kept.join(', ')})`);

  // The title's back three times: the game goes on; the browser's back then leaves the page.
  const plan = await page.evaluate((text) => window.corvalis.plan(text), script);
  if (plan.error) throw new Error('the script does not parse: ' + plan.error);
  await play(page, plan.steps, { until: (op, a) => op === 'scene' && a[0] === 'mainScreen' });
  await page.evaluate(() => window.corvalis.frames(1));
  for (let i = 0; i < 3; i++) {
    await page.keyboard.press('Escape');
    await page.waitForFunction((n) => window.corvalis.keys >= n, { timeout: 10000 }, i + 1);
    await page.evaluate(() => window.corvalis.frames(30));
  }
  const after = await page.evaluate(() => ({ scene: window.corvalis.scene(), ended: window.corvalis.ended(),
                                              trapped: window.corvalis.backIsTheGames() }));
  if (after.ended || after.scene !== 'mainScreen') fail(`back three times on the title: ${JSON.stringify(after)}`);
  else console.log('title: back three times and the game is still on its title');
  await page.goBack();
  if (!page.url().startsWith('data:')) fail(`the browser's back on the title stayed on ${page.url()}`);
  else console.log('title: the browser\'s back leaves the page');
  await page.close();

  // The network off: the page comes back from the kept files and plays the whole script.
  const lines = [];
  page = await watchedPage(browser, lines);
  await page.setViewport(phone);
  await page.setOfflineMode(true);
  await serverGone();
  await page.goto(url);
  await ready(page);
  const start = await page.evaluate(() => history.length);
  let backs = 0;
  await play(page, plan.steps, {
    onBack: async () => {
      await page.goBack();
      backs++;
      await page.waitForFunction((n) => window.corvalis.keys >= n, { timeout: 10000 }, backs);
    },
  });
  await page.evaluate(() => new Promise((r) => setTimeout(r, 200)));
  if (!page.url().startsWith(url)) fail(`the browser's back in a level left the page for ${page.url()}`);
  const i = expected.findIndex((l, k) => lines[k] !== l);
  if (i >= 0 || lines.length !== expected.length) {
    const at = i >= 0 ? i : Math.min(lines.length, expected.length);
    fail(`offline, the page's trace differs from the headless trace at line ${at + 1}:\n  headless: ${expected[at]}\n  page:     ${lines[at]}`);
  } else {
    console.log(`offline: the whole script played from the kept files (${lines.length} trace lines as headless, ${backs} browser back${backs === 1 ? '' : 's'} as the back key, history ${start} -> ${await page.evaluate(() => history.length)})`);
  }
  await page.close();
}

// The canvas's box, and whether the simulated banner's grey lies across its top.
async function boxAndBanner(page) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height, w: innerWidth, h: innerHeight };
  });
  const shot = PNG.sync.read(await page.screenshot({ clip: { x: box.x, y: box.y, width: box.width, height: 20 }, type: 'png' }));
  let grey = 0;
  for (let i = 0; i < shot.width * shot.height; i++) {
    const [r, g, b] = [shot.data[i * 4], shot.data[i * 4 + 1], shot.data[i * 4 + 2]];
    if (Math.abs(r - 48) < 12 && Math.abs(g - 48) < 12 && Math.abs(b - 56) < 12) grey++;
  }
  return { box, banner: grey > shot.width * shot.height * 0.8 };
}

// At real speed in a 1280x800 window: the game's 3:4 box in the middle, the simulated banner
// only with ?ads. Without ads, the second package is held back on its way: the loading screen
// and the title play on the first, a tap on level selection waits (with a word on screen)
// and is given to the game once the rest is in.
async function inALandscapeWindow(browser, origin) {
  for (const ads of [false, true]) {
    const lines = [];
    // A first visit: nothing kept from the pages before.
    const context = await browser.createBrowserContext();
    const page = await watchedPage(context, lines);
    await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1 });
    let letTheRestIn = null;
    if (!ads) {
      await page.setRequestInterception(true);
      page.on('request', (r) => {
        if (r.url().endsWith('/rest.data')) letTheRestIn = () => r.continue();
        else r.continue();
      });
    }
    await page.goto(`${origin}/index.html?seed=1&trace${ads ? '&ads' : ''}`);
    await ready(page);
    // The loading screen asks for the top banner at once; its dark curtain (up for 1.7 s)
    // gone, the top of the sky is far from the banner's grey.
    await page.waitForFunction(() => window.corvalis.time() > 2.2, { timeout: 20000 });
    const { box, banner } = await boxAndBanner(page);
    if (!ads) {
      const centred = Math.abs(box.x + box.width / 2 - box.w / 2) <= 1 && box.y === 0 && box.height === box.h;
      if (Math.abs(box.width - box.height * 3 / 4) > 1 || !centred)
        fail(`at 1280x800 the game's box is ${JSON.stringify(box)}, not 3:4 in the middle`);
      else console.log(`layout: at 1280x800 the game is ${box.width}x${box.height} at x=${box.x}, 3:4 in the middle`);
    }
    if (banner !== ads) fail(ads ? 'with ?ads the simulated banner is not drawn' : 'a simulated banner is drawn without ?ads');
    else console.log(ads ? 'ads: ?ads draws the simulated banner' : 'ads: no simulated advertisement on screen');
    if (!ads) await beforeTheRest(page, lines, letTheRestIn);
    await context.close();
  }
}

async function beforeTheRest(page, lines, letTheRestIn) {
  const tap = async (x, y, afterGameSeconds) => {
    await page.waitForFunction((t) => window.corvalis.time() > t, { timeout: 30000 }, afterGameSeconds);
    const [cx, cy] = await page.evaluate((a, b) => window.corvalis.designToClient(a, b), x, y);
    await page.mouse.click(cx, cy);
  };
  const scene = () => page.evaluate(() => window.corvalis.scene());
  await tap(660, 335, 7.6);  // the loading screen's play button, dropped in
  await page.waitForFunction(() => window.corvalis.scene() === 'mainScreen', { timeout: 10000 });
  // The grown-ups' gate over the title closes on the back key (and only then is it the game's).
  const t0 = await page.evaluate(() => window.corvalis.time());
  await tap(728, 984, t0 + 0.5);
  await page.waitForFunction(() => window.corvalis.backIsTheGames(), { timeout: 10000 });
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !window.corvalis.backIsTheGames(), { timeout: 10000 });
  if (await page.evaluate(() => window.corvalis.ended() || window.corvalis.scene() !== 'mainScreen'))
    fail('the back key that closed the gate over the title ended the game');
  const t = await page.evaluate(() => window.corvalis.time());
  await tap(523, 581, t + 1);  // the title's play
  await page.waitForFunction(() => window.corvalis.scene() === 'levelScreen', { timeout: 10000 });
  const t2 = await page.evaluate(() => window.corvalis.time());
  await tap(386, 703, t2 + 1);  // the mother
  await page.evaluate(() => new Promise((r) => setTimeout(r, 1000)));
  const chosen = () => lines.filter((l) => l.includes('sound play "bring2.mp3"')).length;
  const waiting = await page.evaluate(() => document.getElementById('message').textContent);
  const before = chosen();
  if (!letTheRestIn) { fail('the page never asked for the rest of its assets'); return; }
  if (await page.evaluate(() => window.corvalis.restIn())) fail('the rest of the assets was in before it was let through');
  letTheRestIn();
  await page.waitForFunction(() => window.corvalis.restIn(), { timeout: 20000 });
  for (let waited = 0; chosen() < 2 && waited < 10000; waited += 100)
    await new Promise((r) => setTimeout(r, 100));
  const after = chosen(), now = await scene();
  // bring2.mp3 sounds once for the title's play and once for the mother.
  if (before !== 1 || after !== 2 || !/Loading/.test(waiting) || now !== 'levelScreen')
    fail(`a tap before the rest was in: ${JSON.stringify({ before, after, waiting, now })}`);
  else console.log('assets: the loading screen and the title played on the first package; a tap on level selection waited for the rest');
}

// A new build (here: a copy of the site with another version and page) reaches a visitor
// whose page was kept: its worker fills a cache of its own, takes over (no page of the old
// build is left running on the old worker) and the old cache is gone.
async function aNewBuildReplacesTheOld(browser, site) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'corvalis-site-'));
  fs.cpSync(site, copy, { recursive: true });
  const server = await serveSite(copy, 0);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const context = await browser.createBrowserContext();
  try {
    const page = await watchedPage(context);
    await page.goto(`${origin}/index.html?seed=1`);
    await ready(page);
    await page.waitForFunction(() => window.corvalis.restIn(), { timeout: 20000 });
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    const before = await page.evaluate(() => caches.keys());

    const rebuild = (file, change) => {
      const full = path.join(copy, file);
      fs.writeFileSync(full, change(fs.readFileSync(full, 'utf8')));
      for (const z of ['.br', '.gz']) fs.rmSync(full + z, { force: true });
    };
    const version = /const VERSION = '([^']+)'/.exec(fs.readFileSync(path.join(copy, 'sw.js'), 'utf8'))[1];
    const next = 'next' + version.slice(4);
    rebuild('sw.js', (text) => text.replace(version, next));
    rebuild('index.html', (text) => text.replace('<title>Corvalis</title>', '<title>Corvalis, next</title>'));

    // The browser looks for a new worker on each visit; here it is asked to at once.
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => { r.update(); }));
    await page.waitForFunction((v) => caches.keys().then((k) => k.join() === 'corvalis-' + v),
                               { timeout: 30000 }, next);
    await page.reload();
    await ready(page);
    const title = await page.title(), after = await page.evaluate(() => caches.keys());
    if (before.join() !== 'corvalis-' + version || title !== 'Corvalis, next')
      fail(`a new build: caches ${before} -> ${after}, the page is now "${title}"`);
    else console.log(`update: the new build's cache replaced the old one (${before} -> ${after})`);
  } finally {
    await context.close();
    server.close();
    server.closeAllConnections();
    fs.rmSync(copy, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error('FAIL: ' + (e.stack || e)); process.exit(1); });
