// The page: it draws what the engine answers and passes the player's clicks and keys on. The
// live game is the engine's Partie on this thread; long work goes to a worker with a copy of it
// and a generation number, and an answer of an older generation is dropped.
import { chargeMoteur } from './moteur.js';
import { Textes } from './textes.js';

// The page's own words, where the desktop has none that fit.
const Propres = {
  jourPasse: { fr: 'Défi d\'un autre jour :', en: 'Another day\'s challenge:' },
  copieLien: { fr: 'Copier le lien', en: 'Copy the link' },
  lienCopie: { fr: 'Lien du défi copié : %1', en: 'Challenge link copied: %1' },
  deduction: { fr: 'Déduction', en: 'Deduction' },
  nombreAPoser: { fr: 'Nombre à poser :', en: 'Number to place:' },
  candidate: { fr: 'coup possible', en: 'possible move' },
  bleu: { fr: 'coup possible', en: 'possible move' },
  orange: { fr: 'coup bloquant', en: 'blocking move' },
  vert: { fr: 'coup gagnant', en: 'winning move' },
  courante: { fr: 'dernier nombre', en: 'last number' },
  'pas-a-un-coup': { fr: 'en conflit : pas à un coup du nombre voisin', en: 'in conflict: not one move from the next number' },
  'sans-jonction': { fr: 'en conflit : le chemin ne peut pas rejoindre le nombre voisin', en: 'in conflict: the path cannot reach the next number' },
  'case-morte': { fr: 'en conflit : aucun nombre ne peut atteindre cette case', en: 'in conflict: no number can reach this cell' },
  notes: { fr: 'notes %1', en: 'notes %1' },
  // An explained deduction: where to look and by which rule, never the number's cell. %1 the
  // number deduced, %2 and %3 the nearest numbers known below and above it.
  'une-case': { fr: 'Une seule case pour le %1 : pensez au %2 et au %3.', en: 'Only one cell for %1: think of %2 and %3.' },
  'une-case-haut': { fr: 'Une seule case pour le %1 : pensez au %2.', en: 'Only one cell for %1: think of %2.' },
  'une-valeur': {
    fr: 'Un seul nombre pour la case encadrée : lequel des nombres manquants peut encore l\'atteindre ?',
    en: 'Only one number for the framed cell: which of the missing numbers can still reach it?',
  },
  impasse: {
    fr: 'Une impasse : une case qui n\'a plus qu\'une voisine libre ne peut être qu\'un bout du chemin. Regardez autour de la case encadrée.',
    en: 'A dead end: a cell with one free neighbour at most can only be an end of the path. Look around the framed cell.',
  },
  couleur: {
    fr: 'Les couleurs du cavalier : il change de couleur à chaque coup, et deux nombres d\'écart pair sont sur la même couleur. Comptez depuis le %2 pour la case encadrée.',
    en: 'The knight\'s colours: it changes colour at every move, so two numbers an even gap apart stand on the same colour. Count from %2 for the framed cell.',
  },
  essai: {
    fr: 'Un court essai : en suivant les règles, une autre possibilité mène vite à une contradiction. Il reste la case encadrée pour le %1.',
    en: 'A short trial: followed by the rules, another possibility soon ends in a contradiction. That leaves the framed cell for %1.',
  },
  poserDeduction: { fr: '« Déduction » encore : le nombre y est posé.', en: '“Deduction” again places the number there.' },
  aRegarder: { fr: 'à regarder', en: 'look here' },
  choisie: { fr: 'choisi', en: 'selected' },
  choisi: { fr: 'Le %1 est choisi : cliquez une case libre à un coup de lui.', en: '%1 is selected: click a free cell one move away from it.' },
  arriere: { fr: 'En arrière', en: 'Backwards' },
  sansDeduction: { fr: 'Les règles ne déduisent plus rien de cette position.', en: 'The rules deduce nothing more from this position.' },
  arrete: { fr: 'Arrêté.', en: 'Stopped.' },
  calcul: { fr: 'Calcul…', en: 'Working…' },
  clavier: {
    fr: 'Dans un défi, cliquez un nombre (donné ou posé) pour le choisir, puis une case libre à un coup de lui : le nombre manquant suivant y va, le précédent avec Maj+clic ou « En arrière » ; Ctrl+clic sur un nombre revient en arrière jusqu\'à lui. Les aides et «\u00a0Coup suivant\u00a0» suivent le nombre choisi\u00a0: elles montrent où peut aller le nombre juste après lui\u202f; sans nombre choisi, après le plus haut nombre atteint. Clavier : flèches pour aller de case en case, Entrée ou Espace pour jouer la case ; dans un défi, S ou Espace choisit le nombre de la case, puis Entrée sur une case libre prolonge depuis lui (Maj+Entrée en arrière), un nombre tapé puis Entrée le pose sur la case (N : notes), Suppr l\'enlève ; Ctrl+Z revenir, Ctrl+Y refaire, Échap arrête un calcul, que « Recherche… » reprend.',
    en: 'In a challenge, click a number (given or placed) to select it, then a free cell one move away from it: the next missing number goes there, the one before with Shift+click or “Backwards”; Ctrl+click on a number goes back to it. The hints and “Next Move” follow the number selected: they show where the number just after it can go; with none selected, after the highest number reached. Keyboard: arrows move from cell to cell, Enter or Space plays the cell; in a challenge, S or Space selects the cell\'s number, then Enter on a free cell extends from it (Shift+Enter backwards), a typed number then Enter places it on the cell (N: notes), Delete takes it off; Ctrl+Z back, Ctrl+Y redo, Escape stops a computation, which “Search…” resumes.',
  },
};

