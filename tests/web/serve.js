// Serves a folder on loopback only, for a person (make web-serve) and for the page's tests and
// benches, which read how many bytes it has sent.
//   node serve.js DIR [PORT]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Resolves with { server, port, sent() } once listening on 127.0.0.1. `refused(name)`, if given,
// names the files answered with 404 as if they were absent, for tests.
function serve(root, port = 0, refused = () => false) {
  root = path.resolve(root);
  let sent = 0;
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const file = path.join(root, path.normalize(decodeURIComponent(url.pathname)));
    const inside = file === root || file.startsWith(root + path.sep);
    const target = inside && fs.existsSync(file) && fs.statSync(file).isDirectory()
      ? path.join(file, 'index.html') : file;
    if (!inside || !fs.existsSync(target) || !fs.statSync(target).isFile() ||
        refused(path.basename(target))) {
      response.writeHead(404);
      response.end();
      return;
    }
    const body = fs.readFileSync(target);
    sent += body.length;
    response.writeHead(200, {
      'Content-Type': types[path.extname(target)] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-store',
    });
    response.end(body);
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () =>
      resolve({ server, port: server.address().port, sent: () => sent }));
  });
}

module.exports = { serve };

if (require.main === module) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node serve.js DIR [PORT]');
    process.exit(2);
  }
  serve(root, Number(port || 8080)).then(({ port: p }) =>
    console.log(`Selvora: http://127.0.0.1:${p}/ (Ctrl-C stops)`));
}
