// One qa script played through the web page at real speed in headless chromium, for the frames
// a player gets in every level. The page runs its own clock (no `?test`): the game steps as
// the browser's frames come, and the script's input is given when the game's clock reaches
// its moment (a wait of N frames is N/60 s of the game's time), as real touches and keys.
// A watcher after the page's own frame callback writes down, every browser frame in which
// the page showed a new game frame, the running screen, the time since the last frame shown
// and the time the page spent on this one.
//
//   node web_level_frames.mjs SITE SCRIPT
// Prints "frame SCREEN INTERVAL_MS BUSY_MS" lines, then "seconds SCREEN S" lines (browser
// time spent on each screen), then "ok" or "stopped WHY". Exit 77 when chromium cannot start.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { playSteps } from '../tests/web/page_steps.mjs';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');
const [siteArg, scriptArg] = process.argv.slice(2);
const site = path.resolve(siteArg);
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
                '.webmanifest': 'application/manifest+json' };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  const file = path.join(site, path.normalize(name === '/' ? '/index.html' : name));
  if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'corvalis-web-bench-'));
let browser;
try {
  browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--disable-extensions', '--disable-default-apps'] });
} catch (e) {
  console.log('stopped chromium cannot start: ' + e.message.split('\n')[0]);
  server.close();
  process.exit(77);
}

let stopped = '';
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 768, height: 1024, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html?seed=1`);
  await page.waitForFunction(() => window.corvalis && window.corvalis.ready, { timeout: 60000 });
  // The watcher: registered after the page's frame callback, so it runs after it in every
  // browser frame, and the time since the frame began is the page's work on it.
  await page.evaluate(() => {
    const drawn = window.Module.cwrap('corvalis_frames_drawn', 'number', []);
    const w = window.corvalisBench = { frames: [], seconds: {}, stop: false };
    let lastNow = null, lastShown = null, shown = drawn();
    const watch = (now) => {
      const scene = window.corvalis.scene() || 'none';
      if (lastNow !== null) w.seconds[scene] = (w.seconds[scene] || 0) + (now - lastNow) / 1000;
      const d = drawn();
      if (d !== shown) {
        if (lastShown !== null) w.frames.push([scene, now - lastShown, performance.now() - now]);
        lastShown = now;
        shown = d;
      }
      lastNow = now;
      if (!w.stop && !window.corvalis.ended()) requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  });

  const plan = await page.evaluate((text) => window.corvalis.plan(text), fs.readFileSync(scriptArg, 'utf8'));
  if (plan.error) throw new Error('the script does not parse: ' + plan.error);
  let due = await page.evaluate(() => window.corvalis.time());
  await playSteps(page, plan.steps, {
    // The game's own clock runs; a wait of n frames is n/60 s of the game's time.
    frames: async (n) => {
      due += n / 60;
      await page.waitForFunction((t) => window.corvalis.time() + 1e-6 >= t || window.corvalis.ended(),
                                 { polling: 'raf', timeout: 30000 + n * 200 }, due);
    },
    back: () => page.keyboard.press('Escape'),
    // At real speed the input can come a frame late; a run that went elsewhere is said.
    scene: (wanted, line, now) => {
      if (now !== wanted && !stopped) stopped = `line ${line} expects ${wanted}, the page is on ${now || 'none'}`;
    },
    waitForTouches: false,
    stopWhenEnded: true,
  });
  const w = await page.evaluate(() => { window.corvalisBench.stop = true; return window.corvalisBench; });
  const out = [];
  for (const [scene, interval, busy] of w.frames) out.push(`frame ${scene} ${interval.toFixed(3)} ${busy.toFixed(3)}`);
  for (const [scene, s] of Object.entries(w.seconds)) out.push(`seconds ${scene} ${s.toFixed(3)}`);
  out.push(stopped ? 'stopped ' + stopped : 'ok');
  console.log(out.join('\n'));
} catch (e) {
  console.log('stopped ' + String(e.message || e).split('\n')[0]);
  process.exitCode = 1;
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