const Cles = { partie: 'tessorine.partie', records: 'tessorine.records', prefs: 'tessorine.prefs' };
const lire = (cle) => { try { return localStorage.getItem(cle); } catch { return null; } };
const ecrire = (cle, v) => { try { localStorage.setItem(cle, v); } catch { /* full or refused */ } };

let prefs = { aide: 1, langue: null, mode: 3 };
try { prefs = { ...prefs, ...JSON.parse(lire(Cles.prefs) ?? '{}') }; } catch { /* defaults */ }
let langue = prefs.langue
  ?? ((navigator.languages ?? [navigator.language]).find((l) => /^(fr|en)/i.test(l)) ?? 'fr').slice(0, 2).toLowerCase();

const T = (nom, ...args) => TN(nom, 2, ...args);
// A text whose form follows the count n (the English of such a text has its forms).
function TN(nom, n, ...args) {
  const t = (Textes[nom] ?? {})[langue] ?? nom;
  return remplit(Array.isArray(t) ? t[n === 1 ? 0 : t.length - 1] : t, args);
}
// A count with its digits grouped, as the desktop writes it.
const nombre = (n) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, langue === 'en' ? ',' : '\u202f');
const P = (nom, ...args) => remplit(Propres[nom][langue], args);
function remplit(t, args) {
  return t.replace(/%(\d)/g, (_, i) => String(args[i - 1] ?? ''));
}
const $ = (id) => document.getElementById(id);

const moteur = await chargeMoteur();
const maintenant = () => performance.now() + decalage;
// The engine's clock goes on across visits only through the game's own kept time; within a
// visit, a monotonic clock.
const decalage = 0;

let etat = null;
let curL = 0, curC = 0;
let saisie = '';
let indices3 = null; // level-3 colours from the worker, for the board as it is
let suivant = null;  // the cell "Coup suivant" rings
let choisie = null;  // the number the player extends from, [L, C], as the engine holds it
let nbPositions = 0; // one more at each change of the board or of the number selected: an answer about another is stale
let montree = null;  // the deduction shown and not yet placed, [n, L, C]
let rech = null;     // the search that runs: its start, whether it is a full count in slices, the last board handed back

