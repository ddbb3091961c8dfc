// The page in a real browser (Debian's chromium, driven by playwright-core):
// real keys and a real click reach the program, and its snapshots are read
// back from the page. Exits 77 (skipped) when the web build, chromium or
// playwright-core is not there, unless BRIX_WEB_REQUIRED is set.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { findChromium, launchChromium, serveSite } from './site_server.mjs';

const site = process.env.BRIX_WEB_SITE || path.resolve(import.meta.dirname, '../../../build-web/site');

function missing() {
  if (!fs.existsSync(path.join(site, 'brixdemo.html'))) return `no web build at ${site} (scripts/web makes it)`;
  if (!findChromium()) return 'no chromium on PATH (scripts/setup browser installs it; BRIX_CHROMIUM names another)';
  if (!fs.existsSync(path.join(import.meta.dirname, 'node_modules/playwright-core')))
    return 'no playwright-core (npm ci in tests/web/browser)';
  return '';
}

const why = missing();
if (why) {
  console.log(`skipped: ${why}`);
  process.exit(process.env.BRIX_WEB_REQUIRED ? 1 : 77);
}
const { chromium } = await import('playwright-core');

// The tests' scripts are served beside the site's files, from memory.
const scripts = new Map();
let site_, browser;
before(async () => {
  site_ = await serveSite(site, scripts);
  browser = await launchChromium(chromium);
});
after(async () => {
  await browser?.close();
  site_?.close();
});

