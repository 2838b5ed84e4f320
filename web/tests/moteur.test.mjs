// The engine in WebAssembly against the native tool on the same work: every défi, code, count
// and hint the page would show must be the desktop's to the byte.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chargeMoteur } from '../../build-web/site/moteur.js';

const racine = new URL('../../', import.meta.url).pathname;
const cli = process.env.TESSORINE_CLI ?? join(racine, 'build/cli/tessorine-cli');
const executer = promisify(execFile);
const env = { ...process.env, LANG: 'fr_FR.UTF-8', LC_ALL: 'C.UTF-8', LANGUAGE: 'fr' };

// Many runs of the tool in one shell, so that starting them costs little; what they print is
// cut at the separator.
async function natif(commandes) {
  const script = commandes.map((c) => `"$T" ${c}; echo "=="`).join('\n');
  const { stdout } = await executer('sh', ['-c', script], {
    env: { ...env, T: cli }, maxBuffer: 1 << 28,
  });
  return stdout.split('==\n').slice(0, commandes.length);
}

// The module is built for the page and its worker; Node hands it the WebAssembly itself.
const moteur = await chargeMoteur({
  wasmBinary: readFileSync(join(racine, 'build-web/site/tessorine.wasm')),
});
const modes = ['etoile10', 'etoile6', 'cavalier10', 'cavalier6'];
// Every seed from 1: 100 on the 6 x 6 boards, 10 on the 10 x 10 ones, whose défis take about a
// third of a second each here (three times the native tool's), which the whole test run on a
// two-core machine cannot afford a hundred times over.
const NbGraines6 = Number(process.env.TESSORINE_GRAINES ?? 100);
const NbGraines10 = Number(process.env.TESSORINE_GRAINES10 ?? 10);

test('les défis de chaque jeu et niveau, et leurs codes relus', async () => {
  const travaux = [];
  for (let mode = 0; mode < 4; ++mode)
    for (let niveau = 1; niveau <= 3; ++niveau)
      for (let g = 1; g <= (mode % 2 ? NbGraines6 : NbGraines10); ++g) travaux.push({ mode, niveau, g });
  // The native tool works beside the WebAssembly, which keeps Node's thread.
  const attendus = natif(travaux.map((t) => `defi ${modes[t.mode]} --niveau ${t.niveau} --graine ${t.g}`));
  const obtenus = travaux.map((t) => moteur.defi_genere(t.mode, t.niveau, String(t.g)));
  const natifs = await attendus;
  for (let i = 0; i < travaux.length; ++i) {
    assert.equal(obtenus[i], natifs[i], JSON.stringify(travaux[i]));
  }
  // Each code reads back to the same givens, proved single, at the level it was drawn at.
  for (let i = 0; i < travaux.length; i += 7) {
    const [code, ...donnes] = obtenus[i].split('\n');
    const lu = moteur.defi_code(code, 'fr').split('\n');
    assert.equal(lu[0], `ok ${travaux[i].niveau} 1`, code);
    assert.equal(lu.slice(1).join('\n'), [code, ...donnes].join('\n'));
  }
});

test('le défi du jour de 30 dates', async () => {
  const dates = [];
  for (let k = 0; k < 30; ++k) {
    const d = new Date(Date.UTC(2024, 0, 1) + k * 37 * 86400e3);
    dates.push([d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate(), k % 4]);
  }
  const nom = ([a, m, j]) => `${a}-${String(m).padStart(2, '0')}-${String(j).padStart(2, '0')}`;
  const natifs = await natif(dates.map((d) => `defi ${modes[d[3]]} --jour ${nom(d)}`));
  dates.forEach((d, i) => assert.equal(moteur.defi_jour(...d), natifs[i], nom(d)));
});

test('count cavalier6', async () => {
  const [attendu] = await natif(['count cavalier6 --threads 2']);
  assert.equal(moteur.compte(3), attendu);
});

test('les codes refusés, avec les phrases du jeu', async () => {
  const cas = [
    ['1W40183GG2GBGKCWJ3GX', 'cle'], // the last character mistyped
    ['1W4018!GG2GBGKCWJ3GC', 'illisible'],
  ];
  const natifs = await natif(cas.map(([c]) => `check --defi ${c} 2>&1`));
  cas.forEach(([code, genre], i) => {
    const [tete, raison] = moteur.defi_code(code, 'fr').split('\n');
    assert.equal(tete, `refus ${genre}`, code);
    assert.ok(natifs[i].includes(raison), `${code}: « ${raison} » absent de « ${natifs[i]} »`);
  });
  assert.notEqual(moteur.defi_code(cas[0][0], 'en').split('\n')[1], moteur.defi_code(cas[0][0], 'fr').split('\n')[1]);
});

test('les indices de quelques positions', async () => {
  const dossier = mkdtempSync(join(tmpdir(), 'tessorine-web-'));
  const positions = [];
  // Défis part played: the givens alone, then a few of the solver's next moves.
  for (let mode = 0; mode < 4; ++mode) {
    moteur.lance_defi(moteur.defi_genere(mode, 2, '11').split('\n')[0], 2, 0, 0);
    for (let k = 0; k < 4; ++k) {
      positions.push(moteur.texte());
      const s = moteur.suivant(moteur.texte(), 60).split(' ');
      if (s[0] !== 'trouve') break;
      moteur.joue(Number(s[1]), Number(s[2]), 0);
    }
  }
  // Plain games: a few numbers from a corner.
  for (let mode = 0; mode < 4; ++mode) {
    moteur.nouvelle(mode);
    moteur.joue(0, 0, 0);
    for (let k = 0; k < 5; ++k) {
      const e = JSON.parse(moteur.etat(0, 0));
      const i = e.cases.findIndex((c) => c[2] === 1);
      if (i < 0) break;
      moteur.joue(Math.floor(i / e.cote), i % e.cote, 0);
    }
    positions.push(moteur.texte());
  }
  const commandes = [];
  const obtenus = [];
  positions.forEach((texte, i) => {
    const chemin = join(dossier, `p${i}.tessorine`);
    writeFileSync(chemin, texte);
    // Level 3 of a plain game runs on a clock, the défi's on the solver's steps.
    const niveaux = texte.includes('Défi :@: ') ? [1, 2, 3] : [1, 2];
    for (const n of niveaux) {
      commandes.push(`hints ${chemin} --level ${n} --budget 30`);
      obtenus.push(moteur.indices(texte, n, 30));
    }
  });
  const natifs = await natif(commandes);
  assert.ok(obtenus.some((o) => o.includes('vert')) && obtenus.some((o) => o.includes('orange')));
  obtenus.forEach((o, i) => assert.equal(o, natifs[i], commandes[i]));
});
