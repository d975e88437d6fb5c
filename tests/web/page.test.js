// The web page in headless Chromium, served from loopback: scenarios of fingers and waits played
// on it with real pointer events, each shot compared with the one the desktop's build takes at
// the same point of the same scenario headless:
// - road.scenario, and the stores it saved found again after the page is loaded anew;
// - offline.scenario, with the browser offline: the book's offline message for its web page;
// and the book going on when the rest of its art cannot come.
//   SELVORA_SITE=build-web/site SELVORA_NATIVE=build/app/selvora node --test tests/web/
'use strict';
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { launch } = require('./browser');
const { serve } = require('./serve');

const site = process.env.SELVORA_SITE;
const native = process.env.SELVORA_NATIVE;
const { play } = require('./road_player');
// What the two may differ by: the same PNGs, sampled by WebGL in the page and by SDL's
// renderer on the desktop, differ a little along the edges of the art.
const kMeanDifference = 0.5;      // of 255, over every channel of every pixel
const kFarPixels = 0.001;         // the share of pixels off by more than kFar in a channel
const kFar = 48;

// How far two PNGs are apart, decoded by the page itself.
function difference(page, a, b) {
  return page.evaluate(async ([one, two, far_step]) => {
    const pixels = async (base64) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + base64;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const x = await pixels(one), y = await pixels(two);
    if (x.width !== y.width || x.height !== y.height)
      return { size: `${x.width}x${x.height} against ${y.width}x${y.height}` };
    let sum = 0, far = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let most = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(x.data[i + c] - y.data[i + c]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > far_step) ++far;
    }
    const count = x.width * x.height;
    return { mean: sum / (count * 3), far: far / count };
  }, [a.toString('base64'), b.toString('base64'), kFar]);
}

// Plays `scenario` (in this folder) on the desktop's build headless and on the page, compares
// their shots, then hands the page to `after`.
async function sameAsDesktop(scenario, { offline = false, after = async () => {} } = {}) {
  const script = path.join(__dirname, scenario);
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'selvora-page-'));
  execFileSync(native, ['--headless', '--script', script, '--trace', path.join(out, 'trace')],
    { cwd: out });
  const { server, port } = await serve(site);
  const browser = await launch();
  try {
    const context = await browser.newContext({ viewport: { width: 768, height: 1024 } });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(`http://127.0.0.1:${port}/`);
    await page.waitForFunction(() => window.selvoraFirstPicture, null, { timeout: 20000 });
    if (offline) {
      // Once the art has all arrived: offline, the browser reaches no server, loopback's either.
      await page.waitForFunction(() => !Module.selvoraLaterArtComing, null, { timeout: 20000 });
      await context.setOffline(true);
    }
    const shots = await play(page, fs.readFileSync(script, 'utf8'));
    assert.deepStrictEqual(errors, []);
    for (const [file, shot] of Object.entries(shots)) {
      fs.writeFileSync(path.join(out, 'page-' + file), shot);
      const d = await difference(page, shot, fs.readFileSync(path.join(out, file)));
      assert.ok(!d.size, `${file}: ${d.size}`);
      console.log(`${file}: mean difference ${d.mean.toFixed(2)} of 255, ` +
        `${(d.far * 100).toFixed(2)}% of pixels off by more than ${kFar} (in ${out})`);
      assert.ok(d.mean <= kMeanDifference && d.far <= kFarPixels,
        `${file}: the page's shot differs from the desktop's (see ${out})`);
    }
    await after(page);
  } finally {
    await browser.close();
    server.close();
  }
}

const ready = { skip: !site || !native };

test('the road on the page draws what the desktop draws and keeps its stores', ready, () =>
  sameAsDesktop('road.scenario', {
    after: async (page) => {
      // Loaded anew, the page finds the stores the road saved, read back from IndexedDB before
      // the book starts.
      const saved = await page.evaluate(() => Module.FS.readdir('/stores').sort());
      assert.ok(saved.includes('VariabileLivello.store'), `saved: ${saved}`);
      const read = () => page.evaluate(() =>
        Module.FS.readFile('/stores/VariabileLivello.store', { encoding: 'utf8' }));
      const before = await read();
      await page.waitForTimeout(500);  // the last save's write to IndexedDB
      await page.reload();
      await page.waitForFunction(() => window.selvoraFirstPicture, null, { timeout: 20000 });
      assert.strictEqual(await read(), before);
    },
  }));

test('offline, a web page gives way to the book\'s offline message', ready, () =>
  sameAsDesktop('offline.scenario', { offline: true }));

test('the book goes on when the rest of its art cannot come', { skip: !site }, async () => {
  const { server, port } = await serve(site, 0, (name) => name.endsWith('-later.data'));
  const browser = await launch();
  try {
    const page = await browser.newPage({ viewport: { width: 768, height: 1024 } });
    await page.goto(`http://127.0.0.1:${port}/`);
    await page.waitForFunction(() => window.selvoraFirstPicture, null, { timeout: 20000 });
    await page.waitForFunction(() => Module.selvoraBookMs > 3000, null,
      { timeout: 20000, polling: 'raf' });
  } finally {
    await browser.close();
    server.close();
  }
});
