// Composes the icons of one icon table into SVG files, one a row: a game-icons glyph filled with a
// gradient of the row's tint, wrapped in a thick dark outline, optionally on a rounded tile in a rarity
// colour. It reads the glyphs from the installed package and never touches the network.
//   node compose-icons.mjs TABLE.csv GLYPHS.json OUT_DIR
// Table columns: name, glyph, tint (#RRGGBB), tile (empty, common, rare, epic, legend or ancient).
// A file whose text would not change is left alone, so unchanged icons are not drawn again.

import fs from 'node:fs';
import path from 'node:path';

const INK = '#1B1730';
const SIZE = 128;
const TILES = {
  common: '#8D99AE',
  rare: '#4FB3FF',
  epic: '#C77DFF',
  legend: '#FFC94D',
  ancient: '#FF5D5D',
};

function fail(message) {
  console.error(`compose-icons: ${message}`);
  process.exit(1);
}

function parseColour(text, where) {
  const m = /^#([0-9a-fA-F]{6})$/.exec(text);
  if (!m) fail(`${where}: '${text}' is not a colour of the form #RRGGBB`);
  const v = parseInt(m[1], 16);
  return [(v >> 16) & 255, (v >> 8) & 255, v & 255];
}

function hex(rgb) {
  return '#' + rgb.map((c) => Math.round(Math.max(0, Math.min(255, c))).toString(16).padStart(2, '0')).join('').toUpperCase();
}

const towards = (rgb, target, amount) => rgb.map((c, i) => c + (target[i] - c) * amount);
const lighter = (rgb, amount) => towards(rgb, [255, 255, 255], amount);
const darker = (rgb, amount) => towards(rgb, [27, 23, 48], amount);

function readTable(file) {
  const rows = [];
  const lines = fs.readFileSync(file, 'utf8').split(/\r?\n/);
  lines.forEach((line, i) => {
    const text = line.trim();
    if (text === '' || text.startsWith('#') || text.startsWith('name,')) return;
    const cells = text.split(',').map((c) => c.trim());
    const where = `${path.basename(file)}:${i + 1}`;
    if (cells.length !== 4) fail(`${where}: expected name, glyph, tint, tile`);
    const [name, glyph, tint, tile] = cells;
    if (!/^[A-Za-z0-9_.-]+$/.test(name)) fail(`${where}: '${name}' is not a usable sprite name`);
    if (tile !== '' && !(tile in TILES)) fail(`${where}: unknown tile '${tile}'`);
    rows.push({ name, glyph, tint: parseColour(tint, where), tile, where });
  });
  return rows;
}

function findGlyph(set, name, where) {
  let icon = set.icons[name];
  const alias = set.aliases && set.aliases[name];
  if (!icon && alias) icon = set.icons[alias.parent];
  if (!icon) fail(`${where}: there is no glyph '${name}'`);
  return { body: icon.body, width: icon.width || set.width || 512, height: icon.height || set.height || 512 };
}

function tileSvg(colour) {
  const c = parseColour(colour, 'tile');
  const o = 6;
  const r = 26;
  return {
    defs:
      `<linearGradient id="tile" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${hex(lighter(c, 0.25))}"/>` +
      `<stop offset="1" stop-color="${hex(darker(c, 0.25))}"/></linearGradient>` +
      `<linearGradient id="rim" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.55"/>` +
      `<stop offset="0.3" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>`,
    body:
      `<rect x="0" y="0" width="${SIZE}" height="${SIZE}" rx="${r}" fill="${INK}"/>` +
      `<rect x="${o}" y="${o}" width="${SIZE - 2 * o}" height="${SIZE - 2 * o}" rx="${r - o}" fill="${hex(darker(c, 0.45))}"/>` +
      `<rect x="${o}" y="${o}" width="${SIZE - 2 * o}" height="${SIZE - 2 * o - 6}" rx="${r - o}" fill="url(#tile)"/>` +
      `<rect x="${o + 2}" y="${o + 2}" width="${SIZE - 2 * o - 4}" height="${SIZE - 2 * o - 10}" rx="${r - o - 2}" ` +
      `fill="none" stroke="url(#rim)" stroke-width="4"/>`,
  };
}

function iconSvg(row, glyph) {
  const tile = row.tile ? tileSvg(TILES[row.tile]) : { defs: '', body: '' };
  // The glyph fills less of a tiled icon so that the tile's rim stays visible.
  const box = row.tile ? 88 : 108;
  const scale = box / Math.max(glyph.width, glyph.height);
  const offset = (SIZE - box) / 2;
  const outline = 10 / scale; // about five pixels of outline show outside the glyph
  const fill = glyph.body.replaceAll('currentColor', 'url(#glyph)');
  const ink = glyph.body.replaceAll('currentColor', INK);
  const place = (dy) => `translate(${offset} ${offset + dy}) scale(${scale.toFixed(5)})`;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${SIZE}" height="${SIZE}" viewBox="0 0 ${SIZE} ${SIZE}">\n` +
    `<!-- ${row.name}: glyph ${row.glyph}${row.tile ? ` on a ${row.tile} tile` : ''}. Built from the icon table. -->\n` +
    `<defs>${tile.defs}<linearGradient id="glyph" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="${glyph.height}">` +
    `<stop offset="0" stop-color="${hex(lighter(row.tint, 0.55))}"/><stop offset="0.45" stop-color="${hex(row.tint)}"/>` +
    `<stop offset="1" stop-color="${hex(darker(row.tint, 0.3))}"/></linearGradient></defs>\n` +
    `${tile.body}\n` +
    // A dark copy dropped a little lower gives the glyph weight, then the outline, then the fill.
    `<g transform="${place(4)}" stroke="${INK}" stroke-width="${outline.toFixed(2)}" stroke-linejoin="round">${ink}</g>\n` +
    `<g transform="${place(0)}" stroke="${INK}" stroke-width="${outline.toFixed(2)}" stroke-linejoin="round">${ink}</g>\n` +
    `<g transform="${place(0)}">${fill}</g>\n` +
    `</svg>\n`
  );
}

const [tableFile, glyphsFile, outDir] = process.argv.slice(2);
if (!outDir) fail('usage: node compose-icons.mjs TABLE.csv GLYPHS.json OUT_DIR');
const set = JSON.parse(fs.readFileSync(glyphsFile, 'utf8'));
const rows = readTable(tableFile);
const seen = new Set();
fs.mkdirSync(outDir, { recursive: true });
for (const row of rows) {
  if (seen.has(row.name)) fail(`${row.where}: '${row.name}' appears twice`);
  seen.add(row.name);
  const text = iconSvg(row, findGlyph(set, row.glyph, row.where));
  const file = path.join(outDir, `${row.name}.svg`);
  if (!fs.existsSync(file) || fs.readFileSync(file, 'utf8') !== text) fs.writeFileSync(file, text);
}
