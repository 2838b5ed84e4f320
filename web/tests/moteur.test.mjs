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
import { codeFait, CodesRefuses } from './codes.mjs';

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

// A search from the board's saved text in slices of ms milliseconds, each resumed from the
// board the one before handed back; stopAfter slices, the player stops it (and clicks
// "Recherche…" again).
function rechercheEnTranches(ms, stopAfter = Infinity) {
  let texte = moteur.debut_recherche(0);
  for (let k = 1; ; ++k) {
    const r = moteur.recherche(texte, ms);
    const i = r.indexOf('\n');
    texte = r.slice(i + 1);
    if (r.startsWith('1')) break;
    if (k === stopAfter) {
      moteur.fin_recherche(texte, 1);
      texte = moteur.debut_recherche(0);
    }
  }
  moteur.fin_recherche(texte, 0);
  return JSON.parse(moteur.etat(0, 0));
}

test('count cavalier6, et le même décompte en tranches, arrêté puis repris', async () => {
  const [attendu] = await natif(['count cavalier6 --threads 2']);
  assert.equal(moteur.compte(3), attendu);
  const total = Number(attendu.match(/total (\d+)/)[1]);
  for (const stop of [Infinity, 3]) {
    moteur.nouvelle(3);
    const e = rechercheEnTranches(20, stop);
    assert.equal(e.issueRech, 3, `arrêt ${stop}`);
    assert.deepEqual(e.suspendue, [15, total], `arrêt ${stop}`);
  }
});

test('les codes refusés, avec les phrases du jeu', async () => {
  // The hand-made codes follow the reader's layout: a défi drawn comes out as its own code.
  const [code, ...donnes] = moteur.defi_genere(3, 2, '5').trim().split('\n');
  const cases = donnes.map((l) => l.split(/[ ,]/).map(Number)).map(([L, C, n]) => [n, L * 6 + C]);
  assert.equal(codeFait(moteur, 1, 3, cases), code);
  const cas = CodesRefuses(moteur);
  const natifs = await natif(cas.map(([c]) => `check --defi ${c} 2>&1`));
  cas.forEach(([code, genre], i) => {
    const [tete, raison] = moteur.defi_code(code, 'fr').split('\n');
    assert.equal(tete, `refus ${genre}`, code);
    // The tool tells a défi without solution by its count's line.
    const attendu = genre === 'aucune' ? 'défi : aucune solution' : raison;
    assert.ok(natifs[i].includes(attendu), `${code}: « ${attendu} » absent de « ${natifs[i]} »`);
    assert.notEqual(moteur.defi_code(code, 'en').split('\n')[1], raison, code);
  });
});

test('un défi gardé garde son niveau, et ne reprend son jour que du défi de ce jour tiré à nouveau', () => {
  const jour = 20260314;
  const [code] = moteur.defi_jour(2026, 3, 14, 3).split('\n');
  moteur.lance_defi(code, 2, jour, 0);
  // A number out of order and two pencil marks, which the chain of the 15 lines does not hold.
  const e = JSON.parse(moteur.etat(0, 0));
  const libres = e.cases.flatMap((c, i) => (c[0] ? [] : [[Math.floor(i / 6), i % 6]]));
  const manquant = Array.from({ length: 36 }, (_, k) => 36 - k).find((n) => !e.cases.some((c) => c[0] === n));
  assert.ok(moteur.place(manquant, ...libres[0], 0) && moteur.note(...libres[1], 5) && moteur.note(...libres[1], 7));
  const garde = moteur.sauve(0);
  const partie = garde.slice(garde.indexOf('\n') + 1);
  const defi = () => JSON.parse(moteur.etat(0, 0)).defi;
  const autreJour = moteur.defi_jour(2026, 3, 15, 3).split('\n')[0];

  moteur.nouvelle(0);
  assert.equal(moteur.reprend(garde), 1);
  assert.equal(moteur.texte(), partie);
  assert.deepEqual([defi().niveau, defi().jour, moteur.jour_garde(garde)], [2, 0, jour]);
  assert.equal(moteur.confirme_jour(jour, autreJour, 0), 0);
  assert.equal(moteur.confirme_jour(jour, code, 0), 1);
  assert.equal(defi().jour, jour);
  assert.equal(moteur.sauve(0), garde);

  // Another défi whose kept facts claim that day stays an ordinary one; so does a level
  // out of range, told by the givens instead.
  const [autre] = moteur.defi_genere(3, 1, '7').split('\n');
  moteur.lance_defi(autre, 3, 0, 0);
  const faux = moteur.sauve(0).replace(/^(\S+ \S+ \S+) 3 0/, `$1 9 ${jour}`);
  assert.equal(moteur.reprend(faux), 1);
  assert.equal(moteur.confirme_jour(jour, code, 0), 0);
  assert.deepEqual([defi().niveau, defi().jour], [1, 0]);
});

test('les indices de quelques positions', async () => {
  const dossier = mkdtempSync(join(tmpdir(), 'tessorine-web-'));
  const positions = [];
  // Défis part played: the givens alone, then a few of the solver's next moves.
  for (let mode = 0; mode < 4; ++mode) {
    moteur.lance_defi(moteur.defi_genere(mode, 2, '11').split('\n')[0], 2, 0, 0);
    for (let k = 0; k < 4; ++k) {
      positions.push(moteur.texte());
      const s = moteur.suivant(moteur.texte(), 60, -20, -20).split(' ');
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
      obtenus.push(moteur.indices(texte, n, 30, -20, -20));
    }
  });
  const natifs = await natif(commandes);
  assert.ok(obtenus.some((o) => o.includes('vert')) && obtenus.some((o) => o.includes('orange')));
  obtenus.forEach((o, i) => assert.equal(o, natifs[i], commandes[i]));
});

