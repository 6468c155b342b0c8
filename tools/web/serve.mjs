// The page's server: the site as it is, each file sent as the brotli or gzip copy the build
// made beside it when the browser takes that encoding (with its own type, Content-Encoding
// and Vary), and every file revalidated rather than kept blindly (the service worker keeps
// the page for offline play; a new build must reach it).
//   node serve.mjs SITE PORT [HOST]    (scripts/web.sh runs it; the browser tests import it)
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);

export function serveSite(site, port = 0, host = '127.0.0.1') {
  const httpServer = require('http-server');
  const server = httpServer.createServer({
    root: path.resolve(site), gzip: true, brotli: true, cache: 'no-cache', showDir: 'false',
    autoIndex: 'true', headers: { Vary: 'Accept-Encoding' },
  });
  return new Promise((resolve, reject) => {
    server.server.once('error', reject);
    server.listen(port, host, () => resolve(server.server));
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [site, port, host] = process.argv.slice(2);
  if (!site || !port) {
    console.error('usage: node serve.mjs SITE PORT [HOST]');
    process.exit(2);
  }
  const server = await serveSite(site, Number(port), host || '127.0.0.1');
  const at = server.address();
  console.log(`web: serving the game at http://${host || 'localhost'}:${at.port}/ (Ctrl-C ends it)`);
}