// --- The worker ------------------------------------------------------------------------------
let travail = null;
let generation = 0;
const enCours = new Map(); // generation -> what to do with the answer
function nouveauTravail() {
  travail = new Worker(new URL('./travail.js', import.meta.url), { type: 'module' });
  travail.onmessage = ({ data }) => {
    const suite = enCours.get(data.generation);
    if (!suite) return;
    enCours.delete(data.generation);
    if (data.generation !== generation && !suite.garde) return;
    suite.fait(data.resultat);
    occupe();
  };
}
nouveauTravail();
function demande(genre, args, fait, { garde = false } = {}) {
  const g = ++generation;
  enCours.set(g, { fait, garde, genre });
  travail.postMessage({ generation: g, genre, args });
  occupe();
}
function occupe() {
  document.body.setAttribute('aria-busy', enCours.size > 0 ? 'true' : 'false');
}
// Escape: the worker ends at once; a fresh one takes its place.
function arrete() {
  if (enCours.size === 0) return false;
  travail.terminate();
  enCours.clear();
  ++generation;
  nouveauTravail();
  occupe();
  if (rech) {
    // A full count keeps what its slices handed back, and the line says so: "Recherche…"
    // resumes it from there.
    const compte = rech.complet;
    moteur.fin_recherche(rech.texte, 1);
    rech = null;
    apres();
    if (compte) return true;
  }
  montre();
  dit(P('arrete'));
  return true;
}

// --- Drawing ---------------------------------------------------------------------------------
function temps(ms) {
  const s = Math.floor(ms / 1000);
  const mmss = `${Math.floor(s / 60) % 60}:${String(s % 60).padStart(2, '0')}`;
  return s >= 3600 ? `${Math.floor(s / 3600)}:${mmss.padStart(5, '0')}` : mmss;
}

function nomNiveau(n) {
  return T(['Menu_DefiFacile', 'Menu_DefiMoyen', 'Menu_DefiDifficile'][n - 1] ?? 'Menu_DefiMoyen');
}

// The line under the board, as the desktop words it; pourLecteur leaves out the ticking time.
function ligne(e) {
  const t = temps(e.tempsMs);
  let texte, pourLecteur = null;
  const [depart, nbSol] = e.suspendue;
  if (depart < 15 && e.nbCases > 0) texte = TN('StTextEtat_RechPartielle', nbSol, nombre(nbSol));
  else if (e.issueRech === 3) texte = TN('StTextEtat_Decompte', nbSol, nombre(nbSol), e.nbDeparts);
  else if (e.issueRech === 2 && e.nombre === e.nbCases) texte = T('StTextEtat_Resolue', e.nombre, e.nbCases, t);
  else if (e.issueRech === 1) texte = T('StTextEtat_AucuneSolution', e.nombre, e.nbCases, t);
  else if (e.nombre === 0) texte = T('StTextEtat_Debut');
  else if (e.etat === 1 && e.record) texte = T('StTextEtat_GagneRecord', e.nombre, e.nbCases, t);
  else if (e.etat === 1) texte = T('StTextEtat_Gagne', e.nombre, e.nbCases, t);
  else if (e.etat === 2) texte = T('StTextEtat_Bloque', e.nombre, e.nbCases, t);
  else {
    texte = T('StTextEtat_CoupsTemps', e.nombre, e.nbCases, t);
    pourLecteur = T('StTextEtat_Coups', e.nombre, e.nbCases);
  }
  if (e.defi) {
    const avec = (x) => e.defi.plusieurs ? T('StTextEtat_DefiPlusieurs', x)
      : e.defi.jour ? T('StTextEtat_DefiDuJour', x) : T('StTextEtat_Defi', nomNiveau(e.defi.niveau), x);
    texte = avec(texte);
    if (pourLecteur) pourLecteur = avec(pourLecteur);
  }
  return { texte, pourLecteur: pourLecteur ?? texte };
}

function nomCase(e, L, C, c) {
  const [v, donne, candidate, coul, conflit, notes] = c;
  const parts = [];
  if (v > 0) parts.push(donne ? T('Acc_CaseDonnee', v) : String(v));
  else parts.push(T('Acc_CaseVide'));
  if (v > 0 && L === e.cl && C === e.cc) parts.push(P('courante'));
  if (choisie && choisie[0] === L && choisie[1] === C) parts.push(P('choisie'));
  if (montree && suivant && suivant[0] === L && suivant[1] === C) parts.push(P('aRegarder'));
  const couleur = (indices3 && indices3.get(`${L},${C}`)) || coul;
  if (candidate) parts.push(P(couleur || 'candidate'));
  if (conflit) parts.push(P(conflit));
  if (notes.length) parts.push(P('notes', notes.join(' ')));
  return T('Acc_Case', L + 1, C + 1, parts.join(', '));
}

