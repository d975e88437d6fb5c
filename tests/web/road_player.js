// Plays a scenario of fingers and waits on the web page with real pointer events, as the
// desktop's build plays it headless: `device` and `start` are the page's own, `wait MS` waits on
// the book's clock, `expect scene NAME` waits for the scene, `down`/`up`/`drag` move the mouse, the
// page's first finger, and `shot FILE` takes the book's picture.
'use strict';

// A scenario's lines, each as its words, without comments.
function commands(text) {
  return text.split('\n')
    .map((line) => line.replace(/#.*/, '').trim()).filter(Boolean)
    .map((line) => line.split(/\s+/));
}

// Plays the scenario `text` on the page; resolves with its shots (PNG buffers by
// file name).
async function play(page, text) {
  const shots = {};
  const at = async (x, y) => page.mouse.move(Number(x), Number(y));
  for (const [verb, ...args] of commands(text)) {
    if (verb === 'device' || verb === 'start') continue;  // the page's viewport is the device
    if (verb === 'wait') {
      // On the book's clock, which stands still while a frame waits for its art.
      const until = (await page.evaluate(() => Module.selvoraBookMs)) + Number(args[0]);
      await page.waitForFunction((t) => Module.selvoraBookMs >= t, until,
        { timeout: Number(args[0]) + 20000, polling: 'raf' });
    } else if (verb === 'expect' && args[0] === 'scene') {
      await page.waitForFunction((s) => document.body.dataset.scene === s, args[1],
        { timeout: 10000 }).catch(async () => {
        const shown = await page.evaluate(() => [document.body.dataset.scene, Module.selvoraBookMs]);
        throw new Error(`expect scene ${args[1]}: the page shows ${shown[0]} at ${shown[1]} ms`);
      });
    } else if (verb === 'down' || verb === 'up') {
      await at(args[0], args[1]);
      await (verb === 'down' ? page.mouse.down() : page.mouse.up());
    } else if (verb === 'drag') {
      const [x1, y1, x2, y2, ms, steps = 10] = args.map(Number);
      await at(x1, y1);
      await page.mouse.down();
      for (let i = 1; i <= steps; ++i) {
        await page.waitForTimeout(ms / steps);
        await at(x1 + ((x2 - x1) * i) / steps, y1 + ((y2 - y1) * i) / steps);
      }
      await page.mouse.up();
    } else if (verb === 'shot') {
      // The book's picture alone, without the page's jolt button over it.
      const hide = await page.addStyleTag({ content: 'button { visibility: hidden; }' });
      shots[args[0]] = await page.screenshot({ clip: { x: 0, y: 0, width: 768, height: 1024 } });
      await hide.evaluate((style) => style.remove());
    } else {
      throw new Error(`the page cannot play "${verb} ${args.join(' ')}"`);
    }
  }
  return shots;
}

module.exports = { play };
