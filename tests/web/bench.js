// The page's benches in headless Chromium against loopback, each printed beside its goal:
// - "first picture": from the page's navigation to the book's first frame, median of 5 cold loads
//   (goal: at most 1.0 s);
// - "bytes before the first picture" and "bytes in all" (after road.scenario is played):
//   what the server sent (goals: at most 3 MB and 15 MB);
// - "busiest scene": the median turn of the loop (logic and drawing) in the scene of the road
//   whose turns draw the most pieces of art, as a share of the 16.7 ms frame budget.
//   SELVORA_SITE=build-web/site node tests/web/bench.js
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { launch } = require('./browser');
const { serve } = require('./serve');

const kLoads = 5;
const kFrameMs = 1000 / 60;
const MB = 1024 * 1024;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const line = (what, value, goal) =>
  console.log(`${what.padEnd(32)} ${value.padStart(10)}   goal ${goal}`);

async function firstPicture(browser, server) {
  const page = await browser.newPage({ viewport: { width: 768, height: 1024 } });
  const sentBefore = server.sent();
  await page.goto(`http://127.0.0.1:${server.port}/`);
  await page.waitForFunction(() => window.selvoraFirstPicture, null, { timeout: 30000 });
  const ms = await page.evaluate(() => window.selvoraFirstPicture);
  return { page, ms, bytes: server.sent() - sentBefore };
}

async function main() {
  const site = process.env.SELVORA_SITE;
  if (!site) throw new Error('SELVORA_SITE: the page\'s folder (build-web/site)');
  const server = await serve(site);
  const browser = await launch();
  try {
    const loads = [];
    for (let i = 0; i < kLoads; ++i) {
      const load = await firstPicture(browser, server);
      loads.push(load);
      if (i < kLoads - 1) await load.page.close();
    }
    // The last load plays the road (as the test does), its turns noted.
    const { page } = loads[kLoads - 1];
    const sentBefore = server.sent() - loads[kLoads - 1].bytes;
    await page.evaluate(() => { window.selvoraTurns = []; });
    const road = fs.readFileSync(path.join(__dirname, 'road.scenario'), 'utf8');
    await require('./road_player').play(page, road);
    await page.waitForTimeout(1000);
    const all = server.sent() - sentBefore;
    const turns = await page.evaluate(() => window.selvoraTurns);
    const scenes = {};
    for (const [ms, pieces, scene] of turns) {
      const s = (scenes[scene] = scenes[scene] || { ms: [], pieces: 0 });
      s.ms.push(ms);
      s.pieces = Math.max(s.pieces, pieces);
    }
    const busiest = Object.entries(scenes).sort((a, b) => b[1].pieces - a[1].pieces)[0];

    line('first picture', `${(median(loads.map((l) => l.ms)) / 1000).toFixed(2)} s`, '<= 1.0 s');
    line('bytes before the first picture', `${(median(loads.map((l) => l.bytes)) / MB).toFixed(1)} MB`,
      '<= 3 MB');
    line('bytes in all', `${(all / MB).toFixed(1)} MB`, '<= 15 MB');
    line(`busiest scene (${busiest[0]}, ${busiest[1].pieces} pieces)`,
      `${(median(busiest[1].ms) / kFrameMs).toFixed(3)}`, 'share of 16.7 ms');
  } finally {
    await browser.close();
    server.server.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
