// The page as a player meets it, in Debian's Chromium: a day's défi solved by keyboard out of
// order and found again as the day's after a reload, a shared link, a number extended to a cell
// one move away, an explained deduction, a full count stopped and resumed, every kind of bad
// code, no error in the console, no accessibility violation, and the screenshots of a phone's
// width and a desktop's, light and dark, and of a count under way.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { chargeMoteur } from '../../build-web/site/moteur.js';
import { Textes } from '../../build-web/site/textes.js';
import { CodesRefuses } from './codes.mjs';

const racine = new URL('../../', import.meta.url).pathname;
const site = join(racine, 'build-web/site');
const captures = join(racine, 'build-web/captures');
const axe = readFileSync(join(racine, 'web/node_modules/axe-core/axe.min.js'), 'utf8');
const moteur = await chargeMoteur({ wasmBinary: readFileSync(join(site, 'tessorine.wasm')) });

let serveur, navigateur, adresse;
const erreurs = [];

before(async () => {
  const port = 20000 + Math.floor(Math.random() * 20000);
  serveur = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', site, String(port)], { stdio: 'ignore' });
  adresse = `http://127.0.0.1:${port}/index.html`;
  for (let i = 0; i < 50; ++i) {
    try { await fetch(adresse); break; } catch { await new Promise((r) => setTimeout(r, 100)); }
  }
  navigateur = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
});
after(async () => {
  await navigateur?.close();
  serveur?.kill();
});

async function ouvre(contexte, suffixe = '') {
  const page = await contexte.newPage();
  page.on('console', (m) => { if (m.type() === 'error') erreurs.push(m.text()); });
  page.on('pageerror', (e) => erreurs.push(e.message));
  await page.goto(adresse + suffixe);
  await page.waitForSelector('body[data-pret="oui"]');
  return page;
}

async function sansViolation(page, quoi) {
  await page.addScriptTag({ content: axe });
  const r = await page.evaluate(() => window.axe.run(document));
  assert.deepEqual(r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), [], quoi);
}

// The solution of a défi, cell by cell, from the engine itself.
function solution(code) {
  moteur.lance_defi(code, 2, 0, 0);
  const r = moteur.recherche(moteur.texte());
  moteur.fin_recherche(r.slice(r.indexOf('\n') + 1), 0);
  return JSON.parse(moteur.etat(0, 0));
}

// The accessible name of a cell, as the desktop words it ("Ligne 2, colonne 3 : 7, donné").
const nomCase = (L, C, reste) => new RegExp(`^Ligne ${L + 1}, colonne ${C + 1}\\s?: ${reste}`);

test('le défi d\'un jour passé, résolu au clavier dans le désordre, puis retrouvé au rechargement', async () => {
  const contexte = await navigateur.newContext({ locale: 'fr-FR' });
  const page = await ouvre(contexte);
  await page.locator('#jour').fill('2026-03-14');
  await page.locator('#ligne').filter({ hasText: 'Défi du jour' }).waitFor();
  const code = moteur.defi_jour(2026, 3, 14, 3).split('\n')[0];
  const fin = solution(code);
  const e = JSON.parse(await page.evaluate(() => JSON.stringify(window.tessorineEtat())));
  assert.equal(e.defi.code, code);
  // Every number not given, from the highest down: never the board's own order.
  const aPoser = fin.cases.map((c, i) => ({ n: c[0], L: Math.floor(i / fin.cote), C: i % fin.cote }))
    .filter((x) => e.cases[x.L * fin.cote + x.C][0] === 0).sort((a, b) => b.n - a.n);
  const premiere = page.locator('#plateau button[tabindex="0"]');
  await premiere.focus();
  let L = Number(await premiere.getAttribute('data-l')), C = Number(await premiere.getAttribute('data-c'));
  for (const x of aPoser) {
    for (; L < x.L; ++L) await page.keyboard.press('ArrowDown');
    for (; L > x.L; --L) await page.keyboard.press('ArrowUp');
    for (; C < x.C; ++C) await page.keyboard.press('ArrowRight');
    for (; C > x.C; --C) await page.keyboard.press('ArrowLeft');
    await page.keyboard.type(String(x.n));
    await page.keyboard.press('Enter');
  }
  const lecteur = page.locator('#ligne-lecteur');
  await lecteur.filter({ hasText: 'Gagné' }).waitFor();
  assert.match(await lecteur.textContent(), /^Défi du jour · Gagné\s?! 36 \/ 36/);
  await sansViolation(page, 'le plateau gagné');

  await page.reload();
  await page.waitForSelector('body[data-pret="oui"]');
  assert.match(await page.locator('#ligne').textContent(), /Gagné\s?! 36 \/ 36/);
  // The day comes back once the worker has drawn that day's défi again.
  await page.locator('#ligne').filter({ hasText: /^Défi du jour · Gagné/ }).waitFor();
  const records = await page.evaluate(() => localStorage.getItem('tessorine.records'));
  // Cavalier 6 x 6: one "Moyen" défi won, and one day.
  const cavalier6 = records.split('\n')[3].split(' ').map(Number);
  assert.equal(cavalier6[7], 1);
  assert.equal(cavalier6[11], 1);
  await contexte.close();
});

