// Serves build/web/ for phones and tests: `node scripts/web-server.mjs [--host H] [--port P]`.
// With the default host it listens on every interface and prints the addresses a phone on the
// same network can open. Tests start it in-process with startWebServer().
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { networkInterfaces } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(fileURLToPath(import.meta.url), '../../build/web');
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.json': 'application/json', '.png': 'image/png',
};

// `routes` maps extra paths to handlers (request, response), for a test's own answers.
export function startWebServer({ host = '0.0.0.0', port = 8080, routes = {} } = {}) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    if (routes[path]) return routes[path](request, response);
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    if (!file.startsWith(root)) return response.writeHead(403).end();
    try {
      const body = await readFile(file);
      // Always the build's latest files: a phone keeps no stale module after a rebuild.
      response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                                'Content-Length': body.length, 'Cache-Control': 'no-cache' });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done(server));
  });
}

// The addresses of this machine that a phone on its networks can reach.
export function networkAddresses() {
  return Object.values(networkInterfaces()).flat()
    .filter((a) => a.family === 'IPv4' && !a.internal).map((a) => a.address);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const option = (name, fallback) => {
    const i = process.argv.indexOf(name);
    return i > 0 ? process.argv[i + 1] : fallback;
  };
  const host = option('--host', '0.0.0.0');
  const port = Number(option('--port', 8080));
  const server = await startWebServer({ host, port });
  const actual = server.address().port;
  console.log(`Serving ${root} on port ${actual}. Open on a phone on the same network:`);
  const hosts = host === '0.0.0.0' ? networkAddresses() : [host];
  for (const address of hosts.length ? hosts : ['127.0.0.1']) console.log(`  http://${address}:${actual}/`);
  console.log('Ctrl-C stops it.');
}
