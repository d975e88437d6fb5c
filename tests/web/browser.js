// Headless Chromium for the page's tests and benches, through playwright-core: the system's
// chromium (on PATH, or CHROMIUM), started without any of its own network traffic.
'use strict';
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) {
      // not this one
    }
  }
  throw new Error('no chromium on PATH: set CHROMIUM to a Chromium or Chrome');
}

// Playwright gives each launch an empty profile of its own (and passes --no-sandbox itself).
function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

module.exports = { launch };
