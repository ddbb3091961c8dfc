// The web build's site served as any static server would, on a port of
// loopback, with extra files from memory (a test's scripts); and Debian's
// chromium found on PATH (or BRIX_CHROMIUM), for the page's test and its
// benchmark.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.txt': 'text/plain' };

// Serves `site`, and `extra` (a Map of name to text) beside it; resolves to
// { origin, close() }.
export async function serveSite(site, extra = new Map()) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    if (extra.has(name)) {
      res.writeHead(200, { 'content-type': 'text/plain' }).end(extra.get(name));
      return;
    }
    const file = path.join(site, name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

export function findChromium() {
  if (process.env.BRIX_CHROMIUM) return process.env.BRIX_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      const found = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
      if (found) return found;
    } catch { /* not this one */ }
  }
  return null;
}

export async function launchChromium(chromium) {
  return chromium.launch({
    executablePath: findChromium(),
    // Chromium's sandbox refuses to start as root (and only then is it off).
    chromiumSandbox: process.getuid?.() !== 0,
    // No connections of its own (this machine has no network but loopback).
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run',
           '--disable-sync'],
  });
}
