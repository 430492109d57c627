// Serves the web game's folder on 127.0.0.1 (compressed where the browser takes it), and with
// --leaderboard URL hands the service's requests (/v1/...) on to it, so that the page's default,
// its own origin, reaches the service. Usage: node web/serve.js SITE PORT [--leaderboard URL]
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const [site, portText, flag, leaderboard] = process.argv.slice(2);
const root = path.resolve(site);
const service = flag === "--leaderboard" && leaderboard ? new URL(leaderboard) : null;
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".json": "application/json", ".webmanifest": "application/manifest+json",
  ".png": "image/png", ".svg": "image/svg+xml", ".css": "text/css" };
const compressed = new Map();

function forward(request, response) {
  const outgoing = http.request({ hostname: service.hostname, port: service.port || 80, path: request.url,
    method: request.method, headers: { ...request.headers, host: service.host } }, (answer) => {
    response.writeHead(answer.statusCode, answer.headers);
    answer.pipe(response);
  });
  outgoing.on("error", () => { response.writeHead(502); response.end(); });
  request.pipe(outgoing);
}

const server = http.createServer((request, response) => {
  const url = new URL(request.url, "http://localhost");
  if (service && url.pathname.startsWith("/v1/")) return forward(request, response);
  let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
  // Only files inside the folder: not a sibling whose name begins the same.
  if (file !== root && !file.startsWith(root + path.sep)) { response.writeHead(403); return response.end(); }
  if (file.endsWith(path.sep)) file = path.join(file, "index.html");
  fs.stat(file, (error, stat) => {
    if (error || !stat.isFile()) { response.writeHead(404); return response.end(); }
    const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" };
    if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      const key = file + ":" + stat.mtimeMs;
      if (!compressed.has(key)) compressed.set(key, zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
      headers["Content-Encoding"] = "gzip";
      headers["Content-Length"] = compressed.get(key).length;
      response.writeHead(200, headers);
      return response.end(request.method === "HEAD" ? undefined : compressed.get(key));
    }
    headers["Content-Length"] = stat.size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") return response.end();
    fs.createReadStream(file).pipe(response);
  });
});
server.listen(Number(portText) || 8000, "127.0.0.1", () => {
  console.log("Brimfrost in the browser: http://127.0.0.1:" + server.address().port + "/");
});
