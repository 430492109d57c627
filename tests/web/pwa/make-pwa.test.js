// make-pwa on a folder of its own: the manifest an install needs, icons copied beside it, and a
// worker whose precache list is every file of the folder with its hash, under a version that
// follows the files' contents and nothing else.
'use strict';
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const vm = require('node:vm');

const kMakePwa = path.join(__dirname, '..', '..', '..', 'web', 'pwa', 'make-pwa');

function makePwa(...args) {
  return spawnSync(process.execPath, [kMakePwa, ...args], { encoding: 'utf8' });
}

function write(file, content) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, content);
}

// A web build and an icon folder as assetgen leaves it, in a temporary folder the test removes.
function fixture(t) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'make-pwa-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  const out = path.join(root, 'web');
  const icons = path.join(root, 'icons');
  write(path.join(out, 'index.html'), '<!doctype html>');
  write(path.join(out, 'game.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
  write(path.join(out, 'assets', 'buttons_back copy.png'), 'picture');
  write(path.join(out, 'assets', 'fonts', 'a(1).fnt'), 'font');
  write(path.join(out, '.hidden'), 'not served');
  const list = { background: '#142b47', theme: '#214766', icons: [] };
  for (const [size, purpose] of [[192, 'any'], [512, 'any'], [512, 'maskable']]) {
    const file = `brimfrost-${purpose === 'maskable' ? 'maskable-' : ''}${size}.png`;
    write(path.join(icons, file), `${purpose} ${size}`);
    list.icons.push({ file, size, purpose });
  }
  write(path.join(icons, 'icons.json'), JSON.stringify(list));
  return { root, out, icons, list };
}

// The worker's VERSION and PRECACHE, from running its text as a browser would start it.
function workerList(out) {
  const context = { self: { registration: { scope: 'http://127.0.0.1/' }, addEventListener() {} }, URL };
  return vm.runInNewContext(`${fs.readFileSync(path.join(out, 'sw.js'), 'utf8')}\n({ VERSION, PRECACHE })`, context);
}

const sha256 = (file) => crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');

test('the manifest makes an installable full-screen landscape app with our icons and colours', (t) => {
  const { out, icons, list } = fixture(t);
  assert.equal(makePwa(out, '--icons', icons).status, 0);
  const manifest = JSON.parse(fs.readFileSync(path.join(out, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Brimfrost');
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'landscape');
  assert.equal(manifest.start_url, './');
  assert.equal(manifest.background_color, list.background);
  assert.equal(manifest.theme_color, list.theme);
  assert.deepEqual(manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`),
    ['192x192 any', '512x512 any', '512x512 maskable']);
  for (const icon of manifest.icons) {
    const copied = path.join(out, icon.src);
    assert.equal(fs.readFileSync(copied, 'utf8'), `${icon.purpose} ${icon.sizes.split('x')[0]}`, icon.src);
  }
});

test('the precache list is every file of the folder with its hash, but the worker and hidden files', (t) => {
  const { out, icons } = fixture(t);
  assert.equal(makePwa(out, '--icons', icons).status, 0);
  const { PRECACHE } = workerList(out);
  const expected = ['assets/buttons_back copy.png', 'assets/fonts/a(1).fnt', 'game.wasm', 'icons/brimfrost-192.png',
    'icons/brimfrost-512.png', 'icons/brimfrost-maskable-512.png', 'index.html', 'manifest.webmanifest'];
  assert.deepEqual(Object.keys(PRECACHE).sort(), expected);
  for (const file of expected) {
    assert.equal(PRECACHE[file], sha256(path.join(out, file)), file);
  }
});

test('the version changes with any file and only then', (t) => {
  const { out, icons } = fixture(t);
  assert.equal(makePwa(out, '--icons', icons).status, 0);
  const first = fs.readFileSync(path.join(out, 'sw.js'), 'utf8');
  assert.equal(makePwa(out, '--icons', icons).status, 0);
  assert.equal(fs.readFileSync(path.join(out, 'sw.js'), 'utf8'), first, 'a second run over the same files');

  const steps = [
    ['a changed asset', () => write(path.join(out, 'assets', 'buttons_back copy.png'), 'new picture')],
    ['a new file', () => write(path.join(out, 'music.mp3'), 'music')],
    ['a removed file', () => fs.rmSync(path.join(out, 'game.wasm'))],
  ];
  const versions = new Set([workerList(out).VERSION]);
  for (const [what, change] of steps) {
    change();
    assert.equal(makePwa(out, '--icons', icons).status, 0, what);
    const { VERSION, PRECACHE } = workerList(out);
    assert.ok(!versions.has(VERSION), `${what} kept an earlier version`);
    versions.add(VERSION);
    assert.equal(Object.hasOwn(PRECACHE, 'game.wasm'), what !== 'a removed file', what);
  }
});

test('a folder or icons it cannot use stop it with a reason, writing no worker', (t) => {
  const { root, out, icons } = fixture(t);
  const cases = [
    ['no such folder', [path.join(root, 'missing'), '--icons', icons], 'is not a folder'],
    ['no icons', [out, '--icons', path.join(root, 'missing')], 'icon list'],
    ['no page', [icons, '--icons', icons], 'no index.html'],
  ];
  for (const [what, args, says] of cases) {
    const run = makePwa(...args);
    assert.notEqual(run.status, 0, what);
    assert.match(run.stderr, new RegExp(says.replace(/[()]/g, '\\$&')), what);
  }
  assert.ok(!fs.existsSync(path.join(out, 'sw.js')));
  assert.ok(!fs.existsSync(path.join(icons, 'manifest.webmanifest')));
});
