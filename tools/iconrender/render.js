#!/usr/bin/env node
// Renders the game icons that assets/bitmaps/icons.json names into white-on-transparent PNG masks
// assets/bitmaps/icons/<icon>.png (SIZE x SIZE), which the placeholder pictures tint at run time.
// assets/bitmaps/icons/SOURCES.txt records, per icon, the SHA-256 of the SVG it was drawn from, so a
// test can tell when the committed pictures no longer match the icon set. Icons whose recorded SVG
// is unchanged are not drawn again; nothing is drawn when all are current (rsvg-convert and the
// icon set are then not needed).
// Usage: node tools/iconrender/render.js [ASSETS_DIR]   (default: assets/ of this checkout)
'use strict';
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');
const { execFileSync } = require('child_process');

const SIZE = 128;
const assets = path.resolve(process.argv[2] || path.join(__dirname, '..', '..', 'assets'));
const table = path.join(assets, 'bitmaps', 'icons.json');
const outDir = path.join(assets, 'bitmaps', 'icons');
const sourcesFile = path.join(outDir, 'SOURCES.txt');

function fail(msg) {
  process.stderr.write('iconrender: ' + msg + '\n');
  process.exit(1);
}

function readTable() {
  let j;
  try {
    j = JSON.parse(fs.readFileSync(table, 'utf8'));
  } catch (e) {
    fail('cannot read ' + table + ': ' + e.message);
  }
  if (!j || typeof j !== 'object' || Array.isArray(j)) fail(table + ' is not a JSON object');
  const names = new Set();
  for (const [picture, icon] of Object.entries(j)) {
    if (typeof icon !== 'string' || !/^[a-z0-9]+(-[a-z0-9]+)*$/.test(icon))
      fail('picture "' + picture + '" names no valid icon');
    names.add(icon);
  }
  return [...names].sort();
}

function readSources() {
  const m = new Map();
  if (!fs.existsSync(sourcesFile)) return m;
  for (const line of fs.readFileSync(sourcesFile, 'utf8').split('\n')) {
    if (!line || line.startsWith('#')) continue;
    const [name, size, hash] = line.split(' ');
    m.set(name, { size: Number(size), hash });
  }
  return m;
}

// The SVG of one icon, white, at its own 512 x 512 view box.
function svgOf(set, name) {
  let entry = set.icons[name];
  let alias = set.aliases && set.aliases[name];
  if (!entry && alias) entry = set.icons[alias.parent];
  if (!entry) fail('the icon set has no icon "' + name + '"');
  const w = entry.width || set.width || 512, h = entry.height || set.height || 512;
  const body = entry.body.replace(/currentColor/g, '#ffffff');
  return '<svg xmlns="http://www.w3.org/2000/svg" width="' + w + '" height="' + h +
         '" viewBox="0 0 ' + w + ' ' + h + '">' + body + '</svg>\n';
}

const wanted = readTable();
const recorded = readSources();
let set = null;
function iconSet() {
  if (!set) {
    let file;
    try {
      file = require.resolve('@iconify-json/game-icons/icons.json', { paths: [__dirname] });
    } catch (e) {
      fail('the icon set is not installed (run scripts/setup, or npm ci in tools/iconrender)');
    }
    set = JSON.parse(fs.readFileSync(file, 'utf8'));
  }
  return set;
}

// With the icon set installed every recorded hash is checked; without it, recorded icons whose
// PNG exists are taken as current.
const haveSet = (() => {
  try { require.resolve('@iconify-json/game-icons/icons.json', { paths: [__dirname] }); return true; }
  catch (e) { return false; }
})();

fs.mkdirSync(outDir, { recursive: true });
const lines = [];
let drawn = 0;
for (const name of wanted) {
  const png = path.join(outDir, name + '.png');
  const old = recorded.get(name);
  let hash = old && old.hash;
  let current = old && old.size === SIZE && fs.existsSync(png);
  let svg = null;
  if (haveSet || !current) {
    svg = svgOf(iconSet(), name);
    hash = crypto.createHash('sha256').update(svg).digest('hex');
    current = current && old.hash === hash;
  }
  if (!current) {
    const tmp = path.join(outDir, '.' + name + '.svg');
    fs.writeFileSync(tmp, svg);
    try {
      execFileSync('rsvg-convert', ['-w', String(SIZE), '-h', String(SIZE), '-f', 'png', '-o', png, tmp]);
    } catch (e) {
      fail('rsvg-convert failed on "' + name + '" (install librsvg2-bin): ' + e.message);
    } finally {
      fs.rmSync(tmp, { force: true });
    }
    ++drawn;
  }
  lines.push(name + ' ' + SIZE + ' ' + hash);
}
// Pictures of icons no longer named go.
for (const f of fs.readdirSync(outDir)) {
  if (f.endsWith('.png') && !wanted.includes(f.slice(0, -4))) fs.rmSync(path.join(outDir, f));
}
const text = '# icon size sha256-of-svg (written by tools/iconrender/render.js)\n' + lines.join('\n') + '\n';
if (!fs.existsSync(sourcesFile) || fs.readFileSync(sourcesFile, 'utf8') !== text) fs.writeFileSync(sourcesFile, text);
if (drawn) process.stdout.write('iconrender: drew ' + drawn + ' icon(s) into ' + outDir + '\n');
