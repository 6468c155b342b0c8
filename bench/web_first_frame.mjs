// The page's first visit in headless chromium, served by the project's own server
// (tools/web/serve.mjs): the time from the start of the navigation to the game's first frame
// on the canvas, and to the rest of the assets in place, with nothing cached (a new browser
// profile each run). Either straight from localhost or as a phone on a slow network: the CPU
// four times slower and 1.6 Mbit/s down, 750 kbit/s up, 150 ms latency (the DevTools
// protocol's own throttling). Prints one JSON line; bench/web_first_frame.cpp runs it.
//   node web_first_frame.mjs SITE local|phone RUNS
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { serveSite } from '../tools/web/serve.mjs';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');
const [site, how, runsArg] = process.argv.slice(2);
const runs = Number(runsArg || 3);
const server = await serveSite(site, 0);
const url = `http://127.0.0.1:${server.address().port}/index.html?seed=1`;

async function once() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'corvalis-first-frame-'));
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
    userDataDir: profile, args: ['--no-sandbox', '--disable-background-networking',
      '--disable-component-update', '--no-first-run', '--disable-gpu'] });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    let bytes = 0;
    cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
    if (how === 'phone') {
      await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
        downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    }
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => window.corvalis && window.corvalis.firstFrameAt > 0, { timeout: 120000, polling: 50 });
    await page.waitForFunction(() => window.corvalis.restIn(), { timeout: 120000, polling: 100 });
    const t = await page.evaluate(() => ({ firstFrame: window.corvalis.firstFrameAt,
                                           restIn: window.corvalis.restInAt }));
    return { firstFrameMs: t.firstFrame, restInMs: t.restIn, bytes };
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

try {
  const all = [];
  for (let i = 0; i < runs; i++) all.push(await once());
  const median = (k) => all.map((r) => r[k]).sort((a, b) => a - b)[Math.floor(all.length / 2)];
  console.log(JSON.stringify({ firstFrameMs: median('firstFrameMs'), restInMs: median('restInMs'),
                               bytes: median('bytes'), runs: all }));
} finally {
  server.close();
}