function construitPlateau(cote) {
  const plateau = $('plateau');
  plateau.replaceChildren();
  plateau.style.gridTemplateColumns = `repeat(${cote}, 1fr)`;
  plateau.dataset.cote = cote;
  for (let L = 0; L < cote; ++L) {
    const rang = document.createElement('div');
    rang.setAttribute('role', 'row');
    for (let C = 0; C < cote; ++C) {
      const cel = document.createElement('div');
      cel.setAttribute('role', 'gridcell');
      const b = document.createElement('button');
      b.dataset.l = L;
      b.dataset.c = C;
      b.tabIndex = -1;
      cel.append(b);
      rang.append(cel);
    }
    plateau.append(rang);
  }
}

// mots: the line under the board too (false: the words said last stay, as level 3's colours
// arrive with nothing to say).
function montre({ mots = true } = {}) {
  etat = JSON.parse(moteur.etat(prefs.aide, maintenant()));
  const e = etat;
  // The selection goes with its number: an undo that takes it off takes the selection too.
  choisie = e.choisie;
  const plateau = $('plateau');
  if (Number(plateau.dataset.cote) !== e.cote) {
    construitPlateau(e.cote);
    curL = Math.min(curL, e.cote - 1);
    curC = Math.min(curC, e.cote - 1);
  }
  plateau.setAttribute('aria-label', T('Acc_Plateau'));
  plateau.classList.toggle('gagne', e.etat === 1);
  plateau.classList.toggle('bloque', e.etat === 2);
  const boutons = plateau.querySelectorAll('button');
  e.cases.forEach((c, i) => {
    const L = Math.floor(i / e.cote), C = i % e.cote;
    const b = boutons[i];
    const [v, donne, candidate, coul, conflit, notes] = c;
    const couleur = candidate ? ((indices3 && indices3.get(`${L},${C}`)) || coul) : '';
    b.className = [donne ? 'donne' : '', couleur, conflit ? 'conflit' : '',
      v > 0 && L === e.cl && C === e.cc ? 'courante' : '',
      suivant && suivant[0] === L && suivant[1] === C ? 'suivant' : '',
      choisie && choisie[0] === L && choisie[1] === C ? 'choisie' : ''].filter(Boolean).join(' ');
    b.parentElement.setAttribute('aria-selected', b.classList.contains('choisie') ? 'true' : 'false');
    if (v > 0) b.textContent = String(v);
    else if (notes.length) {
      const n = document.createElement('span');
      n.className = 'notes';
      n.textContent = notes.join(' ');
      b.replaceChildren(n);
    } else b.textContent = '';
    b.setAttribute('aria-label', nomCase(e, L, C, c));
    b.tabIndex = L === curL && C === curC ? 0 : -1;
  });
  const { texte, pourLecteur } = ligne(e);
  if (mots) {
    motsJusqua = 0;
    $('ligne').textContent = texte;
    // The reader hears the words when they change: the end once, not every tick of the time.
    if ($('ligne-lecteur').textContent !== pourLecteur) $('ligne-lecteur').textContent = pourLecteur;
  }
  $('retire').disabled = !e.peutRetirer;
  $('refait').disabled = !e.peutRefaire;
  $('recommence').disabled = !e.defi;
  $('copie').disabled = !e.defi;
  $('notes').disabled = !e.libre;
  $('arriere').disabled = !e.libre;
  $('deduction').disabled = !e.defi;
  $('jeu').value = String(e.mode);
}

// Words said over the line stay a few seconds before the time's tick takes the line back (a
// change of the board takes it at once: they were about the board before).
const DureeMots = 6000;
let motsJusqua = 0;
function dit(texte) {
  $('ligne').textContent = texte;
  $('ligne-lecteur').textContent = texte;
  motsJusqua = performance.now() + DureeMots;
}

function message(texte, detail = '') {
  $('message-texte').textContent = texte;
  $('message-detail').textContent = detail;
  const d = $('message');
  if (!d.open) d.showModal();
}

