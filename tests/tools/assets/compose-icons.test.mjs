// The icon composer: what it writes for a row, what it refuses, and that it leaves unchanged icons alone.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const composer = path.resolve(here, '../../../tools/assets/compose-icons.mjs');

const glyphs = {
  prefix: 'test',
  width: 512,
  height: 512,
  icons: { blade: { body: '<path fill="currentColor" d="M0 0h512v512z"/>' } },
  aliases: { sword: { parent: 'blade' } },
};

function workspace(table) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'icons-'));
  fs.writeFileSync(path.join(dir, 'glyphs.json'), JSON.stringify(glyphs));
  fs.writeFileSync(path.join(dir, 'icons.csv'), table);
  return dir;
}

function compose(dir) {
  return spawnSync(process.execPath, [composer, path.join(dir, 'icons.csv'), path.join(dir, 'glyphs.json'), path.join(dir, 'out')],
    { encoding: 'utf8' });
}

test('a row becomes an outlined, tinted glyph on its rarity tile', () => {
  const dir = workspace('name,glyph,tint,tile\nsword_rare,sword,#C98A4B,rare\nfire,blade,#FF7A1F,\n');
  const run = compose(dir);
  assert.equal(run.status, 0, run.stderr);
  const tiled = fs.readFileSync(path.join(dir, 'out/sword_rare.svg'), 'utf8');
  assert.match(tiled, /fill="url\(#glyph\)"/);
  assert.match(tiled, /stroke="#1B1730"/);
  assert.match(tiled, /stop-color="#C98A4B"/);
  assert.match(tiled, /id="tile"/);
  const bare = fs.readFileSync(path.join(dir, 'out/fire.svg'), 'utf8');
  assert.doesNotMatch(bare, /id="tile"/);
  assert.doesNotMatch(bare, /currentColor/);
});

test('faulty rows stop the build and say where', () => {
  const cases = [
    ['a,missing-glyph,#FFFFFF,', /no glyph 'missing-glyph'/],
    ['a,blade,orange,', /not a colour/],
    ['a,blade,#FFFFFF,mythic', /unknown tile/],
    ['a,blade,#FFFFFF', /expected name, glyph, tint, tile/],
    ['../a,blade,#FFFFFF,', /not a usable sprite name/],
    ['a,blade,#FFFFFF,\na,blade,#000000,', /appears twice/],
  ];
  for (const [rows, message] of cases) {
    const run = compose(workspace(`name,glyph,tint,tile\n${rows}\n`));
    assert.notEqual(run.status, 0, rows);
    assert.match(run.stderr, /icons\.csv:\d+/, rows);
    assert.match(run.stderr, message, rows);
  }
});

test('only icons whose text changed are written again', () => {
  const dir = workspace('name,glyph,tint,tile\na,blade,#FFFFFF,\nb,blade,#000000,\n');
  assert.equal(compose(dir).status, 0);
  const old = new Date(2000, 0, 1);
  for (const name of ['a', 'b']) fs.utimesSync(path.join(dir, `out/${name}.svg`), old, old);
  fs.writeFileSync(path.join(dir, 'icons.csv'), 'name,glyph,tint,tile\na,blade,#FFFFFF,\nb,blade,#00FF00,\n');
  assert.equal(compose(dir).status, 0);
  assert.equal(fs.statSync(path.join(dir, 'out/a.svg')).mtime.getTime(), old.getTime());
  assert.notEqual(fs.statSync(path.join(dir, 'out/b.svg')).mtime.getTime(), old.getTime());
});
