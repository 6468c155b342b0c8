// The web page at real speed in headless chromium: frames shown a second and the time each
// took in the page (the game's frames, the software drawing and the canvas upload), on the
// test's 768x1024 screen or a phone's. Prints one JSON line; bench/web_page_frames.cpp runs it.
//   node web_frame_rate.mjs SITE WIDTH HEIGHT SCALE SECONDS
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');
const [siteArg, width, height, scale, seconds] = process.argv.slice(2);
const site = path.resolve(siteArg);
const server = http.createServer((req, res) => {
  const file = path.join(site, path.normalize(new URL(req.url, 'http://x').pathname));
  if (!file.startsWith(path.resolve(site) + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': file.endsWith('.wasm') ? 'application/wasm' : file.endsWith('.js') ? 'text/javascript' : 'text/html' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update', '--no-first-run'] });
try {
  const page = await browser.newPage();
  await page.setViewport({ width: +width, height: +height, deviceScaleFactor: +scale, isMobile: true, hasTouch: true });
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html?seed=1`);
  await page.waitForFunction(() => window.corvalis && window.corvalis.ready, { timeout: 60000 });
  await page.evaluate(() => window.corvalis.stats(true));
  await new Promise((r) => setTimeout(r, +seconds * 1000));
  const s = await page.evaluate(() => Object.assign(window.corvalis.stats(false), {
    w: document.getElementById('screen').width, h: document.getElementById('screen').height,
    gameSeconds: window.corvalis.time() }));
  const busy = s.busy.sort((a, b) => a - b);
  const mean = busy.reduce((a, b) => a + b, 0) / Math.max(1, busy.length);
  console.log(JSON.stringify({ fps: s.shown / s.seconds, frameMs: mean, p99Ms: busy[Math.floor(busy.length * 0.99)] || 0,
                               canvas: `${s.w}x${s.h}`, seconds: s.seconds, gameSeconds: s.gameSeconds }));
} finally {
  await browser.close();
  server.close();
}