function traduit() {
  document.documentElement.lang = langue;
  for (const el of document.querySelectorAll('[data-t]')) el.textContent = T(el.dataset.t);
  for (const el of document.querySelectorAll('[data-p]')) el.textContent = P(el.dataset.p);
  const autre = langue === 'fr' ? 'en' : 'fr';
  $('langue').textContent = autre === 'en' ? 'English' : 'Français';
  $('langue').lang = autre;
  $('menus').setAttribute('aria-label', langue === 'fr' ? 'Menus' : 'Menus');
  if (etat) montre();
}

// --- After each change ------------------------------------------------------------------------
function apres(change = true) {
  if (change) {
    ++nbPositions;
    suivant = null;
    montree = null;
    indices3 = null;
    moteur.compte_temps(document.visibilityState === 'visible', maintenant());
    ecrire(Cles.partie, moteur.sauve(maintenant()));
  }
  montre();
  if (etat.gain.change) ecrire(Cles.records, moteur.records());
  demandeIndices();
}

// The worker reads the game from its saved text, which holds no selection: it is passed beside.
const choix = () => choisie ?? [-20, -20];

// Level 3's colours, from the worker, for the board and the number selected as they are.
function demandeIndices() {
  if (!(prefs.aide >= 3 && etat.etat === 0 && etat.cases.some((c) => c[2]))) return;
  const g = generation + 1, n = nbPositions;
  demande('indices', [moteur.texte(), 3, 60, ...choix()], (r) => {
    if (g !== generation || n !== nbPositions) return;
    indices3 = new Map(r.trim().split('\n').filter(Boolean).map((l) => {
      const [lc, nom] = l.split(' ');
      return [lc, nom];
    }));
    montre({ mots: false });
  });
}

// The number on (L, C) becomes the one extended from (-20 -20: none); no change of the game.
// The level-3 colours and the next move shown were about the number before; a deduction's frame
// stays, as the player may well be choosing the number to reach it from. indices: ask level 3
// again now (false: the caller does, after what it stops).
function choisit(L, C, { indices = true } = {}) {
  if (!moteur.choisit(L, C)) return false;
  ++nbPositions;
  indices3 = null;
  if (!montree) suivant = null;
  montre();
  if (indices) demandeIndices();
  return true;
}

// A click or Enter on (L, C). In a défi a number (given or placed) is selected, and a free cell one
// move from the selected number takes the next missing number after it (before it, arriere);
// otherwise the cell is played as the desktop's click plays it. magique: back to the number
// clicked, as the desktop's magic key.
function joueCase(L, C, { arriere = false, magique = false } = {}) {
  if (!etat || rech) return;
  const t = maintenant();
  const c = etat.cases[L * etat.cote + C];
  const n = Number(saisie || $('saisie').value || 0);
  arriere = arriere || $('arriere').getAttribute('aria-pressed') === 'true';
  let fait = 0;
  if (magique && c[0] > 0) fait = moteur.revient_a(L, C);
  else if (etat.libre && n > 0 && c[0] === 0) {
    fait = $('notes').getAttribute('aria-pressed') === 'true' ? moteur.note(L, C, n) : moteur.place(n, L, C, t);
    saisie = '';
    $('saisie').value = '';
  } else if (etat.libre && c[0] > 0) {
    const deja = choisie && choisie[0] === L && choisie[1] === C;
    choisit(deja ? -20 : L, deja ? -20 : C);
    if (!deja) dit(P('choisi', c[0]));
    return;
  } else if (etat.libre && choisie && c[0] === 0 && moteur.prolonge(choisie[0], choisie[1], L, C, arriere ? 1 : 0, t)) {
    // The chain goes on from the number just placed, and the hints with it.
    moteur.choisit(L, C);
    fait = 1;
  } else if (c[0] === 0 && (c[2] || choisie)) {
    // With a number selected the cells marked are about the one after it, not the chain's next:
    // the engine judges whether that one may go here.
    fait = moteur.joue(L, C, t);
  } else if (!etat.libre && c[0] > 0) fait = moteur.revient_a(L, C);
  if (fait) apres();
}