test('un lien partagé ouvre son défi avec ses nombres donnés', async () => {
  const [code, ...donnes] = moteur.defi_genere(1, 2, '5').trim().split('\n');
  const contexte = await navigateur.newContext({ locale: 'fr-FR' });
  const page = await ouvre(contexte, `#${code}`);
  await page.locator('#ligne').filter({ hasText: 'Défi Moyen' }).waitFor();
  for (const d of donnes) {
    const [lc, n] = d.split(' ');
    const [L, C] = lc.split(',').map(Number);
    await page.getByRole('gridcell', { name: nomCase(L, C, `${n}, donné`) }).waitFor();
  }
  await sansViolation(page, 'un défi ouvert');
  await contexte.close();
});

test('chaque code faux reçoit les phrases du jeu', async () => {
  const contexte = await navigateur.newContext({ locale: 'fr-FR' });
  const page = await ouvre(contexte);
  const boite = page.getByRole('dialog');
  for (const [code, genre, raison] of CodesRefuses(moteur)) {
    await page.evaluate((c) => { location.hash = c; }, code);
    await boite.waitFor();
    assert.match(await boite.textContent(), /Ce code de défi ne s'ouvre pas\./, genre);
    assert.ok((await boite.textContent()).includes(Textes[raison].fr), genre);
    if (genre === 'cle') await sansViolation(page, 'le message d\'un code faux');
    await page.keyboard.press('Enter');
    await boite.waitFor({ state: 'hidden' });
  }
  await page.locator('#ouvrecode').click();
  await sansViolation(page, 'la boîte du code');
  await contexte.close();
});

// The state the page last drew, and a cell's button.
const etatDe = async (page) => JSON.parse(await page.evaluate(() => JSON.stringify(window.tessorineEtat())));
const bouton = (page, L, C) => page.locator(`#plateau button[data-l="${L}"][data-c="${C}"]`);
const Cavalier = [[1, 2], [2, 1], [-1, 2], [-2, 1], [1, -2], [2, -1], [-1, -2], [-2, -1]];

// A number of a 6 x 6 knight board, a free cell one move from it, and the missing number that
// extending goes to (the next one above it, or below it backwards); never the cell sauf.
function prolongement(e, arriere, sauf) {
  const present = new Set(e.cases.map((c) => c[0]));
  for (let x = 0; x < 36; ++x) {
    const v = e.cases[x][0];
    const L = Math.floor(x / 6), C = x % 6;
    if (!v || (sauf && sauf[0] === L && sauf[1] === C)) continue;
    let m = v + (arriere ? -1 : 1);
    while (present.has(m)) m += arriere ? -1 : 1;
    if (m < 1 || m > 36) continue;
    for (const [dl, dc] of Cavalier) {
      const L2 = L + dl, C2 = C + dc;
      if (L2 >= 0 && L2 < 6 && C2 >= 0 && C2 < 6 && !e.cases[L2 * 6 + C2][0]) return { L, C, L2, C2, attendu: m };
    }
  }
  return null;
}

test('un nombre choisi se prolonge vers une case libre à un coup : au clic, en arrière, au clavier', async () => {
  const [code] = moteur.defi_genere(3, 2, '5').split('\n');
  const contexte = await navigateur.newContext({ locale: 'fr-FR' });
  const page = await ouvre(contexte, `#${code}`);
  await page.locator('#ligne').filter({ hasText: 'Défi Moyen' }).waitFor();
  let dernier = null;
  for (const [arriere, maniere] of [[false, 'clic'], [true, 'maj'], [false, 'clavier'], [true, 'clavier']]) {
    const x = prolongement(await etatDe(page), arriere, dernier);
    assert.ok(x, maniere);
    if (maniere === 'clavier') {
      // From the cursor, by the arrows: S selects the number, Enter (Shift+Enter) extends.
      const va = async (L, C) => {
        const ici = page.locator('#plateau button[tabindex="0"]');
        await ici.focus();
        let l = Number(await ici.getAttribute('data-l')), c = Number(await ici.getAttribute('data-c'));
        for (; l < L; ++l) await page.keyboard.press('ArrowDown');
        for (; l > L; --l) await page.keyboard.press('ArrowUp');
        for (; c < C; ++c) await page.keyboard.press('ArrowRight');
        for (; c > C; --c) await page.keyboard.press('ArrowLeft');
      };
      await va(x.L, x.C);
      await page.keyboard.press('s');
      await va(x.L2, x.C2);
      await page.keyboard.press(arriere ? 'Shift+Enter' : 'Enter');
    } else {
      await bouton(page, x.L, x.C).click();
      assert.equal(await bouton(page, x.L, x.C).locator('..').getAttribute('aria-selected'), 'true');
      await bouton(page, x.L2, x.C2).click({ modifiers: arriere ? ['Shift'] : [] });
    }
    assert.equal((await etatDe(page)).cases[x.L2 * 6 + x.C2][0], x.attendu, maniere);
    dernier = [x.L2, x.C2];
  }
  // The number just placed is selected in its turn, and says so.
  assert.match(await bouton(page, ...dernier).getAttribute('aria-label'), /choisi/);
  await sansViolation(page, 'un nombre choisi');
  await contexte.close();
});

test('un donné choisi plus loin que la chaîne : les aides l\'entourent, « Coup suivant » nomme les deux nombres', async () => {
  // A 6 x 6 knight défi with a given beyond the chain whose successor is missing; the cells the
  // engine marks for the number after it, and the one of its solution.
  let code, g, e, fin;
  for (let graine = 1; !g; ++graine) {
    [code] = moteur.defi_genere(3, 1, String(graine)).split('\n');
    fin = solution(code);
    moteur.lance_defi(code, 1, 0, 0);
    e = JSON.parse(moteur.etat(1, 0));
    g = e.cases.map((c) => c[0]).find((n) => n > e.nombre && n < 36 && !e.cases.some((c) => c[0] === n + 1));
  }
  const x = e.cases.findIndex((c) => c[0] === g);
  const marquees = (etat) => etat.cases.flatMap((c, y) => (c[3] === 'bleu' ? [`${Math.floor(y / 6)},${y % 6}`] : []));
  const chaine = marquees(e);
  moteur.choisit(Math.floor(x / 6), x % 6);
  const autour = marquees(JSON.parse(moteur.etat(1, 0)));
  assert.ok(autour.length > 0 && autour.join() !== chaine.join());

  const contexte = await navigateur.newContext({ locale: 'fr-FR' });
  const page = await ouvre(contexte, `#${code}`);
  await page.locator('#ligne').filter({ hasText: /^Défi / }).waitFor();
  const bleues = async () => page.locator('#plateau button.bleu').evaluateAll((bs) => bs.map((b) => `${b.dataset.l},${b.dataset.c}`));
  assert.deepEqual(await bleues(), chaine);
  await bouton(page, Math.floor(x / 6), x % 6).click();
  assert.deepEqual(await bleues(), autour);
  await page.locator('#suivant').click();
  // What a reader hears: the line seen goes back to the time at its next tick.
  await page.locator('#ligne-lecteur').filter({ hasText: `Le ${g + 1} sur la case cerclée, à un coup du ${g}, mène à une solution.` }).waitFor();
  const s = fin.cases.findIndex((c) => c[0] === g + 1);
  assert.equal(await page.locator('#plateau button.suivant').getAttribute('data-l'), String(Math.floor(s / 6)));
  assert.equal(await page.locator('#plateau button.suivant').getAttribute('data-c'), String(s % 6));
  // Escape: no selection, the hints are the chain's again and the circle about the given goes.
  await page.keyboard.press('Escape');
  assert.deepEqual(await bleues(), chaine);
  assert.equal(await page.locator('#plateau button.suivant').count(), 0);
  await contexte.close();
});

test('une déduction dit sa règle et encadre sa case sans le nombre ; un second appui le pose', async () => {
  const [code] = moteur.defi_genere(3, 3, '2').split('\n');
  const contexte = await navigateur.newContext({ locale: 'fr-FR' });
  const page = await ouvre(contexte, `#${code}`);
  await page.locator('#ligne').filter({ hasText: /^Défi / }).waitFor();
  await page.locator('#deduction').click();
  const ligne = page.locator('#ligne');
  await ligne.filter({ hasText: '« Déduction » encore' }).waitFor();
  assert.match(await ligne.textContent(),
    /^(Une seule case pour le \d+\u00a0: pensez au \d+( et au \d+)?\.|Un seul nombre pour la case encadrée|Une impasse|Les couleurs du cavalier|Un court essai)/);
  const cadre = page.locator('#plateau button.suivant');
  assert.equal(await cadre.count(), 1);
  assert.equal(await cadre.textContent(), '');
  assert.match(await cadre.getAttribute('aria-label'), /à regarder/);
  const [L, C] = [Number(await cadre.getAttribute('data-l')), Number(await cadre.getAttribute('data-c'))];
  await page.locator('#deduction').click();
  assert.ok((await etatDe(page)).cases[L * 6 + C][0] > 0);
  assert.equal(await page.locator('#plateau button.suivant').count(), 0);
  // The player goes on from the number placed.
  assert.match(await bouton(page, L, C).getAttribute('aria-label'), /choisi/);
  await contexte.close();
});

test('un décompte depuis le plateau vide montre où il en est, s\'arrête par Échap et reprend d\'où il était', async () => {
  mkdirSync(captures, { recursive: true });
  const contexte = await navigateur.newContext({ locale: 'fr-FR', viewport: { width: 1280, height: 860 } });
  const page = await ouvre(contexte);
  await page.selectOption('#jeu', '0');
  const ligne = page.locator('#ligne');
  await page.locator('#recherche').click();
  await ligne.filter({ hasText: /^Recherche \d+:\d\d · Case de départ 1 \/ 15 · Solutions\s?:\s[1-9]/ }).waitFor({ timeout: 20000 });
  await page.screenshot({ path: join(captures, 'recherche-en-cours.png'), fullPage: true });
  await page.keyboard.press('Escape');
  await ligne.filter({ hasText: 'compte partiel' }).waitFor();
  const avant = (await etatDe(page)).suspendue;
  assert.ok(avant[0] === 0 && avant[1] > 0, String(avant));
  await page.locator('#recherche').click();
  // Resumed: the figures go on from the count kept, not from zero.
  await page.waitForFunction((n) => {
    const m = document.getElementById('ligne').textContent.match(/Solutions\s?:\s([\d\u202f]+)$/);
    return m && Number(m[1].replace(/\u202f/g, '')) > n;
  }, avant[1]);
  await page.keyboard.press('Escape');
  await ligne.filter({ hasText: 'compte partiel' }).waitFor();
  const apres = (await etatDe(page)).suspendue;
  assert.ok(apres[0] === 0 && apres[1] > avant[1], `${avant} puis ${apres}`);
  await sansViolation(page, 'un décompte arrêté');
  await contexte.close();
});

test('les captures d\'un téléphone et d\'un bureau, en clair et en sombre', async () => {
  mkdirSync(captures, { recursive: true });
  const [code] = moteur.defi_genere(0, 2, '3').split('\n');
  for (const [nom, largeur, hauteur] of [['telephone', 390, 844], ['bureau', 1280, 860]]) {
    for (const schema of ['light', 'dark']) {
      const contexte = await navigateur.newContext({ locale: 'fr-FR', viewport: { width: largeur, height: hauteur }, colorScheme: schema, hasTouch: nom === 'telephone' });
      const page = await ouvre(contexte, `#${code}`);
      await page.locator('#ligne').filter({ hasText: /^Défi / }).waitFor();
      // A few numbers played, touch or click.
      for (let k = 0; k < 3; ++k) {
        const cand = page.locator('#plateau button.bleu').first();
        if (nom === 'telephone') await cand.tap(); else await cand.click();
      }
      // A given selected to extend from: its dashed frame.
      const donne = page.locator('#plateau button.donne').nth(4);
      if (nom === 'telephone') await donne.tap(); else await donne.click();
      await page.waitForTimeout(300); // the colours' fade
      await page.screenshot({ path: join(captures, `${nom}-${schema === 'light' ? 'clair' : 'sombre'}.png`), fullPage: true });
      await contexte.close();
    }
  }
});

test('aucune erreur dans la console', () => {
  assert.deepEqual(erreurs, []);
});
