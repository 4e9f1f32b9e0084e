// The drawing scripts and the SVG files they wrote must agree, so that a change to a script is never left
// without its pictures (or a hand edit of a drawn SVG silently lost on the next run).

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../../..');
const assets = path.join(repo, 'Assets/2D');

function listSvgs(dir, base = dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const full = path.join(dir, e.name);
    if (e.isDirectory()) return listSvgs(full, base);
    return e.name.endsWith('.svg') ? [path.relative(base, full)] : [];
  });
}

for (const script of ['draw-sprites.mjs', 'draw-backdrops.mjs']) {
  test(`${script} reproduces the committed pictures`, () => {
    const out = fs.mkdtempSync(path.join(os.tmpdir(), 'drawn-'));
    const run = spawnSync(process.execPath, [path.join(repo, 'tools/assets', script), out], { encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    const drawn = listSvgs(out);
    assert.ok(drawn.length > 0);
    for (const file of drawn) {
      const committed = path.join(assets, file);
      assert.ok(fs.existsSync(committed), `${file} is drawn but not committed`);
      assert.equal(fs.readFileSync(path.join(out, file), 'utf8'), fs.readFileSync(committed, 'utf8'), `${file} is out of date`);
    }
  });
}