// --- Défis -------------------------------------------------------------------------------------
function graine() {
  const a = crypto.getRandomValues(new Uint32Array(2));
  return (BigInt(a[0]) << 32n | BigInt(a[1])).toString();
}
function lanceTexte(texte, niveau, jour) {
  const code = texte.split('\n')[0];
  if (!code) { message(T('Txt_DefiEchec')); montre(); return; }
  moteur.lance_defi(code, niveau, jour, 0);
  apres();
}
function defiNiveau(niveau) {
  dit(T('StTextEtat_DefiPrepare'));
  demande('genere', [etat.mode, niveau, graine()], (r) => lanceTexte(r, niveau, 0));
}
function defiDuJour(date) {
  dit(T('StTextEtat_DefiPrepare'));
  const [a, m, j] = date;
  demande('jour', [a, m, j, etat.mode], (r) => lanceTexte(r, 2, a * 10000 + m * 100 + j));
}
const RaisonsCode = { illisible: 'Txt_DefiIllisible', version: 'Txt_DefiVersion', cle: 'Txt_DefiCle', regles: 'Txt_DefiRegles', aucune: 'Txt_DefiAucune' };
function ouvreCode(code) {
  dit(T('StTextEtat_DefiPrepare'));
  demande('code', [code, langue], (r) => {
    const [tete, ...reste] = r.split('\n');
    const [issue, x, nb] = tete.split(' ');
    if (issue !== 'ok') {
      montre();
      message(T('Txt_DefiCodeRefuse'), T(RaisonsCode[x] ?? 'Txt_DefiIllisible'));
      return;
    }
    const plusieurs = Number(nb) > 1;
    moteur.lance_defi(reste[0], Number(x), 0, plusieurs ? 1 : 0);
    apres();
    if (plusieurs) message(T('Txt_DefiPlusieurs'));
  });
}
function codeDuLien() {
  const code = decodeURIComponent(location.hash.slice(1)).trim();
  return code || null;
}

// --- Commands ---------------------------------------------------------------------------------
function coupSuivant() {
  moteur.note_coup_suivant();
  dit(P('calcul'));
  const n = nbPositions;
  demande('suivant', [moteur.texte(), 60, ...choix()], (r) => {
    if (n !== nbPositions) return;
    const [issue, ...v] = r.split(' ');
    const [a, b, c, d] = v.map(Number);
    const noms = { trouve: 'Txt_CoupSuivantTrouve', 'sans-issue': 'Txt_CoupSuivantSansIssue', 'non-tranche': 'Txt_CoupSuivantNonTranche', bloquee: 'Txt_CoupSuivantBloquee', gagnee: 'Txt_CoupSuivantGagnee', depart: 'Txt_CoupSuivantDepart' };
    montre();
    suivant = issue === 'trouve' ? [a, b] : null;
    montre();
    // From a number selected: "trouve L C DEPUIS NOMBRE", "bloquee DEPUIS NOMBRE", "suivi DEPUIS".
    if (issue === 'trouve' && v.length > 2) dit(T('Txt_CoupSuivantTrouveDepuis', d, c));
    else if (issue === 'bloquee' && v.length > 0) dit(T('Txt_CoupSuivantBloqueeDepuis', a, b));
    else if (issue === 'suivi') dit(T('Txt_CoupSuivantSuivi', a));
    else dit(T(noms[issue] ?? 'Txt_CoupSuivantNonTranche'));
  });
}
// "Déduction" shows where to look and by which rule; pressed again, it places the number.
function deduction() {
  if (montree) {
    const [n, L, C] = montree;
    montree = null;
    // The player goes on from the number placed, as from one extended.
    if (moteur.place(n, L, C, maintenant())) {
      moteur.choisit(L, C);
      apres();
    }
    return;
  }
  moteur.note_coup_suivant();
  demande('deduction', [moteur.texte()], (r) => {
    montre();
    if (!r) { dit(P('sansDeduction')); return; }
    const [n, L, C, regle, bas, haut] = r.split(' ').map((x, i) => (i === 3 ? x : Number(x)));
    suivant = [L, C];
    montree = [n, L, C];
    montre();
    const nom = regle === 'une-case' && !haut ? 'une-case-haut' : regle;
    dit(`${P(Propres[nom] ? nom : 'une-case', n, bas, haut)} ${P('poserDeduction')}`);
  });
}
// A search on a worker. A full count from the empty board runs in slices, each handing back the
// board where the count stands: its progress goes on the line, and a stop keeps it.
function recherche() {
  if (arrete()) return;
  const texte = moteur.debut_recherche(maintenant());
  rech = { debut: performance.now(), complet: etat.compteComplet, texte };
  dit(P('calcul'));
  tranche(texte);
}
const MsTranche = 200;
function tranche(texte) {
  demande('recherche', [texte, rech.complet ? MsTranche : 0], (r) => {
    const i = r.indexOf('\n');
    const [fini, depart, nbSol] = r.slice(0, i).split(' ').map(Number);
    const suite = r.slice(i + 1);
    if (fini || !rech.complet) {
      rech = null;
      moteur.fin_recherche(suite, 0);
      apres();
      return;
    }
    rech.texte = suite;
    // Only the eye follows the figures; the reader was told "Calcul…" and will hear the end.
    $('ligne').textContent = T('StTextEtat_RechGlobale', temps(performance.now() - rech.debut),
      Math.min(depart, etat.nbDeparts - 1) + 1, etat.nbDeparts, nombre(nbSol));
    tranche(suite);
  });
}