// The cells of a 6 x 6 knight board one move apart (cells numbered row by row).
const Cavalier = [[1, 2], [2, 1], [-1, 2], [-2, 1], [1, -2], [2, -1], [-1, -2], [-2, -1]];
const aUnCoup = (x, y) => Cavalier.some(([dl, dc]) => Math.floor(x / 6) + dl === Math.floor(y / 6) && (x % 6) + dc === y % 6);

test('les indices et le coup suivant suivent le nombre choisi d\'un défi, et reviennent sans choix', () => {
  // A 6 x 6 knight défi with a given g beyond the chain whose successor is missing, and a
  // number h (not the chain's last) followed already.
  let code, fin, e, g, h;
  for (let graine = 1; !(g && h); ++graine) {
    [code] = moteur.defi_genere(3, 1, String(graine)).split('\n');
    moteur.lance_defi(code, 1, 0, 0);
    const r = moteur.recherche(moteur.texte(), 0);
    moteur.fin_recherche(r.slice(r.indexOf('\n') + 1), 0);
    fin = JSON.parse(moteur.etat(0, 0));
    moteur.lance_defi(code, 1, 0, 0);
    e = JSON.parse(moteur.etat(0, 0));
    const pose = (n) => e.cases.some((c) => c[0] === n);
    g = e.cases.map((c) => c[0]).find((n) => n > e.nombre && n < 36 && !pose(n + 1));
    h = e.cases.map((c) => c[0]).find((n) => n > 0 && n !== e.nombre && pose(n + 1));
  }
  const ou = (etat, n) => etat.cases.findIndex((c) => c[0] === n);
  const lc = (x) => [Math.floor(x / 6), x % 6];
  // Where the number after n may go: a free cell one move from n, and from the number after
  // that when it is on the board.
  const pour = (n) => e.cases.flatMap((c, y) => {
    const apres = ou(e, n + 2);
    return !c[0] && aUnCoup(ou(e, n), y) && (apres < 0 || aUnCoup(apres, y)) ? [y] : [];
  });
  const marquees = () => JSON.parse(moteur.etat(1, 0)).cases.flatMap((c, x) => (c[2] ? [x] : []));
  const lues = (r, couleur = '') => r.split('\n').filter((l) => l.includes(couleur) && l)
    .map((l) => { const [L, C] = l.split(' ')[0].split(',').map(Number); return L * 6 + C; });
  const texte = moteur.texte();
  const k = e.nombre;
  const cas = [
    // [what is selected, the cells the hints are about, "Coup suivant"]
    ['rien', null, pour(k), `trouve ${lc(ou(fin, k + 1)).join(' ')}`],
    ['le dernier de la chaîne', k, pour(k), `trouve ${lc(ou(fin, k + 1)).join(' ')}`],
    ['un donné plus loin', g, pour(g), `trouve ${lc(ou(fin, g + 1)).join(' ')} ${g} ${g + 1}`],
    ['un nombre déjà suivi', h, [], `suivi ${h}`],
    ['rien de nouveau', null, pour(k), `trouve ${lc(ou(fin, k + 1)).join(' ')}`],
  ];
  for (const [quoi, n, attendues, coup] of cas) {
    const [L, C] = n === null ? [-20, -20] : lc(ou(e, n));
    moteur.choisit(L, C);
    assert.deepEqual(JSON.parse(moteur.etat(0, 0)).choisie, n === null ? null : [L, C], quoi);
    assert.ok(attendues.length > 0 || n === h, quoi);
    assert.deepEqual(marquees(), attendues, quoi);
    // The worker's copy, read from the saved text (no change of the game), told the selection.
    assert.equal(moteur.texte(), texte, quoi);
    assert.deepEqual(lues(moteur.indices(texte, 1, 60, L, C)), attendues, quoi);
    const apres = n ?? k;
    assert.deepEqual(lues(moteur.indices(texte, 3, 60, L, C), 'vert'), n === h ? [] : [ou(fin, apres + 1)], quoi);
    assert.equal(moteur.suivant(texte, 60, L, C), coup, quoi);
  }

  // Every cell the number after g could take filled by others: nothing left but to go back.
  const [gL, gC] = lc(ou(e, g));
  moteur.choisit(gL, gC);
  const manquants = Array.from({ length: 36 }, (_, i) => 36 - i).filter((n) => n !== g + 1 && ou(e, n) < 0);
  pour(g).forEach((x, i) => assert.ok(moteur.place(manquants[i], ...lc(x), 0)));
  assert.deepEqual(marquees(), []);
  assert.equal(moteur.suivant(moteur.texte(), 60, gL, gC), `bloquee ${g} ${g + 1}`);
  pour(g).forEach(() => moteur.retire());

  // The selection goes with its number: undone, the hints are the chain's again; redone, it is
  // back.
  const [sL, sC] = lc(ou(fin, g + 1));
  assert.ok(moteur.prolonge(gL, gC, sL, sC, 0, 0));
  moteur.choisit(sL, sC);
  assert.ok(moteur.retire());
  assert.equal(JSON.parse(moteur.etat(0, 0)).choisie, null);
  assert.deepEqual(marquees(), pour(k));
  assert.ok(moteur.refait(0));
  assert.deepEqual(JSON.parse(moteur.etat(0, 0)).choisie, [sL, sC]);
});
