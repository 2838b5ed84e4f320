// The engine compiled to WebAssembly, behind plain JavaScript calls: texts in and out, as the C
// face gives them. The same module serves the page, its worker and the tests in Node.
import Tessorine from './tessorine.js';

const signatures = {
  tess_defi_genere: ['string', ['number', 'number', 'string']],
  tess_defi_jour: ['string', ['number', 'number', 'number', 'number']],
  tess_defi_code: ['string', ['string', 'string']],
  tess_compte: ['string', ['number']],
  tess_indices: ['string', ['string', 'number', 'number', 'number', 'number']],
  tess_suivant: ['string', ['string', 'number', 'number', 'number']],
  tess_deduction: ['string', ['string']],
  tess_recherche: ['string', ['string', 'number']],
  tess_nouvelle: ['number', ['number']],
  tess_lance_defi: ['number', ['string', 'number', 'number', 'number']],
  tess_joue: ['number', ['number', 'number', 'number']],
  tess_revient_a: ['number', ['number', 'number']],
  tess_retire: ['number', []],
  tess_refait: ['number', ['number']],
  tess_place: ['number', ['number', 'number', 'number', 'number']],
  tess_prolonge: ['number', ['number', 'number', 'number', 'number', 'number', 'number']],
  tess_enleve: ['number', ['number', 'number', 'number']],
  tess_note: ['number', ['number', 'number', 'number']],
  tess_recommence: ['number', []],
  tess_choisit: ['number', ['number', 'number']],
  tess_note_indices: [null, ['number']],
  tess_note_coup_suivant: [null, []],
  tess_compte_temps: [null, ['number', 'number']],
  tess_debut_recherche: ['string', ['number']],
  tess_fin_recherche: ['number', ['string', 'number']],
  tess_texte: ['string', []],
  tess_sauve: ['string', ['number']],
  tess_reprend: ['number', ['string']],
  tess_jour_garde: ['number', ['string']],
  tess_confirme_jour: ['number', ['number', 'string', 'number']],
  tess_records: ['string', []],
  tess_lit_records: ['number', ['string']],
  tess_etat: ['string', ['number', 'number']],
};

export async function chargeMoteur(options = {}) {
  const module = await Tessorine(options);
  const m = {};
  for (const [nom, [retour, args]] of Object.entries(signatures)) {
    m[nom.slice(5)] = module.cwrap(nom, retour, args);
  }
  return m;
}
