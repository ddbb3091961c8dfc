// The page's own costs in Debian's chromium (scripts/web builds the site;
// scripts/setup browser installs chromium and playwright-core):
//   first frame   from the page's start to the first picture on its canvas
//   whole demo    the demo's script through every screen on the page in
//                 virtual time (--host=headless), from the program's start to
//                 its end, and how much faster than real time that is
//   at a prompt   the page's main thread busy, as a share of one core, while
//                 brixdemo waits at "Press any key to begin" (target: < 1%)
// Usage: node bench/web_page_bench.mjs [ROUNDS] [SECONDS]
import { execFileSync } from 'node:child_process';
import path from 'node:path';

import { chromium } from '../tests/web/browser/node_modules/playwright-core/index.mjs';
import { launchChromium, serveSite } from '../tests/web/browser/site_server.mjs';

const root = path.resolve(import.meta.dirname, '..');
const rounds = Number(process.argv[2] || 5);
const seconds = Number(process.argv[3] || 10);
const script = execFileSync(path.join(root, 'build/tests/web/demo_script_text'), { encoding: 'utf8' });
const site = await serveSite(path.join(root, 'build-web/site'), new Map([['bench-demo.txt', script],
  ['bench-prompt.txt', 'until text "Press any key to begin"\nsnap prompt\n']]));
const browser = await launchChromium(chromium);

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const report = (name, xs, unit) =>
  console.log(`${name.padEnd(34)} median ${median(xs).toFixed(2)} ${unit}  (min ${Math.min(...xs).toFixed(2)}, max ${Math.max(...xs).toFixed(2)}, ${xs.length} runs)`);

async function firstFrame() {
  const page = await browser.newPage({ viewport: { width: 1000, height: 720 } });
  await page.addInitScript(() => {
    window.addEventListener('DOMContentLoaded', () => {
      const present = BrixPage.present;
      BrixPage.present = function(...a) {
        if (window.firstFrameMs === undefined) window.firstFrameMs = performance.now();
        return present.apply(this, a);
      };
    });
  });
  await page.goto(`${site.origin}/brixdemo.html`);
  const ms = await page.waitForFunction(() => window.firstFrameMs, null, { timeout: 60000 }).then((h) => h.jsonValue());
  await page.close();
  return ms;
}

async function wholeDemo() {
  const page = await browser.newPage();
  const args = encodeURIComponent('--host=headless --script=bench-demo.txt --trace=/drive/trace.json');
  await page.goto(`${site.origin}/brixdemo.html?args=${args}`, { waitUntil: 'commit' });
  await page.waitForFunction(() => typeof brix !== 'undefined' && brix.exitCode !== null, null,
                             { timeout: 300000, polling: 100 });
  const [code, trace, wall] = await page.evaluate(() => [brix.exitCode, brix.readText('/drive/trace.json'),
                                                         brix.endedMs - brix.startedMs]);
  await page.close();
  if (code !== 0) throw new Error(`the demo's script ended with exit ${code}`);
  const last = JSON.parse(trace.trim().split('\n').pop());
  const virtualMs = last.t_ms;
  return { wall, ratio: virtualMs / wall };
}

async function promptShare() {
  const page = await browser.newPage({ viewport: { width: 1000, height: 720 } });
  await page.goto(`${site.origin}/brixdemo.html?args=--script%3Dbench-prompt.txt`);
  // The welcome screen drawn, the prompt waiting (a second to settle).
  await page.waitForFunction(() => { try { return brix.files('/drive').includes('prompt.txt'); } catch { return false; } },
                             null, { timeout: 60000 });
  await page.waitForTimeout(1000);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const before = await busy();
  await page.waitForTimeout(seconds * 1000);
  const share = ((await busy()) - before) / seconds * 100;
  await page.close();
  return share;
}

const frames = [], demos = [], ratios = [], shares = [];
for (let i = 0; i < rounds; ++i) {
  frames.push(await firstFrame());
  const d = await wholeDemo();
  demos.push(d.wall / 1000);
  ratios.push(d.ratio);
}
for (let i = 0; i < Math.min(rounds, 3); ++i) shares.push(await promptShare());
report('first frame after load', frames, 'ms');
report('whole demo, virtual time', demos, 's');
report('  virtual seconds per real second', ratios, 'x');
report('main thread busy at the prompt', shares, '% of a core');
await browser.close();
site.close();