// A page that keeps what its console says of errors: an exception nothing
// caught, a resource it could not load.
async function newPage(options) {
  const page = await browser.newPage(options);
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(`uncaught ${e.name}: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') page.errors.push(`console error: ${m.text()}`);
  });
  return page;
}

// The page's console had no error up to now (the round trip lets every
// event the page sent before it arrive).
async function assertNoErrors(page) {
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
  assert.deepEqual(page.errors, [], `the console of ${page.url()}`);
}

// A page of PROGRAM with a script of the site's (written into it for the test).
async function open(program, script, args = '') {
  const name = `test-${program}.txt`;
  scripts.set(name, script);
  const page = await newPage({ viewport: { width: 1000, height: 720 } });
  const query = encodeURIComponent(`--script=${name} --snap-dir=/drive ${args}`.trim());
  await page.goto(`${site_.origin}/${program}.html?args=${query}`);
  return page;
}

async function waitForFile(page, name, timeout = 30000) {
  // (Until the program starts, the page has no /drive yet.)
  await page.waitForFunction((n) => {
    try {
      return brix.files('/drive').includes(n);
    } catch {
      return false;
    }
  }, name, { timeout });
}

test('keys typed in the page reach the program, and its text snapshots read back', async () => {
  const page = await open('brixdemo', 'until text "Press any key to begin"\nsnap begin\n' +
                                      'until text "Press <ENTER> to continue..."\nsnap stars\n');
  try {
    await waitForFile(page, 'begin.txt');
    assert.match(await page.evaluate(() => brix.readText('/drive/begin.txt')), /Press any key to begin/);
    await page.locator('#brix-canvas').focus();
    await page.keyboard.press('Space');
    await waitForFile(page, 'stars.txt');
    assert.match(await page.evaluate(() => brix.readText('/drive/stars.txt')), /Press <ENTER> to continue\.\.\./);
    const png = await page.evaluate(() => Array.from(brix.readFile('/drive/stars.png').slice(0, 8)));
    assert.deepEqual(png, [0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]);
    await assertNoErrors(page);
  } finally {
    await page.close();
  }
});

test('a click on the picture reaches the mouse driver where it was made', async () => {
  // KELVORAD paints the grid's cell under a click of the left button in
  // white; cell (5, 5) covers the PC's pixel (83, 93).
  const page = await open('kelvorad', 'until idle\nsnap before\nuntil pixel 83 93 15\nsnap after\n');
  try {
    await waitForFile(page, 'before.png');
    const box = await page.locator('#brix-canvas').boundingBox();
    await page.mouse.move(box.x + 10, box.y + 10);
    await page.mouse.click(box.x + (83.5 * box.width) / 640, box.y + (93.5 * box.height) / 480);
    await waitForFile(page, 'after.png');
    const [a, b] = await page.evaluate(() => [brix.readFile('/drive/before.png').length, brix.readFile('/drive/after.png').length]);
    assert.equal(a, b);  // the same size of picture, uncompressed
    await assertNoErrors(page);
  } finally {
    await page.close();
  }
});

test('a resized page places the picture afresh, though the picture stays the same', async () => {
  // KELVORAD waits with its screen unchanged: 640x480 at scale 1 in the
  // page's first size, at scale 2 once there is room for it.
  const page = await open('kelvorad', 'until idle\nsnap still\n');
  try {
    await waitForFile(page, 'still.png');
    const shownWidth = () => document.getElementById('brix-canvas').style.width;
    assert.equal(await page.evaluate(shownWidth), '640px');
    await page.setViewportSize({ width: 1400, height: 1150 });
    await page.waitForFunction(() => document.getElementById('brix-canvas').style.width === '1280px', null,
                               { timeout: 10000 });
    await assertNoErrors(page);
  } finally {
    await page.close();
  }
});

test('the whole demo plays through its script in the page in real time (at 20 times the speed)', async () => {
  const script = execFileSync(process.env.BRIX_DEMO_SCRIPT_TEXT ||
                              path.resolve(import.meta.dirname, '../../../build/tests/web/demo_script_text'),
                              { encoding: 'utf8' });
  const page = await open('brixdemo', script, '--speed=20');
  try {
    await page.waitForFunction(() => document.title.startsWith('exit '), null, { timeout: 120000, polling: 200 });
    assert.equal(await page.title(), 'exit 0', await page.textContent('#brix-output'));
    assert.match(await page.textContent('#brix-output'), /Thank you for previewing the Brixtanola library/);
    await assertNoErrors(page);
  } finally {
    await page.close();
  }
});

test('the run\'s end shows in the title and its output on the page', async () => {
  const page = await newPage();
  try {
    await page.goto(`${site_.origin}/brixdemo.html?args=--version`);
    await page.waitForFunction(() => document.title.startsWith('exit '), null, { timeout: 30000 });
    assert.equal(await page.title(), 'exit 0');
    assert.match(await page.textContent('#brix-output'), /^brixdemo 0\.1\.0/);
    await assertNoErrors(page);
  } finally {
    await page.close();
  }
});

test('the classic examples run in their pages to their end', async () => {
  // Each script waits for the example's last words on its screen before the
  // key that ends it (textdemo's types a name, and its ENTER ends the line
  // scanf reads); the pictures are compared with the native ones under node
  // (WebBuild).
  const examples = path.resolve(import.meta.dirname, '../../../examples/classic');
  for (const program of ['textdemo', 'titles', 'ticker']) {
    const page = await open(program, fs.readFileSync(path.join(examples, `scripts/${program}.txt`), 'utf8'));
    try {
      await page.waitForFunction(() => document.title.startsWith('exit '), null, { timeout: 60000, polling: 200 });
      assert.equal(await page.title(), 'exit 0', `${program}: ${await page.textContent('#brix-output')}`);
      const shown = await page.evaluate((p) => brix.files('/drive').includes(`${p}.png`), program);
      assert.ok(shown, `${program}: its snapshot`);
      await assertNoErrors(page);
    } finally {
      await page.close();
    }
  }
});

test('a classic program\'s line input (scanf) takes the keys typed in its page, each let go once', async () => {
  const page = await open('textdemo', 'until text "Your name"\nsnap asked\nuntil text "Hello, ada"\nsnap greeted\n');
  try {
    await waitForFile(page, 'asked.txt');
    await page.locator('#brix-canvas').focus();
    await page.keyboard.type('ad');
    // A key let go while CTRL and SHIFT are held (the browser's keys then)
    // is let go in the PC too: held there, it would repeat after the
    // keyboard's delay, which the pause outlasts.
    await page.keyboard.down('KeyA');
    await page.keyboard.down('Control');
    await page.keyboard.down('Shift');
    await page.keyboard.up('KeyA');
    await page.keyboard.up('Shift');
    await page.keyboard.up('Control');
    await page.waitForTimeout(1000);
    await page.keyboard.press('Enter');
    await waitForFile(page, 'greeted.txt');
    assert.match(await page.evaluate(() => brix.readText('/drive/greeted.txt')), /Your name: ada.*\n.*Hello, ada\. Press a key\./);
    await assertNoErrors(page);
  } finally {
    await page.close();
  }
});
