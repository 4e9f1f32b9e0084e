// Small helpers shared by the scripts that draw the game's own pictures as SVG text: colours, gradients,
// outlined shapes and file output. Every shape is drawn the same way as the composed icons: a dark copy
// dropped a little lower for weight, a thick dark outline, then a gradient fill with a light top.

import fs from 'node:fs';
import path from 'node:path';

export const INK = '#1B1730';
export const RARITY = {
  common: '#8D99AE',
  rare: '#4FB3FF',
  epic: '#C77DFF',
  legend: '#FFC94D',
  ancient: '#FF5D5D',
};

export function rgb(text) {
  const v = parseInt(text.slice(1), 16);
  return [(v >> 16) & 255, (v >> 8) & 255, v & 255];
}

export function hex(c) {
  return '#' + c.map((v) => Math.round(Math.max(0, Math.min(255, v))).toString(16).padStart(2, '0')).join('').toUpperCase();
}

const mix = (a, b, t) => hex(rgb(a).map((v, i) => v + (rgb(b)[i] - v) * t));
export const lighter = (c, t) => mix(c, '#FFFFFF', t);
export const darker = (c, t) => mix(c, INK, t);
export const warmer = (c, t) => mix(c, '#FFB02E', t);
export { mix };

const n = (v) => (Number.isInteger(v) ? String(v) : v.toFixed(2));

// A vertical (or given-direction) linear gradient from a list of [offset, colour, opacity?] stops.
export function linear(id, stops, [x1, y1, x2, y2] = [0, 0, 0, 1], units = '') {
  const u = units ? ` gradientUnits="${units}"` : '';
  return (
    `<linearGradient id="${id}" x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}"${u}>` +
    stops.map(([o, c, a]) => `<stop offset="${o}" stop-color="${c}"${a === undefined ? '' : ` stop-opacity="${a}"`}/>`).join('') +
    `</linearGradient>`
  );
}

export function radial(id, stops, [cx, cy, r] = [0.5, 0.5, 0.5], units = '') {
  const u = units ? ` gradientUnits="${units}"` : '';
  return (
    `<radialGradient id="${id}" cx="${cx}" cy="${cy}" r="${r}"${u}>` +
    stops.map(([o, c, a]) => `<stop offset="${o}" stop-color="${c}"${a === undefined ? '' : ` stop-opacity="${a}"`}/>`).join('') +
    `</radialGradient>`
  );
}

// The three-stop body gradient of a colour: light top, the colour, a deep bottom.
export function body(id, colour, light = 0.5, deep = 0.35) {
  return linear(id, [
    [0, lighter(colour, light)],
    [0.5, colour],
    [1, darker(colour, deep)],
  ]);
}

// A shape given as SVG element text with its geometry only ("<path d=..." without fill); drawn with a
// dropped shadow, a thick outline and the fill on top.
export function outlined(shape, fill, { width = 8, drop = 4, extra = '' } = {}) {
  const open = shape.replace(/\/>\s*$/, '');
  const out = [];
  if (drop) out.push(`${open} transform="translate(0 ${drop})" fill="${INK}" stroke="${INK}" stroke-width="${width}" stroke-linejoin="round"/>`);
  out.push(`${open} fill="${INK}" stroke="${INK}" stroke-width="${width}" stroke-linejoin="round"/>`);
  out.push(`${open} fill="${fill}"${extra}/>`);
  return out.join('\n');
}

export const polygon = (points) => `<polygon points="${points.map(([x, y]) => `${n(x)},${n(y)}`).join(' ')}"/>`;
export const circle = (cx, cy, r) => `<circle cx="${n(cx)}" cy="${n(cy)}" r="${n(r)}"/>`;
export const ellipse = (cx, cy, rx, ry) => `<ellipse cx="${n(cx)}" cy="${n(cy)}" rx="${n(rx)}" ry="${n(ry)}"/>`;
export const rect = (x, y, w, h, r = 0) => `<rect x="${n(x)}" y="${n(y)}" width="${n(w)}" height="${n(h)}" rx="${n(r)}"/>`;
export const pathOf = (d) => `<path d="${d}"/>`;

// Points of a star with the given number of tips, outer and inner radius, first tip straight up.
export function starPoints(cx, cy, outer, inner, tips = 5, turn = 0) {
  const pts = [];
  for (let i = 0; i < tips * 2; i++) {
    const r = i % 2 === 0 ? outer : inner;
    const a = -Math.PI / 2 + (i * Math.PI) / tips + turn;
    pts.push([cx + r * Math.cos(a), cy + r * Math.sin(a)]);
  }
  return pts;
}

// A four-pointed twinkle, the highlight that sits on shiny things.
export function sparkle(cx, cy, r, colour = '#FFFFFF', opacity = 1) {
  const s = r * 0.28;
  const d = `M${n(cx)} ${n(cy - r)} Q${n(cx + s)} ${n(cy - s)} ${n(cx + r)} ${n(cy)} Q${n(cx + s)} ${n(cy + s)} ${n(cx)} ${n(cy + r)} Q${n(cx - s)} ${n(cy + s)} ${n(cx - r)} ${n(cy)} Q${n(cx - s)} ${n(cy - s)} ${n(cx)} ${n(cy - r)} Z`;
  return `<path d="${d}" fill="${colour}" opacity="${opacity}"/>`;
}

export function svg(width, height, comment, defs, content) {
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">\n` +
    `<!-- ${comment} Drawn by tools/assets; edit the script, not this file. -->\n` +
    `<defs>${defs}</defs>\n${content}\n</svg>\n`
  );
}

// Writes a file only when its text changes, so unchanged pictures are not drawn again.
export function write(file, text) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  if (!fs.existsSync(file) || fs.readFileSync(file, 'utf8') !== text) fs.writeFileSync(file, text);
}
