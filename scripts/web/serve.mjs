// A small static server for the web game: the right content types, the compressed copy of a file where the
// browser takes it, no caching of the page (the service worker caches the game). Only files under the
// folder are served.
//   node scripts/web/serve.mjs FOLDER [PORT] [HOST]
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const root = path.resolve(process.argv[2] || 'build-web/site');
const port = Number(process.argv[3] ?? 8080);
const host = process.argv[4] || '0.0.0.0';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.run': 'text/plain; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
};
const encodings = [['br', '.br'], ['gzip', '.gz']];

function fileOf(urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  const file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  try {
    return fs.statSync(file).isDirectory() ? path.join(file, 'index.html') : file;
  } catch {
    return file;
  }
}

const server = http.createServer((req, res) => {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = fileOf(new URL(req.url, 'http://localhost').pathname);
  if (!file || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  const accepted = String(req.headers['accept-encoding'] || '');
  let sent = file;
  const headers = {
    'Content-Type': types[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': 'no-cache',
    Vary: 'Accept-Encoding',
  };
  for (const [name, suffix] of encodings) {
    if (accepted.includes(name) && fs.existsSync(file + suffix)) {
      sent = file + suffix;
      headers['Content-Encoding'] = name;
      break;
    }
  }
  headers['Content-Length'] = fs.statSync(sent).size;
  res.writeHead(200, headers);
  if (req.method === 'HEAD') res.end();
  else fs.createReadStream(sent).pipe(res);
});

server.listen(port, host, () => {
  const actual = server.address().port;
  console.log(`Velbrin Story for the browser, served from ${root}`);
  console.log(`  on this machine:  http://localhost:${actual}/`);
  if (host === '0.0.0.0') {
    for (const list of Object.values(os.networkInterfaces()))
      for (const a of list || [])
        if (a.family === 'IPv4' && !a.internal) console.log(`  on the same network (a phone): http://${a.address}:${actual}/`);
  }
  console.log('Ctrl-C stops it.');
});