function enregistrePrefs() {
  ecrire(Cles.prefs, JSON.stringify(prefs));
}

$('jeu').addEventListener('change', () => {
  prefs.mode = Number($('jeu').value);
  enregistrePrefs();
  if (moteur.nouvelle(prefs.mode)) apres();
});
$('nouvelle').addEventListener('click', () => { if (moteur.nouvelle(etat.mode)) apres(); });
$('aide').addEventListener('change', () => {
  prefs.aide = Number($('aide').value);
  enregistrePrefs();
  moteur.note_indices(prefs.aide);
  apres(false);
});
$('langue').addEventListener('click', () => {
  langue = langue === 'fr' ? 'en' : 'fr';
  prefs.langue = langue;
  enregistrePrefs();
  traduit();
});
for (const n of [1, 2, 3]) $(`defi${n}`).addEventListener('click', () => defiNiveau(n));
const aujourdhui = () => { const d = new Date(); return [d.getFullYear(), d.getMonth() + 1, d.getDate()]; };
$('dujour').addEventListener('click', () => defiDuJour(aujourdhui()));
$('jour').addEventListener('change', () => {
  const v = $('jour').value;
  if (/^\d{4}-\d\d-\d\d$/.test(v)) defiDuJour(v.split('-').map(Number));
});
$('recommence').addEventListener('click', () => { if (moteur.recommence()) apres(); });
$('copie').addEventListener('click', async () => {
  if (!etat.defi) return;
  const lien = `${location.origin}${location.pathname}#${etat.defi.code}`;
  try { await navigator.clipboard.writeText(lien); } catch { /* the link is shown all the same */ }
  dit(P('lienCopie', lien));
});
$('ouvrecode').addEventListener('click', () => { $('code-texte').value = ''; $('boite-code').showModal(); });
$('boite-code').addEventListener('close', () => {
  if ($('boite-code').returnValue === 'ok' && $('code-texte').value.trim()) ouvreCode($('code-texte').value.trim());
});
$('retire').addEventListener('click', () => { if (moteur.retire()) apres(); });
$('refait').addEventListener('click', () => { if (moteur.refait(maintenant())) apres(); });
$('suivant').addEventListener('click', coupSuivant);
$('deduction').addEventListener('click', deduction);
$('recherche').addEventListener('click', recherche);
for (const id of ['notes', 'arriere']) {
  $(id).addEventListener('click', () => {
    const b = $(id);
    b.setAttribute('aria-pressed', b.getAttribute('aria-pressed') === 'true' ? 'false' : 'true');
  });
}

$('plateau').addEventListener('click', (ev) => {
  const b = ev.target.closest('button');
  if (!b) return;
  curL = Number(b.dataset.l);
  curC = Number(b.dataset.c);
  joueCase(curL, curC, { arriere: ev.shiftKey, magique: ev.ctrlKey || ev.metaKey });
});
$('plateau').addEventListener('keydown', (ev) => {
  if (!etat) return;
  const cote = etat.cote;
  const deplace = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] }[ev.key];
  if (deplace) {
    curL = Math.max(0, Math.min(cote - 1, curL + deplace[0]));
    curC = Math.max(0, Math.min(cote - 1, curC + deplace[1]));
  } else if (ev.key === 'Home') curC = 0;
  else if (ev.key === 'End') curC = cote - 1;
  else if (ev.key === 'Enter' || ev.key === ' ') joueCase(curL, curC, { arriere: ev.shiftKey, magique: ev.ctrlKey || ev.metaKey });
  else if ((ev.key === 's' || ev.key === 'S') && etat.libre && etat.cases[curL * cote + curC][0] > 0) joueCase(curL, curC);
  else if (/^\d$/.test(ev.key)) { saisie = (saisie + ev.key).slice(-3); dit(`${P('nombreAPoser')} ${saisie}`); }
  else if (ev.key === 'Backspace' && saisie) saisie = saisie.slice(0, -1);
  else if ((ev.key === 'Delete' || ev.key === 'Backspace') && etat.libre) { if (moteur.enleve(curL, curC, maintenant())) apres(); }
  else if (ev.key === 'n' || ev.key === 'N') $('notes').click();
  else return;
  ev.preventDefault();
  montre();
  $('plateau').querySelectorAll('button')[curL * cote + curC].focus();
});
document.addEventListener('keydown', (ev) => {
  if (ev.key === 'Escape' && !document.querySelector('dialog[open]')) {
    saisie = '';
    // The selection goes, and Escape goes on to stop whatever runs; level 3 is asked again after
    // (a search stopped asks it itself).
    const sansChoix = choisit(-20, -20, { indices: false });
    const arretee = arrete();
    if (sansChoix && enCours.size === 0) demandeIndices();
    if (sansChoix || arretee) ev.preventDefault();
  } else if ((ev.ctrlKey || ev.metaKey) && !ev.altKey && ev.target.tagName !== 'INPUT') {
    const k = ev.key.toLowerCase();
    if (k === 'z' && !ev.shiftKey) $('retire').click();
    else if (k === 'y' || (k === 'z' && ev.shiftKey)) $('refait').click();
    else return;
    ev.preventDefault();
  }
});
document.addEventListener('visibilitychange', () => {
  moteur.compte_temps(document.visibilityState === 'visible', maintenant());
  ecrire(Cles.partie, moteur.sauve(maintenant()));
});
window.addEventListener('hashchange', () => { const c = codeDuLien(); if (c) ouvreCode(c); });
setInterval(() => {
  if (performance.now() < motsJusqua) return;
  if (etat && etat.etat === 0 && etat.nombre > 0) $('ligne').textContent = ligne(JSON.parse(moteur.etat(0, maintenant()))).texte;
}, 1000);

// --- Opening ------------------------------------------------------------------------------------
const records = lire(Cles.records);
if (records) moteur.lit_records(records);
const gardee = lire(Cles.partie);
if (!(gardee && moteur.reprend(gardee))) moteur.nouvelle(prefs.mode);
// A kept défi gets its day back only from that day's défi drawn again, on the worker: the same
// givens, and the game goes on as the day's.
const jourGarde = gardee ? moteur.jour_garde(gardee) : 0;
$('aide').value = String(prefs.aide);
const d = new Date();
$('jour').max = `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
traduit();
apres(false);
moteur.compte_temps(true, maintenant());
performance.mark('tessorine-premier-plateau');
// Test seam: the board as last drawn.
window.tessorineEtat = () => etat;
document.body.dataset.pret = 'oui';
const code = codeDuLien();
if (code) ouvreCode(code);
else if (jourGarde && etat.defi) {
  const [a, m, j] = [Math.floor(jourGarde / 10000), Math.floor(jourGarde / 100) % 100, jourGarde % 100];
  demande('jour', [a, m, j, etat.mode], (r) => {
    if (moteur.confirme_jour(jourGarde, r.split('\n')[0], maintenant())) {
      moteur.compte_temps(document.visibilityState === 'visible', maintenant());
      ecrire(Cles.partie, moteur.sauve(maintenant()));
    }
    // Drawn again with the board as it is now (level-3 colours asked before are stale).
    apres(false);
  }, { garde: true });
}
